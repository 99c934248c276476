/*
 * Covers drawing a single node into a bitmap, and the masks, filters and colour sampling that go
 * with it. The drawNode tests read the bitmap directly, where untouched pixels stay transparent.
 * The others render the stage, because they judge how a result blends with the colour behind it.
 */
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/render/Renderer.h"
#include "platform/render/Snapshot.h"
#include "Squares.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

using namespace platform::display;
using platform::graphics::Bitmap;
using platform::render::drawNode;
using platform::render::MaskLift;

namespace {

// Drops the alpha byte, for checks that concern the colour alone.
quint32 rgbOf(const Bitmap& b, int x, int y)
{
    return b.pixel(x, y) & 0xFFFFFF;
}

}  // namespace

class SnapshotTest : public ManualRuntimeTest {};

TEST_F(SnapshotTest, AContainerAtResolutionTwoIsTwiceTheSize)
{
    // A container of 40 x 20 whose own place and alpha a snapshot leaves out.
    Ref<Clip> box = make<Clip>();
    box->addChild(square(0xFF0000, 0, 0, 20));
    box->addChild(square(0x0000FF, 20, 0, 20));
    box->setX(300);
    box->setAlpha(0.2);
    stage().addChild(box);

    const double resolution = 2;
    Bitmap shot(int(box->width() * resolution), int(box->height() * resolution), true, 0);
    EXPECT_EQ(shot.pixel(0, 0) >> 24, 0u);  // a transparent bitmap starts at alpha 0
    QTransform matrix;
    matrix.scale(resolution, resolution);
    // Qt applies the later call to the points first, so the box is shifted by 20 units and then
    // doubled. The blue half, x = 20 to 40, lands on pixels 0 to 40, and nothing is left to draw
    // at x = 45.
    matrix.translate(-20, 0);  // from the blue half on
    ASSERT_TRUE(drawNode(shot, *box, matrix, {}, true));
    EXPECT_EQ(QSize(shot.width(), shot.height()), QSize(80, 40));
    EXPECT_EQ(shot.pixel(5, 5), 0xFF0000FFu);
    EXPECT_EQ(shot.pixel(38, 38), 0xFF0000FFu);
    EXPECT_EQ(shot.pixel(45, 5) >> 24, 0u);

    // Tinted on the way in: blue turned to green.
    platform::graphics::ColorTransform green;
    // Blue is multiplied away and green raised by 255, so (0, 0, 255) becomes (0, 255, 0) with its
    // alpha unchanged.
    green.blueMultiplier = 0;
    green.greenOffset = 255;
    Bitmap tinted(4, 4, true, 0);
    ASSERT_TRUE(drawNode(tinted, *box, QTransform::fromTranslate(-20, 0), green));
    EXPECT_EQ(tinted.pixel(1, 1), 0xFF00FF00u);
}

TEST_F(SnapshotTest, AMaskCutsASnapshotUntilItIsLifted)
{
    Ref<Clip> box = make<Clip>();
    box->addChild(square(0x00FF00, 0, 0, 20));
    Ref<Shape> mask = square(0, 0, 0, 10);
    box->addChild(mask);
    box->setMask(mask.get());

    Bitmap masked(20, 20, true, 0);
    drawNode(masked, *box);
    EXPECT_EQ(masked.pixel(15, 15) >> 24, 0u);
    {
        // The box has no mask for as long as the lift lives, and gets the same one back when the
        // block ends. The drawing must therefore happen inside the braces.
        MaskLift lift(*box);
        EXPECT_EQ(box->mask(), nullptr);
        Bitmap whole(20, 20, true, 0);
        drawNode(whole, *box);
        EXPECT_EQ(rgbOf(whole, 15, 15), 0x00FF00u);
    }
    EXPECT_EQ(box->mask(), mask.get());
}

TEST_F(SnapshotTest, ASoftMaskKeepsAsMuchAsItsAlpha)
{
    Ref<Clip> box = make<Clip>();
    box->addChild(square(0xFFFFFF, 0, 0, 20));
    Ref<Shape> mask = square(0, 0, 0, 20, 0.5);
    box->addChild(mask);
    box->setMask(mask.get(), MaskMode::Alpha);
    stage().addChild(box);
    stage().setColor(0x000000);
    const QImage drawn = platform::render::Renderer::renderToImage(stage());
    // Half of white over a black stage gives about 128; a hard mask would leave 255.
    EXPECT_NEAR(qRed(drawn.pixel(10, 10)), 128, 3);
}

TEST_F(SnapshotTest, FiltersSpreadBeyondTheDrawing)
{
    Ref<Shape> bar = square(0xFFFFFF, 100, 100, 40);
    stage().setColor(0x000000);
    stage().addChild(bar);
    // Pixel 97 lies 3 outside the bar and is black before the blur. Afterwards light must have
    // spread out to it, and the bar's own edge at 101 must have lost some.
    EXPECT_EQ(qRed(platform::render::Renderer::renderToImage(stage()).pixel(97, 120)), 0);
    bar->setFilters({platform::graphics::BlurFilter{10, 10, 2}});
    const QImage blurred = platform::render::Renderer::renderToImage(stage());
    EXPECT_GT(qRed(blurred.pixel(97, 120)), 20);
    EXPECT_LT(qRed(blurred.pixel(101, 120)), 250);
}

TEST_F(SnapshotTest, AOnePixelRenderSamplesTheColourOfARegion)
{
    stage().setColor(0x336699);
    stage().addChild(square(0xFF8000, 100, 100, 50));
    // The first region lies wholly inside the square, the second wholly on the background, so
    // neither result is a mixture of colours.
    EXPECT_EQ(platform::render::stageColorAt(stage(), QRectF(110, 110, 20, 20)), 0xFF8000u);
    EXPECT_EQ(platform::render::stageColorAt(stage(), QRectF(400, 400, 30, 10)), 0x336699u);
}
