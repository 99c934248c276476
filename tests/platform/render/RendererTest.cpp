/*
 * Renders whole stages to images and checks single pixels, draw counts and view transforms against
 * values worked out by hand. Most tests put a few nodes on the fixture's stage, call renderToImage
 * and compare colours within a tolerance. Those about skipped or reused drawing render several
 * frames, because what an earlier frame left behind is the very thing they examine. The list page
 * test differs in comparing a full window with a stored picture.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/events/Event.h"
#include "platform/events/Keyboard.h"
#include "platform/graphics/ScaledCopies.h"
#include "platform/render/Renderer.h"
#include "platform/render/StageWindow.h"
#include "ListPage.h"
#include "Squares.h"
#include "support/ManualRuntime.h"

#include <QColor>
#include <QImage>

#include <algorithm>

using namespace platform::display;
using platform::render::letterbox;
using platform::render::Renderer;

namespace {

// Colour distance, so antialiased edges and rounding don't matter.
bool near(QRgb got, QColor want, int tolerance = 6)
{
    // The tolerance is inclusive and applies to red, green and blue separately; alpha is not
    // compared.
    return std::abs(qRed(got) - want.red()) <= tolerance && std::abs(qGreen(got) - want.green()) <= tolerance &&
           std::abs(qBlue(got) - want.blue()) <= tolerance;
}

}  // namespace

class RendererTest : public ManualRuntimeTest {
protected:
    // A stage of a few shapes, as the screens are made of.
    void buildStage()
    {
        stage().setColor(0xF0F0F0);
        stage().addChild(square(0xFF0000, 50, 50, 200));  // red
        stage().addChild(square(0x0000FF, 150, 150, 200, 0.5));  // half blue over red and background

        // The clip turns about its own origin, which lies at (500, 200) on the stage. Local (70.7,
        // 0) on the black line therefore lands at (550, 250), where the line is sampled. The green
        // sample at (500, 240) is 40 from the centre and about 28 from the line, well clear of its
        // half width of 3.
        Ref<Clip> group = make<Clip>();
        group->setX(500);
        group->setY(200);
        group->setRotation(45);
        Ref<Shape> green = make<Shape>();
        green->graphics().beginFill(0x00AA00);
        green->graphics().drawCircle(0, 0, 80);
        green->graphics().lineStyle(6, 0x000000);
        green->graphics().moveTo(-100, 0);
        green->graphics().lineTo(100, 0);
        group->addChild(green);
        stage().addChild(group);

        // The gradient's points are local to the shape, so its black end stands at x = 50 and its
        // middle at x = 250.
        Ref<Shape> gradient = make<Shape>();
        gradient->graphics().beginLinearGradientFill({0, 0}, {400, 0}, {{0, QColor(Qt::black)}, {1, QColor(Qt::white)}});
        gradient->graphics().drawRect(0, 0, 400, 100);
        gradient->setX(50);
        gradient->setY(500);
        stage().addChild(gradient);

        // A yellow square seen only through a circular mask.
        Ref<Shape> masked = square(0xFFDD00, 450, 450, 250);
        Ref<Shape> mask = make<Shape>();
        mask->graphics().beginFill(0);
        mask->graphics().drawCircle(575, 575, 100);
        stage().addChild(masked);
        stage().addChild(mask);
        // The circle reaches 100 from (575, 575). The sample at (460, 460) is inside the yellow
        // square but about 163 from that centre, so the background must show there.
        masked->setMask(mask.get());

        QImage picture(100, 60, QImage::Format_ARGB32);
        picture.fill(QColor(0x80, 0x00, 0x80));
        Ref<Bitmap> bitmap = make<Bitmap>(picture);
        bitmap->setX(100);
        bitmap->setY(800);
        // The 100 wide picture now spans x = 100 to 400, which is why 390 is expected to be purple
        // and 420 background.
        bitmap->setScaleX(3);
        stage().addChild(bitmap);

        // Last on the stage and 768 on a side, this square would blacken most of the sampled
        // points if invisible nodes were drawn.
        Ref<Shape> hidden = square(0x000000, 0, 0, 768);
        hidden->setVisible(false);
        stage().addChild(hidden);
    }
};

TEST_F(RendererTest, AStageOfAFewShapesLooksRight)
{
    buildStage();
    const QImage image = Renderer::renderToImage(stage());
    ASSERT_EQ(image.size(), QSize(768, 1024));
    // Leaves the frame in the working directory to be looked at; the checks below read the image
    // in memory.
    ASSERT_TRUE(image.save("renderer_few_shapes.png"));

    EXPECT_TRUE(near(image.pixel(10, 10), QColor(0xF0, 0xF0, 0xF0)));   // background
    EXPECT_TRUE(near(image.pixel(100, 100), QColor(255, 0, 0)));        // red alone
    EXPECT_TRUE(near(image.pixel(200, 200), QColor(128, 0, 127)));      // half blue over red
    EXPECT_TRUE(near(image.pixel(300, 300), QColor(120, 120, 247)));    // half blue over the background
    EXPECT_TRUE(near(image.pixel(500, 200 + 40), QColor(0, 0xAA, 0)));  // circle of the rotated clip
    EXPECT_TRUE(near(image.pixel(500 + 50, 200 + 50), QColor(0, 0, 0), 30));  // its line, turned 45 degrees
    EXPECT_TRUE(near(image.pixel(52, 550), QColor(0, 0, 0), 10));       // gradient start
    EXPECT_TRUE(near(image.pixel(250, 550), QColor(128, 128, 128), 10));  // gradient middle
    EXPECT_TRUE(near(image.pixel(575, 575), QColor(0xFF, 0xDD, 0)));   // masked square inside the mask
    EXPECT_TRUE(near(image.pixel(460, 460), QColor(0xF0, 0xF0, 0xF0))); // and cut off outside it
    EXPECT_TRUE(near(image.pixel(390, 830), QColor(0x80, 0, 0x80)));   // the bitmap, stretched 3 times
    EXPECT_TRUE(near(image.pixel(420, 830), QColor(0xF0, 0xF0, 0xF0)));
}

TEST_F(RendererTest, AlphaMultipliesDownTheTree)
{
    // Two halves make an alpha of 0.25, and a quarter of black over white leaves 255 x 0.75, about
    // 191.
    Ref<Container> outer = make<Container>();
    outer->setAlpha(0.5);
    outer->addChild(square(0x000000, 0, 0, 100, 1));
    static_cast<DisplayObject*>(outer->getChildAt(0))->setAlpha(0.5);
    stage().addChild(outer);
    const QImage image = Renderer::renderToImage(stage());
    EXPECT_TRUE(near(image.pixel(50, 50), QColor(191, 191, 191)));
}

// The smaller of the two ratios wins and the spare room is split evenly. For 1536 x 1024 the scale
// is 1 and the spare 768 gives bars of 384 at the sides; for 384 x 1024 it is 0.5, and the spare
// 512 gives 256 above and below.
TEST(Letterbox, FitsTheStageCentredWithBars)
{
    const QTransform wide = letterbox({768, 1024}, {1536, 1024});
    EXPECT_EQ(wide.map(QPointF(0, 0)), QPointF(384, 0));
    EXPECT_EQ(wide.map(QPointF(768, 1024)), QPointF(1152, 1024));
    const QTransform tall = letterbox({768, 1024}, {384, 1024});
    EXPECT_DOUBLE_EQ(tall.m11(), 0.5);
    EXPECT_EQ(tall.map(QPointF(0, 0)), QPointF(0, 256));
}

TEST(StageWindowKeys, EscapeIsTheBackKey)
{
    namespace Keyboard = platform::events::Keyboard;
    EXPECT_EQ(platform::render::keyCodeFromQt(Qt::Key_Escape), Keyboard::BACK);
    EXPECT_EQ(platform::render::keyCodeFromQt(Qt::Key_Backspace), Keyboard::BACKSPACE);
    EXPECT_EQ(platform::render::keyCodeFromQt(Qt::Key_Return), Keyboard::ENTER);
    EXPECT_EQ(platform::render::keyCodeFromQt(Qt::Key_PageUp), Keyboard::PAGE_UP);
    EXPECT_EQ(platform::render::keyCodeFromQt(Qt::Key_C), Keyboard::C);
    EXPECT_EQ(platform::render::keyCodeFromQt(Qt::Key_1), Keyboard::NUMBER_1);
}

TEST_F(RendererTest, ARectangleMaskClipsItsContent)
{
    Ref<Container> list = make<Container>();
    list->setX(100);
    list->addChild(square(0x0000FF, 0, 0, 300));
    Ref<Shape> mask = make<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, 100, 50);
    // The mask stands on the stage, not in the list, so it covers x = 150 to 250 and y = 20 to 70
    // there, whatever the list's own offset. The three white samples all lie within the blue
    // square, which shows that the mask cuts them off.
    mask->setX(150);
    mask->setY(20);
    stage().addChild(list);
    stage().addChild(mask);
    list->setMask(mask.get());
    const QImage image = Renderer::renderToImage(stage());
    EXPECT_TRUE(near(image.pixel(200, 40), QColor(0, 0, 255)));
    EXPECT_TRUE(near(image.pixel(120, 40), QColor(255, 255, 255)));
    EXPECT_TRUE(near(image.pixel(200, 100), QColor(255, 255, 255)));
    EXPECT_TRUE(near(image.pixel(260, 40), QColor(255, 255, 255)));
}

TEST_F(RendererTest, TheUnscaledStageReportsTheViewInPixels)
{
    // The event comes only from a new view size while the stage is unscaled. Changing the scale
    // mode sends none, nor does a new view size while the stage is fitted, since its size stays
    // 768 x 1024.
    int resizes = 0;
    stage().addEventListener(platform::events::Event::RESIZE, [&] { ++resizes; });
    stage().setViewSize({1080, 1920});
    EXPECT_EQ(stage().stageSize(), QSizeF(768, 1024));
    EXPECT_EQ(resizes, 0);
    stage().setScaleMode(ScaleMode::NoScale);
    EXPECT_EQ(stage().stageSize(), QSizeF(1080, 1920));
    EXPECT_EQ(platform::render::viewTransform(stage()), QTransform());
    EXPECT_EQ(resizes, 0);
    stage().setViewSize({1920, 1080});  // the device turned
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(stage().stageWidth(), 1920);
    stage().setScaleMode(ScaleMode::Fit);
    stage().setViewSize({1080, 1920});
    EXPECT_EQ(resizes, 1);
    // Fitted: as wide as the view, centred in its height.
    const QTransform fit = platform::render::viewTransform(stage());
    EXPECT_DOUBLE_EQ(fit.m11(), 1080.0 / 768);
    // 1080 / 768 is 1.40625, so the stage becomes 1440 high and 480 of the view's 1920 are left,
    // 240 of them above it.
    EXPECT_DOUBLE_EQ(fit.dy(), (1920 - 1024 * 1080.0 / 768) / 2);
    EXPECT_TRUE(stage().softKeyboardRect().isEmpty());
}

TEST_F(RendererTest, WhatLiesOutsideTheViewIsNotDrawnUntilItComesIn)
{
    // Both ways out of view are covered: a square below the 1024 high stage, and a container off
    // to the right whose child must be skipped with it.
    Ref<Container> list = make<Container>();
    Ref<CountedSquare> shown = make<CountedSquare>(10);
    Ref<CountedSquare> below = make<CountedSquare>(10);
    below->setY(1500);
    Ref<Container> far = make<Container>();
    far->setX(2000);
    Ref<CountedSquare> inFar = make<CountedSquare>(0);
    far->addChild(inFar);
    list->addChild(shown);
    list->addChild(below);
    list->addChild(far);
    stage().addChild(list);
    Renderer::renderToImage(stage());
    EXPECT_EQ(shown->draws, 1);
    EXPECT_EQ(below->draws, 0);
    EXPECT_EQ(inFar->draws, 0);

    // Scrolled and moved in: drawn where they now stand.
    list->setY(-1450);
    far->setX(100);
    inFar->setY(1600);
    const QImage image = Renderer::renderToImage(stage());
    EXPECT_EQ(shown->draws, 1);
    EXPECT_EQ(below->draws, 1);
    EXPECT_EQ(inFar->draws, 1);
    EXPECT_TRUE(near(image.pixel(30, 70), QColor(0, 0xAA, 0)));
    EXPECT_TRUE(near(image.pixel(120, 170), QColor(0, 0xAA, 0)));
}

// A hairline has no height and a line's antialiased edge reaches past the
// bounds: both are still drawn at the edge of the view.
TEST_F(RendererTest, HairlinesAndEdgesAtTheViewsBorderAreDrawn)
{
    stage().setColor(0xFFFFFF);
    Ref<Shape> divider = make<Shape>();
    divider->graphics().lineStyle(0, 0x000000);
    divider->graphics().moveTo(10, 100);
    divider->graphics().lineTo(300, 100);
    stage().addChild(divider);
    // The square ends at y = 0.4 and covers only that part of the first pixel row, giving about
    // 255 x 0.6 = 153. Culling by whole pixels would lose it.
    Ref<Shape> edge = square(0x000000, 0, -39.6, 40);
    stage().addChild(edge);
    const QImage image = Renderer::renderToImage(stage());
    EXPECT_LT(qRed(image.pixel(150, 100)), 200);
    EXPECT_LT(qRed(image.pixel(20, 0)), 200);
}

// Pictures under the window's scale are drawn from copies scaled once, text
// one to one on whole pixels, and what lies below the window is skipped: the
// page looks as it did when every picture was smoothed each frame and every
// row drawn (the reference was drawn so), but for edges moved by less than a
// pixel.
TEST_F(RendererTest, AListPageInAPhoneWindowLooksAsWhenEverythingWasDrawnAndSmoothedEachFrame)
{
    const QImage before(QStringLiteral(POST_TEST_DATA "/render/list-page.png"));
    ASSERT_EQ(before.size(), QSize(1080, 1440));
    listpage::build(stage());
    listpage::draw(stage());  // the copies are made once the scale has held for a frame
    listpage::draw(stage());
    // Both images are brought to one format, so that the comparison is between like pixels.
    const QImage now = listpage::draw(stage()).convertToFormat(before.format());
    qint64 total = 0;
    qint64 far = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) {
            const QRgb a = now.pixel(x, y), b = before.pixel(x, y);
            // A pixel counts by its worst channel. The sum catches a slight change all over the
            // page, while the count of differences above 48 catches a strong one in a small place:
            // 1.5 % of the window is about 23,300 pixels.
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            total += d;
            far += d > 48;
        }
    const double pixels = double(now.width()) * now.height();
    EXPECT_LT(total / pixels, 2.0);  // of 255, on average
    EXPECT_LT(far / pixels, 0.015);
}

TEST_F(RendererTest, APictureUnderASteadyScaleIsScaledOnceAndANewPictureShowsAtOnce)
{
    using platform::graphics::ScaledCopies;
    QImage red(40, 40, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    QImage blue = red.copy();
    blue.fill(QColor(0, 0, 255));
    Ref<Bitmap> still = make<Bitmap>(red);
    still->setX(10);
    still->setY(10);
    stage().addChild(still);
    Ref<Bitmap> tweened = make<Bitmap>(blue);
    tweened->setX(200);
    stage().addChild(tweened);

    // Over three frames the red picture stays at 40 x 1.5 = 60 device pixels and earns a copy. The
    // blue one is 66, 72 and then 78 wide, so no size lasts beyond one frame.
    for (double scale : {1.1, 1.2, 1.3}) {
        tweened->setScaleX(scale);
        Renderer::renderToImage(stage(), 1.5);
    }
    EXPECT_NE(ScaledCopies::find(red, QSize(60, 60)), nullptr);
    EXPECT_EQ(ScaledCopies::find(blue, QSize(78, 60)), nullptr);  // drawn smoothed at each new size

    // At 1.5 the red square runs from device pixel 15 to 75, hence red at 74 and background at 76:
    // the copy must land exactly where the picture would.
    QImage image = Renderer::renderToImage(stage(), 1.5);
    EXPECT_TRUE(near(image.pixel(16, 16), QColor(255, 0, 0)));
    EXPECT_TRUE(near(image.pixel(74, 74), QColor(255, 0, 0)));
    EXPECT_TRUE(near(image.pixel(76, 76), QColor(255, 255, 255)));
    // The size on screen stays the same, so a lookup by size alone would go on showing the red
    // copy.
    still->setImage(blue);
    image = Renderer::renderToImage(stage(), 1.5);
    EXPECT_TRUE(near(image.pixel(40, 40), QColor(0, 0, 255)));
}

TEST_F(RendererTest, ALineDrawnOnAfterAFrameIsDrawnWhole)
{
    Ref<Shape> line = make<Shape>();
    line->graphics().lineStyle(4, 0x000000);
    line->graphics().moveTo(10, 50);
    line->graphics().lineTo(100, 50);
    stage().addChild(line);
    // This frame has to come before the line is extended, so that anything kept from drawing the
    // shorter path would be out of date. The second frame must show the old part at x = 50 as well
    // as the new one at x = 150.
    Renderer::renderToImage(stage());
    line->graphics().lineTo(200, 50);
    const QImage image = Renderer::renderToImage(stage());
    EXPECT_TRUE(near(image.pixel(50, 50), QColor(0, 0, 0)));
    EXPECT_TRUE(near(image.pixel(150, 50), QColor(0, 0, 0)));
}
