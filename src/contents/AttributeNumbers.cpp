/*
 * Parses attribute texts by one ECMAScript routine. The integer readers also pass the result
 * through a shared modulo step, while the others return it as parsed.
 */
#include "contents/AttributeNumbers.h"

#include "platform/data/EcmaNumber.h"

#include <cmath>

namespace contents::AttributeNumbers {

namespace {

// ECMAScript's ToUint32: the integer part modulo 2^32; NaN and the infinities give 0.
std::uint32_t modulo32(double number)
{
    if (!std::isfinite(number))
        return 0;
    // fmod keeps the sign, so a negative remainder is moved up by 2^32: -1 becomes 4294967295,
    // which toInt32 turns back into -1.
    const double wrapped = std::fmod(std::trunc(number), 4294967296.0);
    return std::uint32_t(std::int64_t(wrapped < 0 ? wrapped + 4294967296.0 : wrapped));
}

} // namespace

double numberOrNaN(const std::optional<QString>& text)
{
    // Empty text is caught here because the parser would read it as 0.
    if (!text || text->isEmpty())
        return std::nan("");
    return platform::data::EcmaNumber::fromText(*text);
}

double numberOrZero(const std::optional<QString>& text)
{
    return text ? platform::data::EcmaNumber::fromText(*text) : 0.0;
}

std::int32_t toInt32(const QString& text)
{
    return std::int32_t(modulo32(platform::data::EcmaNumber::fromText(text)));
}

std::uint32_t toUint32(const std::optional<QString>& text)
{
    return text ? modulo32(platform::data::EcmaNumber::fromText(*text)) : 0;
}

} // namespace contents::AttributeNumbers
