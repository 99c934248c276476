/*
 * Checks how Anim_Frame_Controller moves the current frame of a clip, with stepFrames supplying
 * the ticks. gotoFrame heads for a target, either one frame per tick or eased, as the third
 * constructor argument says, while play and revet loop forwards and backwards. Frames count from
 * 1.
 */
#include "animation/Anim_Frame_Controller.h"

#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

using animation::Anim_Frame_Controller;
using platform::display::Clip;
using platform::display::make;
using platform::display::Ref;

namespace {

Ref<Clip> clipOf(int frames)
{
    auto clip = make<Clip>();
    clip->setTotalFrames(frames);
    return clip;
}

} // namespace

class Anim_Frame_ControllerTest : public ManualRuntimeTest {};

TEST_F(Anim_Frame_ControllerTest, StartsAtALabelOrAFrame)
{
    auto labelled = clipOf(10);
    labelled->addFrameLabel("off", 1);
    labelled->addFrameLabel("on", 6);
    // On this clip the start value 1 leads to frame 6, where the label "on" sits, and not to frame
    // 1.
    Anim_Frame_Controller tick(labelled.get(), 1, false);
    EXPECT_EQ(labelled->currentFrame(), 6);
    EXPECT_FALSE(labelled->isPlaying());

    auto plain = clipOf(10);
    // A start beyond the clip is held at its last frame, 10.
    Anim_Frame_Controller caption(plain.get(), 40, false);
    EXPECT_EQ(plain->currentFrame(), 10);
}

TEST_F(Anim_Frame_ControllerTest, SteppedMovesOneFramePerTickAndClampsTheTarget)
{
    auto clip = clipOf(10);
    Anim_Frame_Controller controller(clip.get(), 1, false);
    // The target 99 is cut to 10. Three ticks lead from 1 to 4, and the spare ticks after frame 10
    // change nothing.
    controller.gotoFrame(99);
    stepFrames(3);
    EXPECT_EQ(clip->currentFrame(), 4);
    stepFrames(20);
    EXPECT_EQ(clip->currentFrame(), 10);
    controller.gotoFrame(0);
    stepFrames(20);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(Anim_Frame_ControllerTest, EasedApproachesByAFifthOfTheWay)
{
    auto clip = clipOf(20);
    Anim_Frame_Controller controller(clip.get(), 1, true);
    controller.gotoFrame(11);
    stepFrames(1);
    EXPECT_EQ(clip->currentFrame(), 3);  // 1 + 10 / 5
    // The shown frame is rounded to the nearest one; cutting 4.6 down would show 4.
    stepFrames(1);
    EXPECT_EQ(clip->currentFrame(), 5);  // 3 + 8 / 5 = 4.6
}

TEST_F(Anim_Frame_ControllerTest, LoopsSkipTheirEndFrame)
{
    auto clip = clipOf(10);
    Anim_Frame_Controller controller(clip.get(), 1, false);
    controller.play();
    std::vector<int> shown;
    for (int i = 0; i < 10; ++i) {
        stepFrames(1);
        shown.push_back(clip->currentFrame());
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 1, 2}));

    // Starting from frame 2, the loop goes straight to 10: backwards, frame 1 is the end that is
    // skipped.
    controller.revet();
    shown.clear();
    for (int i = 0; i < 3; ++i) {
        stepFrames(1);
        shown.push_back(clip->currentFrame());
    }
    EXPECT_EQ(shown, (std::vector<int>{10, 9, 8}));
}

TEST_F(Anim_Frame_ControllerTest, StopsForGoodWhenItsClipLeaves)
{
    auto clip = clipOf(10);
    stage().addChild(clip);
    Anim_Frame_Controller controller(clip.get(), 1, false);
    controller.gotoFrame(10);
    stepFrames(1);
    // The clip is back before another tick runs, yet it stays at 2. The removal itself ends the
    // movement, and returning to the stage does not resume it.
    stage().removeChild(clip.get());
    stage().addChild(clip);
    stepFrames(5);
    EXPECT_EQ(clip->currentFrame(), 2);
}
