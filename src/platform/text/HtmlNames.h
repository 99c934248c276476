#pragma once

#include "platform/text/TextFormat.h"

#include <QString>

#include <optional>

namespace platform::text {

// The spellings the HTML subset shares between reading and writing.
QString alignName(Align align);
std::optional<Align> alignNamed(const QString& name);
QString numberText(double value);
QString colorText(quint32 color);
// "#" and hexadecimal digits read as a number, so "#ff" is 0x0000FF.
std::optional<quint32> colorNamed(const QString& text);

}  // namespace platform::text
