#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace contents {

// How the page list reads numbers from attribute texts: each text as a number
// by the ECMAScript rules, then narrowed the way that language narrows them.
namespace AttributeNumbers {

// The number, or NaN when the attribute is absent or empty.
double numberOrNaN(const std::optional<QString>& text);
// The number; an absent or empty attribute gives 0, a text that is no number NaN.
double numberOrZero(const std::optional<QString>& text);
// The fraction dropped, taken modulo 2^32 as a signed value; no number gives 0.
std::int32_t toInt32(const QString& text);
// The same as an unsigned value; absent, empty or no number gives 0.
std::uint32_t toUint32(const std::optional<QString>& text);

} // namespace AttributeNumbers

} // namespace contents
