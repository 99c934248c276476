/*
 * Checks the line breaker that measures text in a fake field and leaves its result there as HTML,
 * one P element a line, and the static helpers that read and set attributes in such HTML. The
 * expected HTML is shaped by the same engine, so these tests pin down where lines are cut and not
 * how letters are shaped. Several tests call the breaker repeatedly on one field, and each call
 * has to replace the HTML left by the last.
 */
#include "FakeUnicodeTextField.h"
#include "UnicodeFixture.h"

#include "support/QtPrinters.h"

namespace {

// With 10 units a character and a 100-unit field, a line holds 10 characters.
class UnicodeOlderLinesTest : public UnicodeFixture
{
protected:
    FakeUnicodeTextField field{100};

    // What the breaker should give for lines cut as expected.
    QString paragraphs(const QStringList& lines, const QString& align = QStringLiteral("RIGHT"))
    {
        QString html;
        for (const QString& line : lines)
            html += "<P ALIGN=\"" + align + "\">" + engine->HTMLUnicode(line) + "</P>";
        return html;
    }
};

TEST_F(UnicodeOlderLinesTest, GrowsEachLineUntilItWrapsAndCutsAtTheLastSplitter)
{
    field.wordWrap = false;
    engine->UnicodeSet(field, "abc def ghi jkl");
    // "abc def gh" fills the ten places and the "i" overflows, so the cut goes back to the space
    // after "def". That space stays at the end of the first line.
    EXPECT_EQ(field.lastHtml, paragraphs({"abc def ", "ghi jkl"}));
    EXPECT_TRUE(field.wordWrap);
    EXPECT_TRUE(field.autoSized);

    // A splitter among the last two characters does not count; without one
    // the line ends where it overflowed.
    engine->UnicodeSet(field, "abcdefghi,k", false, false);
    EXPECT_EQ(field.lastHtml, paragraphs({"abcdefghi,", "k"}));
    engine->UnicodeSet(field, "abcdefghijklmno");
    EXPECT_EQ(field.lastHtml, paragraphs({"abcdefghij", "klmno"}));
}

TEST_F(UnicodeOlderLinesTest, AFontElementCutInTwoIsClosedAndOpenedAcrossTheCut)
{
    engine->UnicodeSet(field, "<FONT COLOR=\"#ff0000\">abc def ghi</FONT> jkl");
    // Tags take no width: the cut falls after the same eight visible characters as in plain text,
    // and the opening tag is repeated with its attribute.
    EXPECT_EQ(field.lastHtml, paragraphs({"<FONT COLOR=\"#ff0000\">abc def </FONT>",
                                          "<FONT COLOR=\"#ff0000\">ghi</FONT> jkl"}));
}

TEST_F(UnicodeOlderLinesTest, JustifyingLengthensCutLinesWithTatweelsAsFarAsTheyFit)
{
    const QString seen = QString::fromUtf16(u"\u0633\u0633\u0633");
    engine->UnicodeSet(field, seen + " " + seen + " " + seen, true);
    const QStringList lines = field.lastHtml.split("</P>", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // Eight characters and two tatweels fill the hundred units; the last line stays as it is.
    EXPECT_EQ(lines[0].count(QChar(0x0640)), 2) << hex(lines[0]);
    EXPECT_EQ(lines[1].count(QChar(0x0640)), 0);
    // Going through the field strips the tags, so that only visible characters are counted: eight
    // and two tatweels.
    field.setHtmlText(lines[0]);
    EXPECT_EQ(field.text().size(), 10);
}

TEST_F(UnicodeOlderLinesTest, JustHtmlPutsTheTextUnshaped)
{
    Unicode::justHTML(field, "<B>سلام</B>", false);
    EXPECT_EQ(field.lastHtml, "<B>سلام</B>");
    EXPECT_FALSE(field.autoSized);
    // The flag is on by default, so the call that passes false has to come first on this field.
    Unicode::justHTML(field, "x");
    EXPECT_TRUE(field.autoSized);
}

TEST_F(UnicodeOlderLinesTest, AttributesAreReadAndSetByTheFirstFlagThatIsOn)
{
    const QString html = "<P align='left'><FONT color=\"#ff0000\" SIZE=12>a</FONT></P><TEXTFORMAT LEADING=2>";
    EXPECT_EQ(Unicode::getPorp(html, true), "#FF0000");
    // Size and alignment are both asked for here, and size wins because its flag comes earlier.
    EXPECT_EQ(Unicode::getPorp(html, false, true, true), "12");
    EXPECT_EQ(Unicode::getPorp(html, false, false, true), "LEFT");
    EXPECT_EQ(Unicode::getPorp(html, false, false, false, true), "2");
    // No flag at all and a missing attribute both give nullopt, not an empty string.
    EXPECT_EQ(Unicode::getPorp(html), std::nullopt);
    EXPECT_EQ(Unicode::getPorp("<B>x</B>", true), std::nullopt);
    // Each occurrence is set, whatever the case of its name. The name keeps its case, and a bare
    // value gains quotes.
    EXPECT_EQ(Unicode::setPorp("<P ALIGN=\"CENTER\">a</P><P align=left>b</P>", "RIGHT", false, false, true),
              "<P ALIGN=\"RIGHT\">a</P><P align=\"RIGHT\">b</P>");
    EXPECT_EQ(Unicode::setPorp(html, "x"), html);
    EXPECT_EQ(Unicode::splitters, (QStringList{",", ".", " ", "-", ")", ":", ":"}));
}

} // namespace
