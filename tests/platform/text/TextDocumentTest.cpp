/*
 * Exercises TextDocument as a sequence of characters with formats, through cutting, inserting,
 * changing and querying ranges. Ranges are half-open, and character formats follow the single
 * characters while paragraph formats follow whole paragraphs.
 */
#include "platform/text/TextDocument.h"

#include <gtest/gtest.h>

using namespace platform::text;

namespace {

TextFormat with(bool bold, quint32 color)
{
    TextFormat f;
    f.character.bold = bold;
    f.character.color = color;
    return f;
}

}  // namespace

TEST(TextDocument, FragmentAndInsertionKeepEveryRunsFormat)
{
    TextDocument doc(QStringLiteral("ab"), with(true, 0));
    doc.append(QStringLiteral("cd"), with(false, 0xFF0000));
    // Characters 1 and 2 straddle the two runs, so the piece must carry one bold and one red run.
    const TextDocument part = doc.fragment(1, 3);
    ASSERT_EQ(part.text(), QStringLiteral("bc"));
    ASSERT_EQ(part.runs().size(), 2u);
    EXPECT_TRUE(part.formatAt(0).character.bold);
    EXPECT_EQ(part.formatAt(1).character.color, 0xFF0000u);

    TextDocument target(QStringLiteral("xy"), with(false, 0x0000FF));
    target.insert(1, part);
    EXPECT_EQ(target.text(), QStringLiteral("xbcy"));
    // The insertion splits "xy": "x" and "y" have equal formats but stay separate runs around "b"
    // and "c".
    const auto runs = target.runs();
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].format, with(true, 0));
    EXPECT_EQ(runs[2].format, with(false, 0xFF0000));
    EXPECT_EQ(runs[3].format, with(false, 0x0000FF));
}

TEST(TextDocument, OutOfRangeIndexesAreClamped)
{
    TextDocument doc(QStringLiteral("abc"), {});
    // The range -5 to 99 shrinks to 0 to 3, and a begin behind its end gives an empty piece
    // instead of a swapped one.
    EXPECT_EQ(doc.fragment(-5, 99).text(), QStringLiteral("abc"));
    EXPECT_TRUE(doc.fragment(2, 1).isEmpty());
    doc.insert(99, TextDocument(QStringLiteral("d"), {}));
    EXPECT_EQ(doc.text(), QStringLiteral("abcd"));
}

TEST(TextDocument, ParagraphFormatsCoverWholeParagraphs)
{
    // Both \r\n and \n turn into one \r, so "two" fills 4 to 6, its break is 7 and "three" starts
    // at 8.
    TextDocument doc(QStringLiteral("one\r\ntwo\nthree"), {});
    ASSERT_EQ(doc.text(), QStringLiteral("one\rtwo\rthree"));
    FormatChange right;
    right.align = Align::Right;
    right.bold = true;
    // The range holds only the "w" at 5: bold stays on that character, while the alignment spreads
    // to 4 through 7.
    doc.applyFormat(right, 5, 6);  // inside "two"
    EXPECT_EQ(doc.formatAt(0).paragraph.align, Align::Left);
    for (int i = 4; i <= 7; ++i)
        EXPECT_EQ(doc.formatAt(i).paragraph.align, Align::Right) << i;
    EXPECT_EQ(doc.formatAt(8).paragraph.align, Align::Left);
    EXPECT_TRUE(doc.formatAt(5).character.bold);
    EXPECT_FALSE(doc.formatAt(4).character.bold);

    // Text moved into a paragraph takes that paragraph's format.
    doc.insert(1, doc.fragment(5, 6));
    EXPECT_EQ(doc.formatAt(1).paragraph.align, Align::Left);
    EXPECT_TRUE(doc.formatAt(1).character.bold);
}

TEST(TextDocument, FormatOfARangeKeepsOnlySharedValues)
{
    TextDocument doc(QStringLiteral("ab"), with(true, 0));
    doc.append(QStringLiteral("c"), with(true, 0xFF));
    const FormatChange shared = doc.formatOf(0, 3);
    EXPECT_EQ(shared.bold, true);
    // The colours 0 and 0xFF differ, so the value is left unset; over the first two characters it
    // is 0, which is set and distinct from unset.
    EXPECT_FALSE(shared.color);
    EXPECT_EQ(doc.formatOf(0, 2).color, 0u);
}
