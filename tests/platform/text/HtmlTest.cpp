/*
 * Checks the conversion between a small HTML subset and a TextDocument in both directions. Markup
 * is read against one base format, and the tests then look at the plain text, the character
 * formats and the paragraph formats by index. Several tests also pass what writeHtml makes back to
 * readHtml and expect an equal document. That only works while reader and writer are given the
 * same base, so both take it from one helper.
 */
#include "platform/text/HtmlReader.h"
#include "platform/text/HtmlWriter.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

using namespace platform::text;

namespace {

// Expected values below derive from this format: a relative size of "+4" becomes 24, and the
// writer's FACE and SIZE are "B Yekan" and 20.
TextFormat base()
{
    TextFormat format;
    format.character.font = QStringLiteral("B Yekan");
    format.character.size = 20;
    return format;
}

TextDocument read(const QString& html)
{
    return readHtml(html, base());
}

}  // namespace

TEST(Html, FontSizeAndShortColour)
{
    // A short colour is read as a plain hexadecimal number, not by doubling its digits: "#ff" is
    // 0x0000FF, which is blue.
    const TextDocument doc = read(QStringLiteral("<FONT SIZE=\"25\" COLOR=\"#ff\">x</FONT>"));
    ASSERT_EQ(doc.text(), QStringLiteral("x"));
    EXPECT_EQ(doc.formatAt(0).character.size, 25);
    EXPECT_EQ(doc.formatAt(0).character.color, 0x0000FFu);
    EXPECT_EQ(read(writeHtml(doc, base())), doc);
}

TEST(Html, ReadsEveryTagOfTheSubset)
{
    const TextDocument doc = read(QStringLiteral(
        "<p align='right'><font face=\"Calibri\" size=\"12.5\"><b>b</b><i>i</i><u>u</u>"
        "<a href=\"http://x.ir/?a=1&amp;b=2\" target=\"_blank\">l</a></font></p><P ALIGN=\"JUSTIFY\">j<BR>k</P>"));
    // Both the end of a paragraph and BR become \r, but the last paragraph adds none. The indexes
    // are therefore b 0, i 1, u 2, l 3, \r 4, j 5, \r 6 and k 7.
    ASSERT_EQ(doc.text(), QStringLiteral("biul\rj\rk"));
    const CharFormat& b = doc.formatAt(0).character;
    EXPECT_EQ(b.font, QStringLiteral("Calibri"));
    EXPECT_EQ(b.size, 12.5);
    EXPECT_TRUE(b.bold);
    EXPECT_FALSE(b.italic);
    EXPECT_TRUE(doc.formatAt(1).character.italic);
    EXPECT_TRUE(doc.formatAt(2).character.underline);
    EXPECT_EQ(doc.formatAt(3).character.url, QStringLiteral("http://x.ir/?a=1&b=2"));
    EXPECT_EQ(doc.formatAt(3).character.target, QStringLiteral("_blank"));
    EXPECT_EQ(doc.formatAt(0).paragraph.align, Align::Right);
    EXPECT_EQ(doc.formatAt(5).paragraph.align, Align::Justify);
    EXPECT_EQ(doc.formatAt(7).character.font, QStringLiteral("B Yekan"));  // outside FONT: the base
}

TEST(Html, EntitiesAndBadMarkup)
{
    // Decimal 1605 and hexadecimal 645 name the same character, so both notations must give
    // U+0645. An empty P still counts as a paragraph, which is why "a" and "b" end up with two
    // breaks between them, and a final BR leaves a trailing break.
    const struct {
        const char16_t* html;
        const char16_t* text;
    } cases[] = {
        {u"&lt;a&gt; &amp; &quot;&apos;&#1605;&#x645;&nbsp;", u"<a> & \"'\u0645\u0645\u00A0"},
        {u"&unknown; &", u"&unknown; &"},
        {u"a</B>b", u"ab"},                     // closing tag without opening
        {u"a<SPAN STYLE=\"x\">b</SPAN>", u"ab"},  // unsupported tags are skipped
        {u"a < b", u"a < b"},                   // unterminated tag stays text
        {u"<P>a</P><P></P><P>b</P>", u"a\r\rb"},
        {u"a<BR>", u"a\r"},
        {u"line\nbreak", u"line\rbreak"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(QString::fromUtf16(c.html)).text(), QString::fromUtf16(c.text)) << QString::fromUtf16(c.html).toStdString();
}

// A closing tag closes the last tag of its name and those opened after it;
// one whose name is not open is skipped, and all such tags are logged once.
TEST(Html, ClosingTagsCloseWhatIsOpenAndStrayOnesAreSkipped)
{
    const TextDocument doc = read(QStringLiteral("<B>a<I>b</B>c</I>d<U>e</U>"));
    ASSERT_EQ(doc.text(), QStringLiteral("abcde"));
    EXPECT_TRUE(doc.formatAt(1).character.bold && doc.formatAt(1).character.italic);
    EXPECT_FALSE(doc.formatAt(2).character.bold || doc.formatAt(2).character.italic);
    EXPECT_TRUE(doc.formatAt(4).character.underline);

    // The capture has to exist before the read, because the message is logged during parsing.
    LogCapture log;
    const int n = 2000;
    const TextDocument stray =
        read(QStringLiteral("<B>").repeated(n) + QStringLiteral("x") + QStringLiteral("</I>").repeated(n) + QStringLiteral("y"));
    ASSERT_EQ(stray.text(), QStringLiteral("xy"));
    // The stray </I> tags must not close any of the open B tags, so "y" is still bold after 2000
    // of them.
    EXPECT_TRUE(stray.formatAt(1).character.bold);
    EXPECT_EQ(log.captured().filter(QStringLiteral("closing tag")),
              QStringList{QStringLiteral("2000 closing tags without an opening one")});
}

// A paragraph has one paragraph format, the one it began with: a TEXTFORMAT
// opened or closed inside it applies from the next paragraph, and the
// writer's text reads back to the same document.
TEST(Html, OneParagraphOneFormatTheLaterFromTheNextParagraph)
{
    // Paragraph formats are fixed at the first character. In the first case "a" starts with indent
    // 0, so "b" and "c" keep 0; in the second the BR starts a new paragraph, which picks up the 5.
    // In the fourth, "b" keeps 5 although TEXTFORMAT closes before it.
    const struct {
        const char16_t* html;
        QList<double> indents;  // of each paragraph
    } cases[] = {
        {u"a<TEXTFORMAT INDENT=\"5\">b</TEXTFORMAT>c", {0}},
        {u"a<TEXTFORMAT INDENT=\"5\">b<BR>c", {0, 5}},
        {u"a<TEXTFORMAT INDENT=\"5\">b\nc", {0, 5}},
        {u"<TEXTFORMAT INDENT=\"5\"><P>a</TEXTFORMAT>b</P>c<P>d</P>", {5, 0}},
        {u"<P>a</P><TEXTFORMAT INDENT=\"5\"><P>b</P></TEXTFORMAT><P>c</P>", {0, 5, 0}},
    };
    for (const auto& c : cases) {
        const QString html = QString::fromUtf16(c.html);
        const TextDocument doc = read(html);
        QList<double> indents;
        for (const TextDocument::Paragraph& p : doc.paragraphs()) {
            // The break lies just past end but belongs to the paragraph, so its format is checked
            // too: for "ab\rc" the first paragraph covers indexes 0 to 2.
            const int last = p.hasBreak ? p.end + 1 : p.end;
            indents << doc.formatAt(p.begin).paragraph.indent;
            for (int i = p.begin; i < last; ++i)
                EXPECT_EQ(doc.formatAt(i).paragraph, doc.formatAt(p.begin).paragraph)
                    << html.toStdString() << " at " << i;
        }
        EXPECT_EQ(indents, c.indents) << html.toStdString();
        EXPECT_EQ(read(writeHtml(doc, base())), doc) << html.toStdString();
    }
}

TEST(Html, RelativeSizesAndUnreadableValuesKeepTheOuterFormat)
{
    // "+4" adds to the base size, 20 + 4 = 24, while "big" and "red" cannot be read and leave size
    // 20 and colour 0 in place.
    const TextDocument doc = read(QStringLiteral("<FONT SIZE=\"+4\">a</FONT><FONT SIZE=\"big\" COLOR=\"red\">b</FONT>"));
    EXPECT_EQ(doc.formatAt(0).character.size, 24);
    EXPECT_EQ(doc.formatAt(1).character.size, 20);
    EXPECT_EQ(doc.formatAt(1).character.color, 0u);
}

TEST(Html, ReadBackRoundTrips)
{
    const char16_t* samples[] = {
        u"",
        u"plain",
        u"<FONT SIZE=\"25\" COLOR=\"#ff\">x</FONT>y",
        u"<P ALIGN=\"CENTER\"><B><I>\uFEE1\uFEFC</I></B></P><P ALIGN=\"RIGHT\"><U>u</U></P>",
        u"<A HREF=\"tel:09120000000\">call</A> <A HREF=\"a\" TARGET=\"_self\">t</A>",
        u"<TEXTFORMAT LEFTMARGIN=\"3\" INDENT=\"1.5\" LEADING=\"2\"><P ALIGN=\"JUSTIFY\">m</P></TEXTFORMAT>n",
        u"<P>a</P><P><FONT SIZE=\"40\"></FONT></P><P>b</P>",
        u"a<BR><BR>&lt;&amp;&gt;\"",
        u"a\r",
    };
    for (const char16_t* sample : samples) {
        const TextDocument doc = read(QString::fromUtf16(sample));
        const QString html = writeHtml(doc, base());
        EXPECT_EQ(read(html), doc) << html.toStdString();
        // Comparing documents alone would miss a writer whose text drifts from one pass to the
        // next; writing the document read back must give the very same markup.
        EXPECT_EQ(writeHtml(read(html), base()), html);
    }
}

TEST(Html, WritesOneParagraphPerLineWithEveryFontAttribute)
{
    TextFormat bold = base();
    bold.character.bold = true;
    bold.character.color = 0x00FF00;
    TextDocument doc(QStringLiteral("a"), base());
    doc.append(QStringLiteral("b\rc"), bold);
    // The break inside "b\rc" ends the first P, so "b" shares a paragraph with "a" while "c" gets
    // its own. Attributes equal to the base are still written out.
    EXPECT_EQ(writeHtml(doc, base()),
              QStringLiteral("<P ALIGN=\"LEFT\"><FONT FACE=\"B Yekan\" SIZE=\"20\" COLOR=\"#000000\">a</FONT>"
                             "<FONT FACE=\"B Yekan\" SIZE=\"20\" COLOR=\"#00FF00\"><B>b</B></FONT></P>"
                             "<P ALIGN=\"LEFT\"><FONT FACE=\"B Yekan\" SIZE=\"20\" COLOR=\"#00FF00\"><B>c</B></FONT></P>"));
}
