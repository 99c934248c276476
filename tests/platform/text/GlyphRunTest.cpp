/*
 * Checks how text that is already in presentation forms is laid out, measured and painted. The
 * tests build a field, then either make a layout from its document and default format to read
 * glyphs and faces, or ask the field itself for character boxes and a picture. Expected glyphs are
 * looked up directly in a font of the shared library, so the layout is not checked against itself.
 */
#include "platform/text/TextEngine.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace platform::text;

namespace {

// Meem, lam-alef and seen in their presentation forms, as the shaping engine
// hands them over: already in visual order.
const QString shaped = QString::fromUtf16(u"\uFEE1\uFEFC\uFEB3");

// Embedding is switched on because a field without it gives no character boxes, which most box
// checks here rely on.
TextEngine persianField(const QString& text)
{
    TextEngine field;
    TextFormat format;
    format.character.font = QStringLiteral("B Yekan");
    format.character.size = 30;
    field.setDefaultFormat(format);
    field.setEmbedFonts(true);
    field.setSize(300, 60);
    field.setText(text);
    return field;
}

// The glyphs of a field's layout, in drawing order, with their x positions.
std::vector<std::pair<quint32, double>> glyphsOf(const TextEngine& field)
{
    const TextLayout layout(field.document(), field.defaultFormat(), {field.width(), false, false},
                            FontLibrary::shared());
    std::vector<std::pair<quint32, double>> glyphs;
    for (const TextLayout::Piece& piece : layout.pieces())
        for (qsizetype i = 0; i < piece.run.glyphIndexes().size(); ++i)
            glyphs.push_back({piece.run.glyphIndexes()[i], piece.run.positions()[i].x()});
    return glyphs;
}

// Glyph indexes mean something only within one font, so this must look in the same face that the
// layout picks for the Persian text.
quint32 glyphOf(char16_t c)
{
    const QRawFont font = FontLibrary::shared().font(0, 30, false).font;
    return font.glyphIndexesForString(QString(QChar(c))).value(0);
}

}  // namespace

TEST(GlyphRun, DrawsOneGlyphPerCodePointLeftToRightInStringOrder)
{
    const TextEngine field = persianField(shaped);
    const auto glyphs = glyphsOf(field);
    ASSERT_EQ(glyphs.size(), 3u);
    // The font's own glyph for each form: no ligature, no reshaping, no reordering.
    EXPECT_EQ(glyphs[0].first, glyphOf(u'\uFEE1'));
    // Lam-alef is a single code point here, so three characters give three glyphs.
    EXPECT_EQ(glyphs[1].first, glyphOf(u'\uFEFC'));
    EXPECT_EQ(glyphs[2].first, glyphOf(u'\uFEB3'));
    // Ordinary right-to-left layout would put the first character rightmost and turn both
    // comparisons round.
    EXPECT_LT(glyphs[0].second, glyphs[1].second);
    EXPECT_LT(glyphs[1].second, glyphs[2].second);
}

TEST(GlyphRun, CharacterBoxesGrowFromLeftToRight)
{
    const TextEngine field = persianField(shaped);
    std::optional<QRectF> previous;
    for (int i = 0; i < 3; ++i) {
        const auto box = field.characterBox(i);
        ASSERT_TRUE(box) << i;
        EXPECT_GT(box->width(), 0);
        if (previous) {
            EXPECT_GT(box->left(), previous->left());
            // Each box starts where the one before it ends, without gap or overlap.
            EXPECT_DOUBLE_EQ(box->left(), previous->right());
        }
        previous = box;
    }
    // With three characters the valid indexes are 0 to 2; one past the end and a negative index
    // both give no box.
    EXPECT_FALSE(field.characterBox(3));
    EXPECT_FALSE(field.characterBox(-1));
}

TEST(GlyphRun, DrawsInkInsideTheBoxesOnly)
{
    const TextEngine field = persianField(shaped);
    // Box edges are compared with pixel columns as they are, so the picture needs one pixel for
    // each unit of the field.
    const QImage picture = field.picture(1);
    const double left = field.characterBox(0)->left();
    const double right = field.characterBox(2)->right();
    int inside = 0;
    int outside = 0;
    // Any pixel that is not fully transparent counts as ink. Two pixels of slack on each side
    // leave room for soft edges: boxes from 10 to 50 accept columns 8 to 52.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0)
                ++(x >= left - 2 && x <= right + 2 ? inside : outside);
    // Without a minimum of ink, a blank picture would pass the check for nothing outside.
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

TEST(GlyphRun, PrivateDammatanIsDrawnAsDammatan)
{
    const auto standIn = glyphsOf(persianField(QString(QChar(0xE824))));
    ASSERT_EQ(standIn.size(), 1u);
    EXPECT_EQ(standIn[0].first, glyphOf(u'\u064C'));
}

TEST(GlyphRun, LatinLettersFallBackOnTheLatinFace)
{
    const TextEngine field = persianField(QStringLiteral("ab") + shaped);
    const TextLayout layout(field.document(), field.defaultFormat(), {300, false, false}, FontLibrary::shared());
    // The text splits where the face changes, and the pieces follow the string: "ab" first, then
    // the three Persian forms.
    ASSERT_EQ(layout.pieces().size(), 2u);
    EXPECT_EQ(layout.pieces()[0].run.rawFont().familyName(), QStringLiteral("Noto Sans"));
    // The format names B Yekan, so this also shows which face stands in for that name.
    EXPECT_EQ(layout.pieces()[1].run.rawFont().familyName(), QStringLiteral("Noto Sans Arabic"));
    EXPECT_TRUE(field.characterBox(0));
}

TEST(GlyphRun, FieldsWithoutEmbeddedFontsGiveNoBoxes)
{
    TextEngine notEmbedded = persianField(shaped);
    notEmbedded.setEmbedFonts(false);
    EXPECT_FALSE(notEmbedded.characterBox(0));

    TextEngine unknownFont = persianField(shaped);
    FormatChange tahoma;
    tahoma.font = QStringLiteral("Tahoma");
    // Covers all three characters. Embedding stays on here, so it is the font name alone that
    // takes the boxes away.
    unknownFont.setFormat(tahoma, 0, 3);
    EXPECT_FALSE(unknownFont.characterBox(0));
    EXPECT_GT(unknownFont.textWidth(), 0);  // still drawn, with the default face
}

TEST(GlyphRun, BoldUsesTheBoldFileOrThickensTheFaceWithout)
{
    TextEngine field = persianField(shaped + QStringLiteral("ab"));
    FormatChange bold;
    bold.bold = true;
    field.setFormat(bold, 0, field.length());
    const TextLayout layout(field.document(), field.defaultFormat(), {300, false, false}, FontLibrary::shared());
    ASSERT_EQ(layout.pieces().size(), 2u);
    // The Persian text comes first this time. Its bold comes from a real bold face, so it must not
    // be thickened as well.
    EXPECT_EQ(layout.pieces()[0].run.rawFont().weight(), QFont::Bold);
    EXPECT_FALSE(layout.pieces()[0].fakeBold);
    EXPECT_TRUE(layout.pieces()[1].fakeBold);  // the Latin face ships no bold file
}
