/*
 * Tests a text field without a window: layout into lines, scrolling, automatic sizing, typing,
 * links and drawing. Each test starts from a fresh field of 200 by 100 and changes it through its
 * setters, then reads back metrics, character boxes or pictures. Most geometry is compared with
 * sums built from the field's own metrics, so the checks do not depend on exact glyph sizes.
 */
#include "platform/text/TextEngine.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <memory>

using namespace platform::text;

namespace {

class TextEngineTest : public ::testing::Test {
protected:
    // The width of 200 set here is behind the numbers in the tests: text keeps a gutter of 2 on
    // each side, which leaves 196 for a line.
    TextEngineTest()
    {
        TextFormat format;
        format.character.font = QStringLiteral("Calibri");
        format.character.size = 20;
        field.setDefaultFormat(format);
        field.setEmbedFonts(true);
        field.setSize(200, 100);
    }

    TextEngine field;
};

}  // namespace

TEST_F(TextEngineTest, LinesAndTheirMetrics)
{
    field.setText(QStringLiteral("one\rtwo\r\rfour"));
    // Two breaks in a row enclose an empty line, which has width 0 but still has ascent and
    // descent and so adds to the text height.
    ASSERT_EQ(field.numLines(), 4);
    double sum = 0;
    for (int i = 0; i < 4; ++i) {
        const LineMetrics m = field.lineMetrics(i);
        EXPECT_GT(m.ascent, 0);
        EXPECT_GT(m.descent, 0);
        sum += m.height();
    }
    EXPECT_DOUBLE_EQ(field.textHeight(), sum);
    EXPECT_EQ(field.lineMetrics(2).width, 0);
    // "two" covers 4 to 7 with the end excluded; its break at 7 is not part of the range.
    EXPECT_EQ(field.lineRange(1), std::make_pair(4, 7));
    EXPECT_DOUBLE_EQ(field.textWidth(), std::max({field.lineMetrics(0).width, field.lineMetrics(1).width,
                                                   field.lineMetrics(3).width}));
    EXPECT_FALSE(field.characterBox(3));  // a paragraph break has no box

    field.setText(QString());
    // Empty text still lays out as one line with a height.
    EXPECT_EQ(field.numLines(), 1);
    EXPECT_GT(field.textHeight(), 0);
    EXPECT_EQ(field.textWidth(), 0);
}

TEST_F(TextEngineTest, WordWrapBreaksAtSpacesAndInsideLongWords)
{
    const QString words = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta");
    field.setText(words);
    EXPECT_EQ(field.numLines(), 1);
    field.setWordWrap(true);
    ASSERT_GT(field.numLines(), 1);
    for (int i = 0; i < field.numLines(); ++i) {
        const auto [begin, end] = field.lineRange(i);
        EXPECT_LE(field.lineMetrics(i).width, 200 - 4) << i;
        if (i > 0) {
            // A space at a wrap stays with the line before it, so the character just ahead of each
            // new line is that space.
            EXPECT_EQ(words[begin - 1], u' ') << "line " << i << " starts after a space";
        }
        EXPECT_GT(end, begin);
    }
    // Without spaces the break falls inside the word, and the second line must begin exactly where
    // the first ends, so that no character is lost or shown twice.
    field.setText(QString(60, u'w'));
    EXPECT_GT(field.numLines(), 1);
    EXPECT_EQ(field.lineRange(1).first, field.lineRange(0).second);
}

TEST_F(TextEngineTest, AlignmentAndJustification)
{
    field.setText(QStringLiteral("ab"));
    FormatChange align;
    align.align = Align::Right;
    field.setFormat(align, 0, 2);
    // Right-aligned text ends at the right gutter, 200 - 2 = 198.
    EXPECT_NEAR(field.characterBox(1)->right(), 200 - 2, 1e-9);
    align.align = Align::Center;
    field.setFormat(align, 0, 2);
    // Centred text has the same space left and right, so the left edge of the first character and
    // the right edge of the last add up to the width of 200.
    EXPECT_NEAR(field.characterBox(0)->left() + field.characterBox(1)->right(), 200, 1e-9);

    field.setWordWrap(true);
    field.setText(QStringLiteral("aaa bbb ccc ddd eee fff ggg hhh iii"));
    align.align = Align::Justify;
    field.setFormat(align, 0, field.length());
    ASSERT_GT(field.numLines(), 1);
    // Every line but the last is stretched until it reaches the right gutter; wrapping is switched
    // on first because a paragraph of one line would be its own last line.
    EXPECT_NEAR(field.lineMetrics(0).x + field.lineMetrics(0).width, 200 - 2, 1e-9);
    const int last = field.numLines() - 1;
    EXPECT_LT(field.lineMetrics(last).x + field.lineMetrics(last).width, 200 - 2);  // the last line is not stretched
}

TEST_F(TextEngineTest, MarginsIndentAndLeading)
{
    field.setText(QStringLiteral("a\rb"));
    FormatChange spacing;
    spacing.leftMargin = 10;
    spacing.indent = 5;
    spacing.leading = 7;
    field.setFormat(spacing, 0, 1);
    // Gutter 2, left margin 10 and indent 5 put "a" at 17. The change covered only the first
    // paragraph, so "b" stays at the bare gutter.
    EXPECT_DOUBLE_EQ(field.characterBox(0)->left(), 2 + 10 + 5);
    EXPECT_DOUBLE_EQ(field.characterBox(2)->left(), 2);
    EXPECT_DOUBLE_EQ(field.lineMetrics(0).leading, 7);
    EXPECT_DOUBLE_EQ(field.characterBox(2)->top(), 2 + field.lineMetrics(0).height());
}

TEST_F(TextEngineTest, ScrollingByLinesAndWheel)
{
    QStringList lines;
    for (int i = 0; i < 12; ++i)
        lines << QString::number(i);
    field.setText(lines.join(u'\r'));
    const double lineHeight = field.lineMetrics(0).height();
    // Room for exactly three lines plus the two gutters. Scroll positions count from 1, so of 12
    // lines the last possible top line is 12 - 3 + 1 = 10.
    field.setSize(200, 3 * lineHeight + 4);
    EXPECT_EQ(field.maxScrollV(), 10);
    EXPECT_EQ(field.bottomScrollV(), 3);
    // A negative wheel delta moves down: the top line goes from 1 to 5, and with three lines
    // showing the bottom one is 7.
    EXPECT_TRUE(field.scrollByWheel(-4));
    EXPECT_EQ(field.scrollV(), 5);
    EXPECT_EQ(field.bottomScrollV(), 7);
    field.setScrollV(99);
    EXPECT_EQ(field.scrollV(), 10);
    // Scrolled text answers points where it is shown.
    EXPECT_EQ(field.characterAt(QPointF(5, 2 + lineHeight / 2)), 18);  // "9" of line 10
    field.setMouseWheelEnabled(false);
    EXPECT_FALSE(field.scrollByWheel(3));
    EXPECT_EQ(field.scrollV(), 10);
    // Once everything fits, the old position 10 is no longer valid and must fall back to 1 without
    // a call to setScrollV.
    field.setSize(200, 1000);
    EXPECT_EQ(field.maxScrollV(), 1);
    EXPECT_EQ(field.scrollV(), 1);
}

TEST_F(TextEngineTest, AutoSizeFollowsTheTextFromItsAnchor)
{
    field.setText(QStringLiteral("wide text here"));
    const double natural = field.textWidth() + 4;
    const struct {
        AutoSize mode;
        double x;
    } cases[] = {{AutoSize::Left, 0}, {AutoSize::Right, 200 - natural}, {AutoSize::Center, (200 - natural) / 2}};
    // The field is already shrunk when the second and third modes are set, yet their positions are
    // still measured in the box of 200. The width given to setSize must therefore survive
    // automatic sizing; word wrap brings it back below.
    for (const auto& c : cases) {
        field.setAutoSize(c.mode);
        EXPECT_NEAR(field.bounds().width(), natural, 1e-9);
        EXPECT_NEAR(field.bounds().x(), c.x, 1e-9);
        EXPECT_NEAR(field.bounds().height(), field.textHeight() + 4, 1e-9);
    }
    field.setWordWrap(true);
    EXPECT_EQ(field.bounds().width(), 200);
}

TEST_F(TextEngineTest, PasswordMaskingDrawsStarsButKeepsTheText)
{
    field.setText(QStringLiteral("iW"));
    const double narrow = field.characterBox(0)->width();
    field.setPassword(true);
    EXPECT_EQ(field.text(), QStringLiteral("iW"));
    // "i" and "W" differ in width by themselves, so equal boxes show that the layout measures the
    // mask and not the text.
    EXPECT_DOUBLE_EQ(field.characterBox(0)->width(), field.characterBox(1)->width());
    EXPECT_NE(field.characterBox(0)->width(), narrow);
}

TEST_F(TextEngineTest, TypingHonoursTypeRestrictMaxCharsAndMultiline)
{
    EXPECT_EQ(field.typeText(QStringLiteral("x")), QString());  // a display field takes no typing
    field.setType(FieldType::Input);
    field.setRestrict(QStringLiteral("0-9"));
    field.setMaxChars(5);
    // The restriction drops the letters and the break, leaving 09123456, and the limit of 5 cuts
    // that to 09123. The return value is what was really inserted.
    EXPECT_EQ(field.typeText(QStringLiteral("0912abc3\r456")), QStringLiteral("09123"));
    EXPECT_EQ(field.text(), QStringLiteral("09123"));
    field.setSelection(1, 3);
    // Replacing two selected characters leaves three, so only two of the three typed ones fit.
    // "0", "77" and "23" make 07723, with the caret behind the inserted part at 3.
    EXPECT_EQ(field.typeText(QStringLiteral("777")), QStringLiteral("77"));
    EXPECT_EQ(field.text(), QStringLiteral("07723"));
    EXPECT_EQ(field.selectionBegin(), 3);

    field.setRestrict(std::nullopt);
    // A limit of 0 means no limit; with the field already at five characters, the old one would
    // refuse all further typing.
    field.setMaxChars(0);
    field.setMultiline(true);
    field.setSelection(5, 5);
    field.typeText(QStringLiteral("\nz"));
    EXPECT_EQ(field.text(), QStringLiteral("07723\rz"));
}

TEST_F(TextEngineTest, LinksAnswerAtTheirCharacters)
{
    field.setHtml(QStringLiteral("go <A HREF=\"https://post.ir\" TARGET=\"_blank\">here</A>"));
    // "go " takes indexes 0 to 2, so 4 is the second letter of the link.
    const QRectF linkBox = *field.characterBox(4);
    const auto link = field.linkAt(linkBox.center());
    ASSERT_TRUE(link);
    EXPECT_EQ(link->url, QStringLiteral("https://post.ir"));
    EXPECT_EQ(link->target, QStringLiteral("_blank"));
    EXPECT_FALSE(field.linkAt(field.characterBox(0)->center()));
    // A point inside the field but away from the text must not find the nearest link.
    EXPECT_FALSE(field.linkAt(QPointF(190, 90)));
}

TEST_F(TextEngineTest, PictureIsKeptUntilTheFieldChanges)
{
    field.setText(QStringLiteral("cached"));
    // QImage gives a new cache key to new or altered pixels, so an equal key shows that the
    // picture was kept and not drawn again.
    const qint64 first = field.picture(1).cacheKey();
    EXPECT_EQ(field.picture(1).cacheKey(), first);
    QImage screen(300, 200, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&screen);
        field.draw(painter, QPointF(10, 10));
    }
    EXPECT_EQ(field.picture(1).cacheKey(), first);
    const quint64 revision = field.revision();
    field.setBackground(true);
    EXPECT_GT(field.revision(), revision);
    EXPECT_NE(field.picture(1).cacheKey(), first);
    EXPECT_EQ(field.picture(1).size(), QSize(200, 100));
    // The argument is a scale: at 2 the picture of a 200 by 100 field has 400 by 200 pixels.
    EXPECT_EQ(field.picture(2).size(), QSize(400, 200));
}

TEST_F(TextEngineTest, BorderAndBackgroundAreDrawn)
{
    field.setBorder(true);
    field.setBorderColor(0xFF0000);
    field.setBackground(true);
    field.setBackgroundColor(0x00FF00);
    const QImage picture = field.picture(1);
    // Field colours carry no alpha, while the picture's pixels do, so 0xFF0000 comes back fully
    // opaque as 0xFFFF0000. The point at x 0 lies on the border, the one at 100 well inside.
    EXPECT_EQ(picture.pixel(0, 50), 0xFFFF0000);
    EXPECT_EQ(picture.pixel(100, 50), 0xFF00FF00);
}

// Captions and icons as the screens make them share one picture per look; a
// field that changes draws its own again and leaves the others' alone.
TEST_F(TextEngineTest, FieldsOfTheSameLookShareTheirPictureUntilOneChanges)
{
    // Sharing is asked for last, after all setters, because a later change to the field ends it,
    // as the second caption shows further down.
    const auto caption = [this](const QString& text, bool shared) {
        auto made = std::make_unique<TextEngine>();
        made->setDefaultFormat(field.defaultFormat());
        made->setEmbedFonts(true);
        made->setSize(200, 100);
        made->setText(text);
        if (shared)
            made->shareLook();
        return made;
    };
    const auto first = caption(QStringLiteral("caption"), true);
    const auto second = caption(QStringLiteral("caption"), true);
    const auto alone = caption(QStringLiteral("caption"), false);
    const auto other = caption(QStringLiteral("another"), true);
    // The deep copy has pixels of its own and so serves as a fixed reference for the later
    // comparisons.
    const QImage drawn = alone->picture(2).copy();
    EXPECT_EQ(first->picture(2).cacheKey(), second->picture(2).cacheKey());
    EXPECT_NE(alone->picture(2).cacheKey(), first->picture(2).cacheKey());
    EXPECT_EQ(first->picture(2), drawn);
    EXPECT_EQ(first->inkedBox(2), alone->inkedBox(2));
    EXPECT_NE(other->picture(2), drawn);
    // One look has a separate picture for each scale.
    EXPECT_NE(first->picture(1).cacheKey(), first->picture(2).cacheKey());

    second->setText(QStringLiteral("another"));
    EXPECT_FALSE(second->sharesLook());
    EXPECT_EQ(second->picture(2), other->picture(2));
    // The changed field looks like the other one but draws for itself: equal pixels, different
    // keys.
    EXPECT_NE(second->picture(2).cacheKey(), other->picture(2).cacheKey());
    EXPECT_EQ(first->picture(2), drawn);
    // Going back to the old text does not rejoin the shared picture; sharing would have to be
    // asked for again.
    second->setText(QStringLiteral("caption"));
    EXPECT_NE(second->picture(2).cacheKey(), first->picture(2).cacheKey());
}
