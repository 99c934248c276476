/*
 * Checks the conversion between doubles and text by ECMAScript's rules, in both directions, with
 * tables of inputs and expected results. Writing is compared as exact text and reading by value,
 * while NaN and the sign of zero get checks of their own because == cannot see them.
 */
#include "platform/data/EcmaNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::data::EcmaNumber;

TEST(EcmaNumber, WritesTheShortestRoundTripInEcmaScriptsForm)
{
    // The exponent form starts at 1e21 and below 1e-6, so 0.000001 stays plain and 1e-7 does not.
    // Minus zero loses its sign. 9007199254740993 is 2^53 + 1, which no double holds, so the
    // literal itself is already the even neighbour ending in 2.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"}, {-0.0, "0"}, {1, "1"}, {-1.5, "-1.5"}, {0.1, "0.1"}, {0.1 + 0.2, "0.30000000000000004"},
        {100, "100"}, {123456789012345680000.0, "123456789012345680000"}, {1e21, "1e+21"}, {1.5e21, "1.5e+21"},
        {0.000001, "0.000001"}, {1e-7, "1e-7"}, {-1.25e-9, "-1.25e-9"}, {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"}, {4.35, "4.35"}, {9007199254740993.0, "9007199254740992"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"}, {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(EcmaNumber::toText(value), QString::fromLatin1(text)) << text;
}

TEST(EcmaNumber, ReadsTextAsEcmaScriptsNumberDoes)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Blank text counts as 0, and the no-break and ideographic spaces are trimmed like ordinary
    // ones. Too large a value becomes infinity, too small a one 0.
    const std::pair<const char16_t*, double> cases[] = {
        {u"", 0},          {u" \t\n ", 0},   {u" 12 ", 12},    {u"-4.9", -4.9}, {u"+.5", 0.5},   {u"5.", 5},
        {u"1e3", 1000},    {u"1E-2", 0.01},  {u"0x1A", 26},    {u"0b101", 5},   {u"0o17", 15},   {u"Infinity", inf},
        {u"-Infinity", -inf}, {u"1e400", inf}, {u"-1e400", -inf}, {u"1e-400", 0}, {u"\u00a042\u3000", 42},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(EcmaNumber::fromText(QStringView(text)), value) << QString::fromUtf16(text).toStdString();
    // A sign is not allowed before a prefix such as 0x, and Infinity must be spelled with its
    // capital.
    for (const char16_t* bad : {u"abc", u"1,2", u"0x", u"-0x1", u"1e", u"e5", u".", u"12px", u"infinity", u"--1"})
        EXPECT_TRUE(std::isnan(EcmaNumber::fromText(QStringView(bad)))) << QString::fromUtf16(bad).toStdString();
}

// Short plain integers take a shorter way: at its edges (15 and 16 digits,
// signs, leading zeros, minus zero) the values must be the general reading's.
TEST(EcmaNumber, ShortIntegersReadAsTheGeneralReadingReadsThem)
{
    // Any 15-digit integer is below 2^53 and so exact in a double; with 16 digits rounding can be
    // needed, as 9007199254740993 reading as 9007199254740992 shows.
    const std::pair<const char16_t*, double> cases[] = {
        {u"0", 0},
        {u"+7", 7},
        {u"007", 7},
        {u"-1500000000000", -1500000000000.0},
        {u"999999999999999", 999999999999999.0},
        {u"1000000000000000", 1000000000000000.0},
        {u"9007199254740993", 9007199254740992.0},
        {u"123456789012345678901", 123456789012345678901.0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(EcmaNumber::fromText(QStringView(text)), value) << QString::fromUtf16(text).toStdString();
    // -0 == 0 holds, so only the sign bit tells whether the short way kept the minus.
    EXPECT_TRUE(std::signbit(EcmaNumber::fromText(u"-0")));
    EXPECT_FALSE(std::signbit(EcmaNumber::fromText(u"+0")));
    // U+0661 is a decimal digit to Unicode, and to QChar::isDigit, but only 0 to 9 may count here.
    for (const char16_t* bad : {u"-", u"+", u"1-", u"+-1", u"1 2", u"\u0661"})
        EXPECT_TRUE(std::isnan(EcmaNumber::fromText(QStringView(bad)))) << QString::fromUtf16(bad).toStdString();
}
