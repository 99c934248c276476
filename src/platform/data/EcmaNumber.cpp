/*
 * Converts between doubles and text by ECMAScript's rules, whatever the locale. toText() gets the
 * shortest digits and a decimal exponent from shortestDigits() and picks plain or exponent
 * notation by the exponent. fromText() trims, then tries short integers, prefixed radix integers,
 * Infinity and decimal literals in that order; text that fits none gives NaN. The grammar is
 * checked here first, and std::from_chars only computes the value.
 */
#include "platform/data/EcmaNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace platform::data {

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The shortest round-trip digits of a finite positive value and the decimal
// exponent n such that value = 0.d1d2...dk * 10^n.
void shortestDigits(double value, std::string& digits, int& n)
{
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    std::string text(buffer, end); // d.ddde±xx
    const auto e = text.find('e');
    digits = text.substr(0, e);
    if (digits.size() > 1)
        digits.erase(1, 1); // the decimal point
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // The digits count as a fraction, hence the extra 1: 123 is written 1.23e+02, which gives
    // "123" and n = 3, as 0.123 * 10^3.
    n = std::stoi(text.substr(e + 1)) + 1;
}

// White space and line terminators as ECMAScript's StringToNumber trims them.
bool isEcmaSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x09 || u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x20 || u == 0xA0
        || u == 0x1680 || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F
        || u == 0x205F || u == 0x3000 || u == 0xFEFF;
}

// A sign and at most 15 decimal digits, nothing else: every such integer is
// exact in a double, so no general reading is needed (dates of the servers'
// "/Date(ms)/" form are such texts).
std::optional<double> shortInteger(QStringView s)
{
    const bool negative = s.startsWith(u'-');
    const QStringView digits = negative || s.startsWith(u'+') ? s.sliced(1) : s;
    if (digits.isEmpty() || digits.size() > 15)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    // Negated as a double, not as an integer, so that "-0" gives negative zero.
    return negative ? -double(value) : double(value);
}

double radixInteger(QStringView digits, int radix)
{
    if (digits.isEmpty())
        return notANumber;
    double result = 0;
    for (QChar c : digits) {
        const int d = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                    : (c.toLower().unicode() >= 'a' && c.toLower().unicode() <= 'z') ? c.toLower().unicode() - 'a' + 10
                                                                                       : 99;
        // Characters that are no digit at all count as 99 and so fail in every radix. In radix 16,
        // "1F" gives 1 * 16 + 15 = 31.
        if (d >= radix)
            return notANumber;
        result = result * radix + d;
    }
    return result;
}

// StrUnsignedDecimalLiteral: digits with an optional point and exponent.
bool isDecimalLiteral(QStringView s)
{
    qsizetype i = 0, intDigits = 0, fracDigits = 0;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9')
        ++i, ++intDigits;
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9')
            ++i, ++fracDigits;
    }
    // One side of the point may be empty, not both: "5." and ".5" pass, "." does not.
    if (intDigits + fracDigits == 0)
        return false;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            ++i;
        qsizetype expDigits = 0;
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9')
            ++i, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    // Anything left over, such as the "px" of "12px", makes the text no number.
    return i == s.size();
}

// The power of ten of a decimal literal's leading digit, for telling an
// overflow from an underflow.
long decimalOrder(const std::string& literal)
{
    const auto e = literal.find_first_of("eE");
    const std::string mantissa = literal.substr(0, e);
    long exponent = 0;
    if (e != std::string::npos) {
        // The exponent stops growing at a billion, far beyond the range of a double. Its sign is
        // skipped here and applied afterwards.
        for (char c : literal.substr(e + 1))
            if (c >= '0' && c <= '9')
                exponent = std::min(exponent * 10 + (c - '0'), 1000000000L);
        if (literal.find('-', e) != std::string::npos)
            exponent = -exponent;
    }
    // Without a point the mantissa's end serves as its place.
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return 0;
    // "123" has its point at 3 and its first digit at 0, giving 2; "0.001" has them at 1 and 4,
    // giving -3.
    const long order = first < point ? long(point - first) - 1 : -long(first - point);
    return order + exponent;
}

} // namespace

QString EcmaNumber::toText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    // Catches negative zero too, which is written without a sign.
    if (value == 0)
        return QStringLiteral("0");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (value < 0)
        return QLatin1Char('-') + toText(-value);

    std::string digits;
    int n = 0;
    shortestDigits(value, digits, n);
    const int k = int(digits.size());
    std::string out;
    // Whole numbers up to 21 digits, filled up with zeros: 1500 has digits "15" and n = 4.
    if (k <= n && n <= 21) {
        out = digits + std::string(n - k, '0');
    } else if (0 < n && n <= 21) {
        // The point falls inside the digits: 12.5 has "125" and n = 2.
        out = digits.substr(0, n) + '.' + digits.substr(n);
    } else if (-6 < n && n <= 0) {
        // Small fractions: 0.001 has "1" and n = -2, so two zeros follow the point. 0.000001 is
        // still written this way, 1e-7 is not.
        out = "0." + std::string(-n, '0') + digits;
    } else {
        // Back to one digit before the point: 1e21 has n = 22 and becomes "1e+21".
        const int e = n - 1;
        out = digits.substr(0, 1);
        if (k > 1)
            out += '.' + digits.substr(1);
        out += e < 0 ? "e-" : "e+";
        out += std::to_string(std::abs(e));
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

double EcmaNumber::fromText(QStringView text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && isEcmaSpace(text[begin]))
        ++begin;
    while (end > begin && isEcmaSpace(text[end - 1]))
        --end;
    QStringView s = text.sliced(begin, end - begin);
    // Empty or blank text counts as zero, not as NaN.
    if (s.isEmpty())
        return 0;
    if (const std::optional<double> plain = shortInteger(s))
        return *plain;

    // Looked at before the sign is taken off, so a signed "-0x10" does not get here and ends as
    // NaN.
    if (s.size() > 2 && s[0] == u'0') {
        const QChar p = s[1].toLower();
        const int radix = p == u'x' ? 16 : p == u'o' ? 8 : p == u'b' ? 2 : 0;
        if (radix)
            return radixInteger(s.sliced(2), radix);
    }

    double sign = 1;
    if (s[0] == u'+' || s[0] == u'-') {
        sign = s[0] == u'-' ? -1 : 1;
        s = s.sliced(1);
    }
    if (s == u"Infinity")
        return sign * std::numeric_limits<double>::infinity();
    // Also keeps out "inf" and "nan", which std::from_chars would accept. What passes is pure
    // ASCII.
    if (!isDecimalLiteral(s))
        return notANumber;

    const std::string ascii = s.toString().toStdString();
    double result = 0;
    const auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), result);
    // The same error code stands for too large and too small, so the order decides: "1e400" gives
    // Infinity, "1e-400" gives 0, each with the sign.
    if (ec == std::errc::result_out_of_range) // from_chars leaves the value alone then
        return sign * (decimalOrder(ascii) > 0 ? std::numeric_limits<double>::infinity() : 0.0);
    if (ptr != ascii.data() + ascii.size())
        return notANumber;
    return sign * result;
}

} // namespace platform::data
