/*
 * Checks the conversion of server HTML into the few tags a text field takes, the shaping of text
 * that holds tags, and the cleaning of line breaks. The conversion and the cleaning are static and
 * need no engine; the shaping test runs on the fixture's engine with its adjusted character set.
 */
#include "UnicodeFixture.h"

namespace {

TEST(UnicodeHtml, ServerHtmlBecomesFieldHtml)
{
    // Paragraph and div tags vanish without a break, while br in each spelling here, the closing
    // one too, becomes a newline. A span without a size or colour still becomes a bare FONT, which
    // keeps its closing tag paired.
    const struct
    {
        QString html;
        QString field;
    } cases[] = {
        {"<span style=\"color:#ff0000;\">x</span>", "<FONT COLOR=\"#ff0000\">x</FONT>"},
        {"<strong>x</strong>", "<FONT SIZE=\"25\">x</FONT>"},
        {"<div class=\"a\">x</DIV>", "x"},
        {"a<br>b<BR/>c</br>", "a\nb\nc\n"},
        {"<p>a</p><P align=\"x\">b</P>", "ab"},
        {"<a href=\"u\">x</a>", "<A href=\"u\">x</A>"},
        {"<span style=\"font-size:xx-large\">x</span>", "<FONT SIZE=\"30\">x</FONT>"},
        {"<span style=\"font-size:small\">x</span>", "<FONT SIZE=\"18\">x</FONT>"},
        {"<span class=\"c\">x</span>", "<FONT>x</FONT>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Unicode::htmlCorrect(c.html), c.field) << c.html.toStdString();
}

TEST(UnicodeHtml, OptionsOfTheConversion)
{
    EXPECT_EQ(Unicode::htmlCorrect(QStringLiteral("<a href=\"u\">x</a>"), 255),
              QStringLiteral("<FONT COLOR=\"#ff\"><A href=\"u\">x</A></FONT>"));
    // With the third argument on, opening paragraph tags stay and each closing one becomes a
    // newline.
    EXPECT_EQ(Unicode::htmlCorrect(QStringLiteral("<p>a</p><p>b</p>"), -1, true), QStringLiteral("<p>a\n<p>b\n"));
    EXPECT_EQ(Unicode::htmlCorrect(QStringLiteral("<span style=\"font-size:xx-small\">a</span>"
                                                  "<span style=\"font-size:x-small\">b</span>"),
                                   -1, false, 8),
              QStringLiteral("<FONT SIZE=\"1\">a</FONT><FONT SIZE=\"3\">b</FONT>"));
    // A strong element is set five above the base size, and the fraction survives: 20.5 gives
    // 25.5.
    EXPECT_EQ(Unicode::htmlCorrect(QStringLiteral("<strong>x</strong>"), -1, false, 20.5),
              QStringLiteral("<FONT SIZE=\"25.5\">x</FONT>"));
}

TEST_F(UnicodeFixture, TagsSplitTheShapingAndAreNestedInVisualOrder)
{
    // Beh and alef would join if shaped together. The tag between them splits the run, so both
    // take their isolated forms, and the alef, read last, goes to the left.
    EXPECT_EQ(engine->HTMLUnicode(codes({u'<', u'b', u'>', 0x0628, u'<', u'/', u'b', u'>', 0x0627})),
              codes({0xFE8D, u'<', u'b', u'>', 0xFE8F, u'<', u'/', u'b', u'>'}));
    // Pieces are reversed inside each element as well: "ef" moves before "cd" but stays within the
    // bold pair.
    EXPECT_EQ(engine->HTMLUnicode(QStringLiteral("ab <b>cd <i>ef</i></b>")),
              QStringLiteral("<b><i>ef</i>cd </b>ab "));
    // An opening tag that is never closed leaves its text behind.
    EXPECT_EQ(engine->HTMLUnicode(QStringLiteral("ab<b>cd")), QStringLiteral("cdab"));
    // A closing tag without an opening one: the whole paragraph unshaped.
    const QString broken = QStringLiteral("</b>") + codes({0x0628, 0x0627});
    EXPECT_EQ(engine->HTMLUnicode(broken), broken);
}

TEST(UnicodeHtml, EntersCorrection)
{
    // A CR LF pair counts as one break. Three line feeds shrink to two, whereas two carriage
    // returns shrink to one.
    EXPECT_EQ(Unicode::entersCorrection(QStringLiteral("a\r\nb")), QStringLiteral("a\nb"));
    EXPECT_EQ(Unicode::entersCorrection(QStringLiteral("a\n\n\nb")), QStringLiteral("a\n\nb"));
    EXPECT_EQ(Unicode::entersCorrection(QStringLiteral("a\r\rb")), QStringLiteral("a\nb"));
}

} // namespace
