/*
 * Fades and clip playback are checked by advancing frames by hand, so alpha and frame numbers can
 * be predicted exactly. A fade adds its step to alpha once per frame and calls back when it
 * reaches the end.
 */
#include "AnimData.h"

#include "platform/display/Shape.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

using platform::display::Clip;
using platform::display::DisplayObject;
using platform::display::make;
using platform::display::Shape;

class AnimDataTest : public ManualRuntimeTest {};

TEST_F(AnimDataTest, FadeInEndsAtOneAndHandsTheObjectToItsCallback)
{
    auto image = make<Shape>();
    image->setAlpha(0);
    DisplayObject* handed = nullptr;
    AnimData::fadeIn(image.get(), [&](DisplayObject* faded) { handed = faded; }, 0.25);
    // Three steps of 0.25 give 0.75, one short of the end, so the callback must still be waiting.
    stepFrames(3);
    EXPECT_DOUBLE_EQ(image->alpha(), 0.75);
    EXPECT_EQ(handed, nullptr);
    stepFrames(1);
    EXPECT_EQ(image->alpha(), 1);
    EXPECT_EQ(handed, image.get());
}

TEST_F(AnimDataTest, ANewFadeDropsTheOldOnesCallback)
{
    auto image = make<Shape>();
    bool outDone = false;
    bool inDone = false;
    AnimData::fadeOut(image.get(), [&] { outDone = true; }, -0.5);
    stepFrames(1);
    EXPECT_DOUBLE_EQ(image->alpha(), 0.5);
    // Two parameters: called with nothing.
    AnimData::fadeIn(image.get(), [&](int, int) { inDone = true; }, 0.25);
    // From 0.5, two steps of 0.25 reach 1; the replaced fade must stay silent although its object
    // did finish a fade.
    stepFrames(2);
    EXPECT_EQ(image->alpha(), 1);
    EXPECT_TRUE(inDone);
    EXPECT_FALSE(outDone);
}

TEST_F(AnimDataTest, FadeOfARemovedObjectNeverCallsBack)
{
    auto image = make<Shape>();
    stage().addChild(image);
    bool done = false;
    AnimData::fadeOut(image.get(), [&] { done = true; });
    stepFrames(2);
    stage().removeChild(image.get());
    // Two frames took alpha from 1 to 0.9, 0.05 each. Forty more would have finished the fade
    // twice over, so an unchanged 0.9 shows that removal stopped it.
    stepFrames(40);
    EXPECT_FALSE(done);
    EXPECT_DOUBLE_EQ(image->alpha(), 0.9);
}

TEST_F(AnimDataTest, RewindStepsBackToTheFirstFrame)
{
    auto clip = make<Clip>();
    clip->setTotalFrames(4);
    clip->gotoAndStop(4);
    AnimData::rewind(clip.get());
    stepFrames(1);
    EXPECT_EQ(clip->currentFrame(), 3);
    AnimData::forward(clip.get());
    // More frames than needed: playback has to stop at frame 4, and the rewind below at frame 1,
    // without wrapping round.
    stepFrames(5);
    EXPECT_EQ(clip->currentFrame(), 4);
    AnimData::rewind(clip.get());
    stepFrames(5);
    EXPECT_EQ(clip->currentFrame(), 1);
}
