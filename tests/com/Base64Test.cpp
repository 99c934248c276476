/*
 * Checks a Base64 codec together with its URL and hexadecimal helpers, using fixed examples and
 * Qt's own encoder as a reference. The byte functions work on one unbroken text, whereas the text
 * functions break lines at 76 characters when encoding and skip foreign characters when decoding.
 * That difference decides which decoder can read wrapped text.
 */
#include "com/Base64.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using com::Base64;

TEST(Base64Test, EncodeBytePadsTheLastGroup)
{
    EXPECT_EQ(Base64::EncodeByte("abc"), "YWJj");
    EXPECT_EQ(Base64::EncodeByte("ab"), "YWI=");
    EXPECT_EQ(Base64::EncodeByte("a"), "YQ==");
    EXPECT_EQ(Base64::EncodeByte(QByteArray()), "");
    // The length is given explicitly because the data contains a zero byte, which would otherwise
    // end the string early.
    EXPECT_EQ(Base64::EncodeByte(QByteArray("\xff\xfe\x00", 3)), "//4A");
}

TEST(Base64Test, EncodeByteAgreesWithQtOnEveryByteValue)
{
    QByteArray bytes;
    // Since 7 is odd, each run of 256 steps passes through every byte value once. The 769 bytes
    // leave one over after the groups of three, so padding is covered too.
    for (int i = 0; i < 256 * 3 + 1; ++i)
        bytes += char(i * 7);
    EXPECT_EQ(Base64::EncodeByte(bytes), QString::fromLatin1(bytes.toBase64()));
}

TEST(Base64Test, DecodeToByteStopsAtTheFirstCharacterOutsideTheAlphabet)
{
    EXPECT_EQ(Base64::DecodeToByte("YWJj"), "abc");
    EXPECT_EQ(Base64::DecodeToByte("YWI"), "ab");
    EXPECT_EQ(Base64::DecodeToByte("YWI="), "ab");
    EXPECT_EQ(Base64::DecodeToByte("YQ=="), "a");
    // The line break ends decoding after two characters; their 12 bits hold one whole byte, and
    // the remaining four bits are dropped.
    EXPECT_EQ(Base64::DecodeToByte("YW\nJj"), "a");
    EXPECT_EQ(Base64::DecodeToByte(""), "");
}

TEST(Base64Test, WrappedTextsDecodeWholeOnlyThroughDecode)
{
    const QByteArray bytes(75, 'x');
    const QString base64 = Base64::EncodeByte(bytes);
    ASSERT_EQ(base64.size(), 100);
    const QString wrapped = base64.left(76) + u'\n' + base64.mid(76);

    // The first line's 76 characters carry 76 / 4 * 3 = 57 bytes, and the strict decoder stops at
    // the line break after them.
    EXPECT_EQ(Base64::DecodeToByte(wrapped), QByteArray(57, 'x'));
    EXPECT_EQ(Base64::Decode(wrapped), QString(75, u'x'));
}

TEST(Base64Test, EncodeTakesTheLowByteOfEachCharacterAndWrapsAt76)
{
    EXPECT_EQ(Base64::Encode(QString()), "");
    EXPECT_EQ(Base64::Encode(u"\u00E9"_qs), "6Q==");
    // U+0627 keeps only its low byte 0x27, so such text cannot be recovered by decoding.
    EXPECT_EQ(Base64::Encode(u"\u0627"_qs), "Jw==");

    const QString line76 = Base64::Encode(QString(57, u'a'));
    // 57 bytes fill one line exactly, and a full line gets its break even when nothing follows: 76
    // + 1 = 77.
    EXPECT_EQ(line76.size(), 77);
    EXPECT_TRUE(line76.endsWith(u'\n'));
    const QString longer = Base64::Encode(QString(58, u'a'));
    EXPECT_EQ(longer.left(77), line76);
    EXPECT_EQ(longer.mid(77), "YQ==");
}

// Against Qt's codec wrapped by hand: every length up to a few lines, so that
// every way the last line can end (padded or not, full or not) is met.
TEST(Base64Test, BytesInTheMimeFormMatchAWrappedReference)
{
    QByteArray bytes;
    for (int size = 0; size <= 240; ++size) {
        QString expected;
        const QString plain = QString::fromLatin1(bytes.toBase64());
        for (qsizetype at = 0; at < plain.size(); at += 76) {
            expected += plain.mid(at, 76);
            if (plain.size() - at >= 76)
                expected += u'\n';
        }
        EXPECT_EQ(Base64::EncodeByteLines(bytes), expected) << size;
        EXPECT_EQ(Base64::EncodeByte(bytes), plain) << size;
        // Bytes are appended after the checks, so the first round covers empty input and round n
        // covers n bytes.
        bytes += char(size * 37 + 11);
    }
}

TEST(Base64Test, DecodeSkipsForeignCharactersAndDropsALoneLastValue)
{
    EXPECT_EQ(Base64::Decode(" Y W\r\nJj "), "abc");
    EXPECT_EQ(Base64::Decode("YWI"), "ab");
    // The fifth character brings only six bits, too few for a byte, so it adds nothing.
    EXPECT_EQ(Base64::Decode("YWJjZ"), "abc");
    EXPECT_EQ(Base64::Decode("6Q=="), u"\u00E9"_qs);
}

TEST(Base64Test, TablesFollowTheAlphabet)
{
    EXPECT_EQ(Base64::InitEncoreChar()[0], u'A');
    EXPECT_EQ(Base64::InitEncoreChar()[63], u'/');
    EXPECT_EQ(Base64::InitDecodeChar()[uchar('+')], 62);
    // Padding is marked -1 just like a foreign character, which is why the strict decoder stops at
    // it.
    EXPECT_EQ(Base64::InitDecodeChar()[uchar('=')], -1);
    EXPECT_EQ(Base64::InitDecodeChar()[uchar('\n')], -1);
    EXPECT_EQ(Base64::StringReplaceAll("a+b+c", "+", "%2B"), "a%2Bb%2Bc");
}

TEST(Base64Test, AddressFormCarriesBase64AndBlanksIntoAQueryValue)
{
    // A blank becomes a plus sign, so a real plus has to be escaped as %2B to survive the round
    // trip.
    EXPECT_EQ(Base64::urlEncode("a+b/c= d"), "a%2Bb%2Fc%3D+d");
    EXPECT_EQ(Base64::urlDecode("a%2Bb%2Fc%3D+d"), "a+b/c= d");
    const QString persian = u"سلام دنیا+"_qs;
    EXPECT_EQ(Base64::urlDecode(Base64::urlEncode(persian)), persian);
}

TEST(Base64Test, HexFormKeepsTheLowByteOfEachCharacter)
{
    EXPECT_EQ(Base64::hexEncode(u"a\u00E9\u0627\n"_qs), "61e9270a");
    EXPECT_EQ(Base64::hexDecode("61e9"), u"a\u00E9"_qs);
    // The odd last digit has no partner and is dropped.
    EXPECT_EQ(Base64::hexDecode("61626"), "ab");
    // A pair that is not hexadecimal is skipped, and decoding goes on with the next pair.
    EXPECT_EQ(Base64::hexDecode("zz61"), "a");
    EXPECT_EQ(Base64::hexDecode(""), "");
}
