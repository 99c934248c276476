/*
 * Checks a text field on the stage: taps on links, the boxes of single characters, and the
 * difference between size and scale. Before each test a new field is placed at (100, 50) and a
 * handler is installed that notes addresses in a list instead of opening them.
 */
#include "platform/display/TextField.h"
#include "platform/system/UrlOpener.h"
#include "support/ManualRuntime.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace platform::display;
using platform::system::UrlOpener;

class TextFieldTest : public ManualRuntimeTest {
protected:
    void SetUp() override
    {
        UrlOpener::setHandler([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
        field = make<TextField>();
        field->setX(100);
        field->setY(50);
        field->engine().setSize(300, 40);
        stage().addChild(field);
    }
    // The handler holds a pointer to the fixture, so it has to go before the fixture is destroyed.
    void TearDown() override { UrlOpener::setHandler({}); }

    Ref<TextField> field;
    QStringList opened;
};

TEST_F(TextFieldTest, ATapOnALinkOpensItsAddressEvenWhenTransparent)
{
    field->setHtmlText(R"(<FONT SIZE="20">abc <A HREF="https://post.example/help">help</A></FONT>)");
    // Character 4 is the h of help, after the four characters of "abc ".
    const std::optional<QRectF> h = field->characterBox(4);
    ASSERT_FALSE(h.has_value());  // fonts not embedded yet
    field->setEmbedded(true);
    ASSERT_TRUE(field->characterBox(4).has_value());
    // Character boxes are in the field's own coordinates, while tap takes stage points, so the
    // field's position has to be added.
    const QPointF onLink = field->localToGlobal(field->characterBox(5)->center());
    const QPointF offLink = field->localToGlobal(field->characterBox(1)->center());

    // Full transparency does not take the field out of hit testing.
    field->setAlpha(0);
    tap(offLink);
    EXPECT_TRUE(opened.isEmpty());
    tap(onLink);
    EXPECT_EQ(opened, QStringList{"https://post.example/help"});
    EXPECT_EQ(stage().touchTargetAt(offLink), field.get());
}

TEST_F(TextFieldTest, PreShapedGlyphsStandLeftToRight)
{
    field->setEmbedded(true);
    platform::text::TextFormat format;
    format.character.font = QStringLiteral("B Yekan");
    format.character.size = 30;
    field->engine().setDefaultFormat(format);
    // These are Arabic presentation forms, which ordinary bidirectional layout would run from
    // right to left; here the first character must stand leftmost.
    field->setText(QString::fromUtf16(u"\uFEE1\uFEFC\uFEB3"));
    double right = 0;
    for (int i = 0; i < 3; ++i) {
        const std::optional<QRectF> box = field->characterBox(i);
        ASSERT_TRUE(box.has_value()) << i;
        // The small allowance absorbs rounding where neighbouring boxes touch.
        EXPECT_GE(box->left(), right - 0.01) << i;
        right = box->right();
    }
    EXPECT_GT(field->textWidth(), 0);
    EXPECT_EQ(field->numLines(), 1);
}

TEST_F(TextFieldTest, SizingChangesTheBoxNotTheScale)
{
    field->setScaleX(2);
    field->setWidth(500);
    // The width set is measured after scaling, so the engine gets 500 / 2 = 250.
    EXPECT_DOUBLE_EQ(field->engine().width(), 250);
    EXPECT_DOUBLE_EQ(field->width(), 500);
    EXPECT_DOUBLE_EQ(field->scaleX(), 2);
    field->setHeight(80);
    EXPECT_DOUBLE_EQ(field->height(), 80);
}
