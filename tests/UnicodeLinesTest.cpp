#include "FakeUnicodeTextField.h"
#include "UnicodeFixture.h"

#include <QtGlobal>

namespace {

// Latin text keeps its order through the shaper, so the lines read plainly;
// with 10 units a character and a 104-unit field, a line is 100 units wide.
class UnicodeLinesTest : public UnicodeFixture
{
protected:
    FakeUnicodeTextField field{104};

    QStringList layOut(const QString& text, bool justify = false, unsigned maxLines = Unicode::noLineLimit)
    {
        engine->HTMLfastUnicodeOnLines(field, text, justify, maxLines);
        return field.lines();
    }
};

TEST_F(UnicodeLinesTest, CutsFromTheRightEndAtSpaces)
{
    // The first right boundary lies 1 beyond the last character, so the
    // first line holds 9 characters and the others 10; the spaces at the
    // cuts belong to no line.
    EXPECT_EQ(layOut(QStringLiteral("cccccccccc bbbbbbbbbb aaaaaaaaa")),
              QStringList({"aaaaaaaaa", "bbbbbbbbbb", "cccccccccc"}));
    EXPECT_EQ(layOut(QStringLiteral("aaaa bbbb cccc dd ee")), QStringList({"dd ee", "bbbb cccc", "aaaa"}));
    EXPECT_FALSE(field.wordWrap);
}

TEST_F(UnicodeLinesTest, ParagraphsAndEmptyLines)
{
    EXPECT_EQ(layOut(QStringLiteral("ab cd")), QStringList({"ab cd"}));
    EXPECT_EQ(layOut(QStringLiteral("ab\n\n\ncd")), QStringList({"ab", "", "cd"}));
    EXPECT_EQ(layOut(QStringLiteral("ab\r\rcd")), QStringList({"ab", "cd"}));
}

TEST_F(UnicodeLinesTest, WordsWiderThanTheLineAreCut)
{
    EXPECT_EQ(layOut(QStringLiteral("abcdefghijklmnopqrstuvwxy")),
              QStringList({"qrstuvwxy", "ghijklmnop", "abcdef"}));
    field.advances[u'W'] = 200;
    EXPECT_EQ(layOut(QStringLiteral("aWb")), QStringList({"b", "W", "a"}));
    EXPECT_EQ(layOut(QStringLiteral("W")), QStringList({"W"}));
}

TEST_F(UnicodeLinesTest, JustifiesCutLinesButNeverTheLast)
{
    // Five words and six extra spaces: one more in gap 0, three in gap 2 and
    // two in gap 3, counted from the left.
    FakeUnicodeTextField wide(165);
    wide.advances[u'W'] = 70;
    engine->HTMLfastUnicodeOnLines(wide, QStringLiteral("W a b c d e"));
    EXPECT_EQ(wide.lines(), QStringList({"a  b c    d   e", "W"}));

    EXPECT_EQ(layOut(QStringLiteral("aaaa bbbb cccc dd ee"), true), QStringList({"dd    ee", "bbbb cccc", "aaaa"}));
}

TEST_F(UnicodeLinesTest, LineLimitEndsWithAnEllipsis)
{
    EXPECT_EQ(layOut(QStringLiteral("aaaa bbbb cccc dd ee"), false, 1), QStringList({"...ee"}));
    EXPECT_EQ(layOut(QStringLiteral("aaaa bbbb cccc dd ee"), false, 2), QStringList({"dd ee", "...cccc"}));
    // The limit reached by a paragraph's own last line, with more to come.
    EXPECT_EQ(layOut(QStringLiteral("aa bb\ncc dd"), false, 1), QStringList({"...bb"}));
}

TEST_F(UnicodeLinesTest, FormatsOfTagsSurviveTheCut)
{
    // The tag pair stands on the left of the text after it: " bbbb cccc dd"
    // then the bold "aaaa".
    const QStringList lines = layOut(QStringLiteral("<b>aaaa</b> bbbb cccc dd"));
    EXPECT_EQ(lines, QStringList({"ddaaaa", " bbbb cccc"}));
    EXPECT_FALSE(field.formatAt(1).contains(QStringLiteral("<b>")));
    EXPECT_TRUE(field.formatAt(2).contains(QStringLiteral("<b>")));
    EXPECT_FALSE(field.formatAt(7).contains(QStringLiteral("<b>")));
}

TEST_F(UnicodeLinesTest, PersianParagraphReadsFromTheRight)
{
    // Two three-letter words: the first word read is the right end, the
    // first line.
    FakeUnicodeTextField narrow(44);
    const QString text = codes({0x0633, 0x0644, 0x0645, u' ', 0x0628, 0x0627, 0x0628});
    engine->HTMLfastUnicodeOnLines(narrow, text, false);
    EXPECT_EQ(narrow.lines(), QStringList({codes({0xFEE2, 0xFEE0, 0xFEB3}), codes({0xFE8F, 0xFE8E, 0xFE91})}));
}

QStringList messages;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    messages << message;
}

TEST_F(UnicodeLinesTest, FieldWithoutEmbeddedFontGetsThePlainText)
{
    field.embeddedFonts = false;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    const QString text = QStringLiteral("<b>") + codes({0x0628, 0x0627}) + QStringLiteral("</b>");
    engine->HTMLfastUnicodeOnLines(field, text);
    qInstallMessageHandler(previous);
    EXPECT_EQ(field.text(), text);
    EXPECT_EQ(messages, QStringList({"!!!!!!!!!!!!!!!!!!!!!!!!!!!Font is not embeded on : [object TextField]"}));
}

TEST_F(UnicodeLinesTest, FastVersionNeitherJustifiesNorLimits)
{
    FakeUnicodeTextField wide(165);
    wide.advances[u'W'] = 70;
    engine->fastUnicodeOnLines(wide, QStringLiteral("W a b c d e\nf"));
    EXPECT_EQ(wide.lines(), QStringList({"a b c d e", "W", "f"}));
}

} // namespace
