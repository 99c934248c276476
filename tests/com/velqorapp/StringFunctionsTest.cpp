/*
 * Pins down the results of the static helpers in StringFunctions by calling them with short
 * literal texts, from checks of phone numbers and ids to formatting, cleaning, links, search and
 * colours. The tests share no state and can run in any order. Many cases come in pairs on either
 * side of a rule's edge, so a changed expectation means a changed rule for the callers.
 */
#include "com/velqorapp/StringFunctions.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

using com::velqorapp::StringFunctions;

// The two checks are not opposites. With `true`, isNullOrEmpty skips blanks but still counts a tab
// as content, while isNotEmptyString sees nothing in tabs and line breaks either.
TEST(StringFunctionsTest, EmptinessTellsNullBlanksAndLineBreaksApart)
{
    EXPECT_TRUE(StringFunctions::isNullOrEmpty(QString()));
    EXPECT_TRUE(StringFunctions::isNullOrEmpty(QString("")));
    EXPECT_FALSE(StringFunctions::isNullOrEmpty(" "));
    EXPECT_TRUE(StringFunctions::isNullOrEmpty("  ", true));
    EXPECT_FALSE(StringFunctions::isNullOrEmpty("\t", true));

    EXPECT_FALSE(StringFunctions::isNotEmptyString(QString()));
    EXPECT_FALSE(StringFunctions::isNotEmptyString(" \t\r\n "));
    EXPECT_TRUE(StringFunctions::isNotEmptyString(" a "));
}

TEST(StringFunctionsTest, PersianTestLooksAtTheFirstCharactersOnly)
{
    EXPECT_FALSE(StringFunctions::isPersian(QString()));
    EXPECT_TRUE(StringFunctions::isPersian(u"abc سلام"_qs));
    // U+2019 is outside ASCII but no Persian letter, so it must not decide the result.
    EXPECT_FALSE(StringFunctions::isPersian(u"it\u2019s"_qs));
    // The letter comes after 200 others, beyond what the default limit looks at.
    EXPECT_FALSE(StringFunctions::isPersian(QString(200, u'a') + u"س"_qs));
    // The letter is the fourth character: a limit of 2 misses it and a limit of 4 reaches it.
    EXPECT_FALSE(StringFunctions::isPersian(u"ab س"_qs, 2));
    EXPECT_TRUE(StringFunctions::isPersian(u"ab س"_qs, 4));
}

TEST(StringFunctionsTest, MobileNumberIsElevenCharactersThatReadAsANumberFrom09)
{
    EXPECT_TRUE(StringFunctions::isMobileNumber("09000000000"));
    EXPECT_FALSE(StringFunctions::isMobileNumber("0900000000"));
    EXPECT_FALSE(StringFunctions::isMobileNumber("90000000000"));
    // Eleven characters that read as a number, refused only for not beginning with 09. The next
    // text has the length and the beginning, but its other digits are not ASCII.
    EXPECT_FALSE(StringFunctions::isMobileNumber("+9890000000"));
    EXPECT_FALSE(StringFunctions::isMobileNumber(u"09۱۲۳۴۵۶۷۸۹"_qs));
    EXPECT_FALSE(StringFunctions::isMobileNumber("09a00000000"));
    EXPECT_FALSE(StringFunctions::isMobileNumber(QString()));
}

TEST(StringFunctionsTest, NationalCodeUsesTheWeightedCheckDigit)
{
    // 0012345679: sum 0+0+8+14+18+20+20+18+14 = 112, 112 mod 11 = 2, check 11 - 2 = 9.
    EXPECT_TRUE(StringFunctions::IsValidNationalCode("0012345679"));
    EXPECT_FALSE(StringFunctions::IsValidNationalCode("0012345678"));
    // A remainder of 2 or more gives 11 - r; below 2 the remainder itself.
    EXPECT_TRUE(StringFunctions::IsValidNationalCode("0000000019"));
    // The first digit weighs 10: sum 10, remainder 10, check 11 - 10 = 1. In the line before, the
    // ninth digit weighs 2, so the check is 11 - 2 = 9.
    EXPECT_TRUE(StringFunctions::IsValidNationalCode("1000000001"));
    // The check digit would fit: the sum is 54, 54 mod 11 = 10, and 11 - 10 = 1. Ten equal digits
    // are refused all the same.
    EXPECT_FALSE(StringFunctions::IsValidNationalCode("1111111111"));
    EXPECT_FALSE(StringFunctions::IsValidNationalCode("001234567a"));
    // Nine digits are not filled up with a leading zero.
    EXPECT_FALSE(StringFunctions::IsValidNationalCode("012345679"));
    EXPECT_FALSE(StringFunctions::IsValidNationalCode(QString()));
}

TEST(StringFunctionsTest, EmailAndUrlForms)
{
    // The second argument lets an empty text pass, for fields that may stay blank.
    EXPECT_TRUE(StringFunctions::isEmail("", true));
    EXPECT_FALSE(StringFunctions::isEmail(""));
    EXPECT_FALSE(StringFunctions::isEmail(QString()));
    EXPECT_TRUE(StringFunctions::isEmail("Name.Last@Mail.Example.com"));
    // Parts of one letter are refused, around the @ here and as the ending in the next text.
    EXPECT_FALSE(StringFunctions::isEmail("a@b.com"));
    EXPECT_FALSE(StringFunctions::isEmail("ab@cd.e"));
    EXPECT_FALSE(StringFunctions::isEmail(u"نام@example.com"_qs));

    EXPECT_TRUE(StringFunctions::isURL("https://www.example.com/a?b=c"));
    EXPECT_TRUE(StringFunctions::isURL("FTP://files.example.org"));
    // A host without a dot is refused; the two texts after it fail for a dot at the end and for a
    // blank.
    EXPECT_FALSE(StringFunctions::isURL("http://localhost/a"));
    EXPECT_FALSE(StringFunctions::isURL("http://example.com/a."));
    EXPECT_FALSE(StringFunctions::isURL("http://example.com/a b"));
}

TEST(StringFunctionsTest, NumberForms)
{
    EXPECT_EQ(StringFunctions::numToString(7), "07");
    EXPECT_EQ(StringFunctions::numToString(123), "123");
    EXPECT_EQ(StringFunctions::numToString(5, 3), "005");
    EXPECT_EQ(StringFunctions::numToString(QString("9")), "09");

    EXPECT_EQ(StringFunctions::currancyPrint(1234567.891), "1,234,567.891");
    EXPECT_EQ(StringFunctions::currancyPrint(1000), "1,000");
    EXPECT_EQ(StringFunctions::currancyPrint(999), "999");
    EXPECT_EQ(StringFunctions::currancyPrint(12345.5), "12,345.5");
    EXPECT_EQ(StringFunctions::currancyPrint(QString("")), "");
    // Everything from the second point on is dropped before the grouping.
    EXPECT_EQ(StringFunctions::currancyPrint(QString("1234.5.6")), "1,234.5");
    // A comma directly after another one survives, so a doubled comma leaves one behind.
    EXPECT_EQ(StringFunctions::removeCurrancyPrint("1,234,,5"), "1234,5");

    // 59.2 is rounded up to 60 seconds, hence one minute. 3725 is 3600 + 2 * 60 + 5, and only then
    // do hours appear.
    EXPECT_EQ(StringFunctions::timeInString(59.2), "01:00");
    EXPECT_EQ(StringFunctions::timeInString(3725), "01:02:05");
    // The steps are 1000, not 1024, and the value is rounded to a whole number: 1.5 becomes 2 and
    // 2.5 becomes 3.
    EXPECT_EQ(StringFunctions::fileSizeInString(999.4), "999 B");
    EXPECT_EQ(StringFunctions::fileSizeInString(1500), "2 K");
    EXPECT_EQ(StringFunctions::fileSizeInString(2.5e9), "3 G");
    EXPECT_EQ(StringFunctions::fileSizeInString(std::nan("")), "");

    // Only digits at the very end count, and leading zeros vanish. A text that ends in a letter
    // gives 0.
    EXPECT_EQ(StringFunctions::returnLasNumberPartInInteger("item-0042"), 42u);
    EXPECT_EQ(StringFunctions::returnLasNumberPartInInteger("42a"), 0u);
}

TEST(StringFunctionsTest, RandomStringDrawsFromTheAlphabet)
{
    const QString text = StringFunctions::randomString(34);
    ASSERT_EQ(text.size(), 34);
    for (QChar c : text)
        EXPECT_TRUE((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) << int(c.unicode());
    // At 34 characters a chance match is negligible, so equal draws would mean that the generator
    // repeats itself.
    EXPECT_NE(StringFunctions::randomString(34), text);
}

TEST(StringFunctionsTest, ShortCutsAtTheFirstBlankFromLenMinusThree)
{
    EXPECT_EQ(StringFunctions::short_(QString()), "");
    EXPECT_EQ(StringFunctions::short_("hello"), "hello");
    // Without a blank the cut comes at 10 - 3 = 7 characters, which leaves room for the three
    // dots. In the next text a blank stands exactly at position 7.
    EXPECT_EQ(StringFunctions::short_("abcdefghijklmnopqrst"), "abcdefg...");
    EXPECT_EQ(StringFunctions::short_("abcdefg hij"), "abcdefg...");
    // A blank after len - 3 shortens even a text that would fit.
    EXPECT_EQ(StringFunctions::short_("ab cdefgh ij", 12), "ab cdefgh...");
    // The third argument replaces line breaks, and a return with its line feed counts as one.
    EXPECT_EQ(StringFunctions::short_("a\r\nb", 10, " / "), "a / b");
    // With a limit below 3 no character of the text is left, only the dots.
    EXPECT_EQ(StringFunctions::short_("abcdef", 2), "...");
}

TEST(StringFunctionsTest, WhiteSpaceAndTagCleaning)
{
    EXPECT_EQ(StringFunctions::clearSpacesAndTabs(QString()), "");
    EXPECT_EQ(StringFunctions::clearSpacesAndTabs(" <a>\tb\r\nc "), "<a>bc");
    // Only the angle brackets go; the letter between them stays.
    EXPECT_EQ(StringFunctions::clearSpacesAndTabsAndArrows(" <a>\tb "), "ab");
    // A null text stays null here and does not turn into an empty one.
    EXPECT_TRUE(StringFunctions::trim(QString()).isNull());
    EXPECT_EQ(StringFunctions::trim("\t\f a b \v\n"), "a b");
    EXPECT_EQ(StringFunctions::clearExtraSpaces("  a \t b "), "a b");
    // A lone bracket that opens no tag must stay.
    EXPECT_EQ(StringFunctions::removeHTML("<b>bold</b> 1 < 2"), "bold 1 < 2");
    EXPECT_EQ(StringFunctions::removeReservedChar("a?b:c/d"), "a_b_c_d");
    // Digits, blanks and the dash are taken off only if the text begins with a digit, as the next
    // line shows.
    EXPECT_EQ(StringFunctions::removeNumberFromBegining("12 -name"), "name");
    EXPECT_EQ(StringFunctions::removeNumberFromBegining("a1-name"), "a1-name");
    // The quote entity becomes a backslash and a quote, not a quote alone.
    EXPECT_EQ(StringFunctions::htmlCharacterEncoder("&laquo;a&amp;b&quot;&raquo;"), u"«a&b\\\"»"_qs);
    // A line break gets an extra blank before its escape; a tab does not.
    EXPECT_EQ(StringFunctions::jsonCorrector("a\nb\tc"), "a \\nb\\tc");
    // Exactly four hex digits are read, so the b stays a letter though it is a hex digit too. The
    // backslash is kept.
    EXPECT_EQ(StringFunctions::utfToUnicode("\\u0627b"), u"\\اb"_qs);
}

TEST(StringFunctionsTest, QuotesInsideJsonTextValuesAreEscaped)
{
    // The quotes that delimit names and values stay bare. Those already escaped, in the second
    // case, do not get another backslash.
    EXPECT_EQ(StringFunctions::clearDoubleQuartmarksOnJSON(R"({"a":"he said "hi" ok","b":"x"})"),
              R"({"a":"he said \"hi\" ok","b":"x"})");
    EXPECT_EQ(StringFunctions::clearDoubleQuartmarksOnJSON(R"({"a":"\"ok\""})"), R"({"a":"\"ok\""})");
}

TEST(StringFunctionsTest, LinksForPhonesAddressesAndMail)
{
    EXPECT_EQ(StringFunctions::generateLinks("02112345678 is ours"), "02112345678 is ours");
    EXPECT_EQ(StringFunctions::generateLinks("call 021-1234567"),
              "call <a href=\"tel:021-1234567\">021-1234567</a>");
    EXPECT_EQ(StringFunctions::generateLinks("see http://www.example.com/a now"),
              "see <a href=\"http://example.com/a\">http://example.com/a</a> now");
    EXPECT_EQ(StringFunctions::generateLinks("mail me@example.org", 0xff0000),
              "mail <font color=\"#ff0000\"><a href=\"mailto:me@example.org\">me@example.org</a></font>");
    EXPECT_EQ(StringFunctions::makeHTMLWithSize("x", 20), "<FONT SIZE=\"20\">x</FONT>");
}

TEST(StringFunctionsTest, DomainAndPortOfAnAddress)
{
    EXPECT_EQ(StringFunctions::findMainDomain("HTTPS://WWW.Example.com:8080/a"), "example.com");
    EXPECT_EQ(StringFunctions::findMainDomain("https://www.example.com/a", false), "https://www.example.com");
    EXPECT_EQ(StringFunctions::findMainDomain("/a"), "");
    EXPECT_EQ(StringFunctions::findPortOfURL("http://example.com:8080/a"), 8080);
    EXPECT_EQ(StringFunctions::findPortOfURL("http://example.com/a"), -1);
    // Port 0 is answered like a missing port, so callers need to test for -1 only.
    EXPECT_EQ(StringFunctions::findPortOfURL("http://example.com:0/a"), -1);
}

TEST(StringFunctionsTest, SearchFindsOverlappingPlainMatchesAndArabicVariants)
{
    using Matches = QList<QPair<int, int>>;
    // Each pair holds the start and the position after the end. With `false`, in the next line,
    // the search goes on behind a match, so the overlapping one is not found.
    EXPECT_EQ(StringFunctions::search("aaa", "aa"), (Matches{{0, 2}, {1, 3}}));
    EXPECT_EQ(StringFunctions::search("aaa", "aa", false), (Matches{{0, 2}}));
    EXPECT_EQ(StringFunctions::search(" ", " "), Matches{});
    EXPECT_EQ(StringFunctions::search("abc", ""), Matches{});

    // Persian yeh and keheh match their Arabic forms, marks may stand between.
    EXPECT_EQ(StringFunctions::search(u"x كي\u064Bك"_qs, u"کیک"_qs, true, true), (Matches{{2, 6}}));
    // An Extended Arabic-Indic digit matches all three forms; an ASCII digit only itself.
    EXPECT_EQ(StringFunctions::search(u"1 ١ ۱"_qs, u"۱"_qs, true, true), (Matches{{0, 1}, {2, 3}, {4, 5}}));
    EXPECT_EQ(StringFunctions::search(u"1 ١ ۱"_qs, u"1"_qs, true, true), (Matches{{0, 1}}));
    // The tolerant search also lets the extra letters stand between.
    EXPECT_EQ(StringFunctions::search(u"باب"_qs, u"بب"_qs, true, true), Matches{});
    EXPECT_EQ(StringFunctions::search(u"باب"_qs, u"بب"_qs, true, true, true), (Matches{{0, 3}}));
}

TEST(StringFunctionsTest, ColoursFromTextsAreStable)
{
    // "a": sum trunc(97 * 17.7589894) = 1722, d = 2: red 2752 limit, others 10.
    const quint32 red = quint32(std::fmod(2 * 87789.15484848, 2752) + 64);
    // 2 * 55.156 is 110.31, mod 10 leaves 0.31, and with 64 added and the fraction cut green is
    // 64. Blue comes to 72 in the same way.
    const quint32 green = quint32(std::fmod(2 * 55.15641498, 10) + 64);
    const quint32 blue = quint32(std::fmod(2 * 99.3894516, 10) + 64);
    EXPECT_EQ(StringFunctions::stringToColor("a"), red * 65536 + green * 256 + blue);
    // "a": 97 mod 135 = 97, mod 456 = 97, mod 984 = 97.
    const auto share = [](int m) { return quint32(std::floor(97.0 / m * 16)); };
    // 97 / 135 * 16 gives 11, 97 / 456 * 16 gives 3 and 97 / 984 * 16 gives 1. A share is at most
    // 15, so each channel stays between 240 and 255 and the colour is light.
    EXPECT_EQ(StringFunctions::stringToColor2("a"), 0xF0F0F0 + share(135) + share(456) * 256 + share(984) * 65536);
}

TEST(StringFunctionsTest, ArabicMarksAndLocations)
{
    // The letters alone do not decide: three letters with two marks count as Arabic, four letters
    // with one mark do not.
    EXPECT_TRUE(StringFunctions::isArabic(u"ب\u064Eب\u064Eب"_qs));
    EXPECT_FALSE(StringFunctions::isArabic(u"بببب\u064E"_qs));
    EXPECT_TRUE(StringFunctions::isLocation("35.7,51.4"));
    // A whole number in the first place is not taken for a coordinate.
    EXPECT_FALSE(StringFunctions::isLocation("35,51.4"));
    EXPECT_TRUE(StringFunctions::isPhoneNumber("tel 09121234567"));
    EXPECT_FALSE(StringFunctions::isPhoneNumber("12345"));
}

TEST(StringFunctionsTest, PersianComparisonGoesByTheFirstLettersAlphabetPosition)
{
    EXPECT_EQ(StringFunctions::compairFarsiString(QString(), ""), 0);
    EXPECT_EQ(StringFunctions::compairFarsiString("", u"ب"_qs), -1);
    EXPECT_EQ(StringFunctions::compairFarsiString(u"ب"_qs, QString()), 1);
    // Peh comes between beh and teh, though its code is above both.
    EXPECT_EQ(StringFunctions::compairFarsiString(u"پا"_qs, u"تا"_qs), -1);
    EXPECT_EQ(StringFunctions::compairFarsiString(u"پا"_qs, u"با"_qs), 1);
    // Keheh and Arabic kaf are one letter; only the first letters count.
    EXPECT_EQ(StringFunctions::compairFarsiString(u"کز"_qs, u"كا"_qs), 0);
    // By character code B (66) would come before a (97), so the result shows that the code does
    // not decide for Latin letters either.
    EXPECT_EQ(StringFunctions::compairFarsiString("B", "a"), 1);
}
