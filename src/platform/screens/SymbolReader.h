#pragma once

#include "platform/screens/Symbol.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace platform::screens {

// Reads the symbols of one screen file (the format is in docs/screens.md).
// Image files are found under `dataFolder`. A fault of the file throws a
// ReadError that names the file and line; an image that cannot be read is
// logged and leaves its bitmap empty.
std::vector<Symbol> readSymbols(const QByteArray& document, const QString& fileName, const QString& dataFolder);

}  // namespace platform::screens
