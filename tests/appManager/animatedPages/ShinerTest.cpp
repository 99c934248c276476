/*
 * Checks the ripples that a Shiner layer draws over a touched part. A test places the part under
 * the layer, may press the stage, and calls add(); the ripple then grows and fades by one step for
 * each frame the manual runtime runs. Ripples leave the layer when they have run out or when their
 * part leaves the stage.
 */
#include "appManager/animatedPages/Shiner.h"

#include "LogCapture.h"
#include "appManager/animatedPages/ShineElement.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

using appManager::animatedPages::ShineElement;
using appManager::animatedPages::Shiner;
using platform::display::Clip;
using platform::display::make;
using platform::display::Ref;

namespace {

Ref<Clip> part(double width, double height)
{
    auto clip = make<Clip>();
    clip->graphics().beginFill(0x000000);
    clip->graphics().drawRect(0, 0, width, height);
    clip->graphics().endFill();
    return clip;
}

} // namespace

class ShinerTest : public ManualRuntimeTest {
protected:
    Ref<Shiner> layer = make<Shiner>();

    // The layer goes in first and the tests put parts at index 0, so the layer stays on top of
    // them.
    void SetUp() override { stage().addChild(layer); }

    // A press at the point, as the tap that asks for the ripple.
    void touch(QPointF at) { stage().pointerDown(at); }
};

TEST_F(ShinerTest, RippleGrowsOverTwentyUpdatesThenGoes)
{
    auto button = part(200, 100);
    stage().addChildAt(button, 0);
    // The press comes before add(), which takes the ripple's centre from it: (40, 30).
    touch({40, 30});
    LogCapture log;
    layer->add(button.get());

    ASSERT_EQ(layer->ripples().size(), 1u);
    // This reference keeps the element alive after the layer has let it go, so its last radius and
    // alpha can still be read.
    const Ref<ShineElement> ripple = layer->ripples().front();
    EXPECT_DOUBLE_EQ(ripple->radiusStep(), 10);
    EXPECT_DOUBLE_EQ(ripple->radius(), 15);
    const auto& figure = ripple->drawing().graphics().figures().front();
    EXPECT_EQ(figure.brush->color(), QColor::fromRgbF(1, 1, 1, 0.5));
    EXPECT_EQ(figure.path.boundingRect().center(), QPointF(40, 30));

    // From 15, eighteen steps of 10 give 195; the nineteenth gives 205 and ends the ripple.
    stepFrames(18);
    EXPECT_EQ(layer->ripples().size(), 1u);
    EXPECT_DOUBLE_EQ(ripple->radius(), 195);
    stepFrames(1);
    EXPECT_TRUE(layer->ripples().empty());
    EXPECT_DOUBLE_EQ(ripple->radius(), 205);
    EXPECT_LT(ripple->drawing().alpha(), 0);
    EXPECT_EQ(ripple->parent(), nullptr);
    EXPECT_TRUE(log.contains("***Remove shine"));
}

TEST_F(ShinerTest, OnlyPartsUpToFiveHundredOnASideShowOne)
{
    auto huge = part(600, 600);
    auto wide = part(600, 400);
    stage().addChildAt(huge, 0);
    stage().addChildAt(wide, 0);
    // Both sides are over 500 here; the 600 x 400 part passes because one side is within it.
    layer->add(huge.get());
    EXPECT_TRUE(layer->ripples().empty());
    layer->add(wide.get());
    EXPECT_EQ(layer->ripples().size(), 1u);
}

TEST_F(ShinerTest, RippleEndsWithItsPartAndNeverStartsOffTheDisplay)
{
    auto button = part(100, 100);
    layer->add(button.get());
    EXPECT_TRUE(layer->ripples().empty());

    stage().addChildAt(button, 0);
    // Two calls for one part give two ripples, and both go when the part is removed.
    layer->add(button.get());
    layer->add(button.get());
    EXPECT_EQ(layer->ripples().size(), 2u);
    stage().removeChild(button.get());
    EXPECT_TRUE(layer->ripples().empty());
    EXPECT_TRUE(layer->numChildren() == 0);
}

TEST_F(ShinerTest, RippleFollowsAMovingPartButKeepsItsCentre)
{
    auto button = part(100, 100);
    stage().addChildAt(button, 0);
    touch({50, 50});
    layer->add(button.get());
    button->setX(300);
    stepFrames(1);
    // The mask moves 300 px with the part while the circle stays at the pressed point, which now
    // lies outside the mask.
    const ShineElement& ripple = *layer->ripples().front();
    const QRectF clipArea = ripple.drawing().mask()->getBounds(&stage());
    EXPECT_EQ(clipArea, QRectF(300, 0, 100, 100));
    EXPECT_EQ(ripple.drawing().graphics().figures().front().path.boundingRect().center(), QPointF(50, 50));
}

TEST_F(ShinerTest, TheLayerNeverTakesATouch)
{
    auto button = part(100, 100);
    stage().addChildAt(button, 0);
    layer->add(button.get());
    EXPECT_EQ(stage().touchTargetAt({50, 50}), button.get());
}
