#pragma once

#include "platform/data/XmlElement.h"
#include "platform/screens/Palette.h"
#include "platform/screens/Symbol.h"

#include <QString>

#include <vector>

namespace platform::screens {

// Reads the symbols of one screen file, its root element given (the format
// is in docs/screens.md). Image paths are resolved under `dataFolder`; names
// of colours and measures through the palette. A fault of the file throws a
// ReadError that names the file and line.
std::vector<Symbol> readSymbols(const data::XmlElement& root, const QString& fileName, const QString& dataFolder,
                                const Palette& palette);

}  // namespace platform::screens
