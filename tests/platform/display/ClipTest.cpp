/*
 * Checks how a clip's playhead moves and what follows from it: labels, stopping and looping, frame
 * scripts, which children are present and what poses they take. Frames count from 1. The tests
 * start from a clip of ten frames and either jump with gotoAndStop, which takes effect at once, or
 * advance a playing clip with stepFrames, one frame for each step.
 */
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "support/ManualRuntime.h"

#include <vector>

using namespace platform::display;
using platform::events::Event;

namespace {

// Ten frames with the labels "in" (1), "idle" (4) and "out" (8).
Ref<Clip> tenFrames()
{
    Ref<Clip> c = make<Clip>();
    c->setTotalFrames(10);
    // The labels go in out of frame order, so a test that reads them back in order proves that the
    // clip sorts them.
    c->addFrameLabel("out", 8);
    c->addFrameLabel("in", 1);
    c->addFrameLabel("idle", 4);
    return c;
}

}  // namespace

using ClipTest = ManualRuntimeTest;

TEST_F(ClipTest, LabelsAreInTimelineOrderAndGoingToALabelShowsItsFrame)
{
    Ref<Clip> c = tenFrames();
    ASSERT_EQ(c->currentLabels().size(), 3u);
    EXPECT_EQ(c->currentLabels()[0].name, "in");
    EXPECT_EQ(c->currentLabels()[1].name, "idle");
    EXPECT_EQ(c->currentLabels()[2].frame, 8);
    EXPECT_TRUE(c->gotoAndStop("idle"));
    EXPECT_EQ(c->currentFrame(), 4);
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(c->currentFrameLabel(), "idle");
    // Frame 6 bears no label of its own: currentLabel gives the nearest one before it, idle at 4,
    // while currentFrameLabel stays empty.
    c->gotoAndStop(6);
    EXPECT_EQ(c->currentLabel(), "idle");
    EXPECT_EQ(c->currentFrameLabel(), "");
    // An unknown label gives false and leaves the playhead where it was.
    EXPECT_FALSE(c->gotoAndStop("nowhere"));
    EXPECT_EQ(c->currentFrame(), 6);
}

TEST_F(ClipTest, AFramePastTheEndShowsTheLastFrame)
{
    Ref<Clip> c = tenFrames();
    c->gotoAndStop(99);
    EXPECT_EQ(c->currentFrame(), 10);
    EXPECT_EQ(c->totalFrames(), 10);
    c->gotoAndStop(-3);
    EXPECT_EQ(c->currentFrame(), 1);
}

TEST_F(ClipTest, APlayingClipReachesItsLastFrameAfterNineTicksAndReportsIt)
{
    Ref<Clip> c = tenFrames();
    c->gotoAndStop(1);
    int reportedAt = -1;
    Clip* clip = c.get();
    // Stopping here keeps the playhead from looping back to 1, so the three further steps at the
    // end change nothing. The clip is captured as a raw pointer, as a copied Ref inside a script
    // the clip holds would keep the clip alive.
    c->setFrameScript(10, [&, clip](Clip* self) {
        EXPECT_EQ(self, clip);
        self->stop();
        reportedAt = static_cast<int>(clock().frameCount());
        self->dispatchEvent(Event("imFinished"));
    });
    bool finished = false;
    c->addEventListener("imFinished", [&] { finished = true; });
    c->play();
    // From frame 1, eight steps reach frame 9; the ninth reaches 10 and runs the script within
    // that same step, so the event has been heard when stepFrames returns.
    stepFrames(8);
    EXPECT_EQ(c->currentFrame(), 9);
    EXPECT_FALSE(finished);
    stepFrames(1);
    EXPECT_EQ(c->currentFrame(), 10);
    EXPECT_TRUE(finished);
    EXPECT_EQ(reportedAt, 9);
    stepFrames(3);
    EXPECT_EQ(c->currentFrame(), 10);
}

TEST_F(ClipTest, APlayingClipLoopsAndPlaysOffTheDisplay)
{
    Ref<Clip> c = tenFrames();
    EXPECT_TRUE(c->isPlaying());  // a new clip plays
    EXPECT_EQ(c->stage(), nullptr);
    stepFrames(9);
    EXPECT_EQ(c->currentFrame(), 10);
    stepFrames(1);
    EXPECT_EQ(c->currentFrame(), 1);
}

TEST_F(ClipTest, NextAndPreviousStopAtTheEnds)
{
    Ref<Clip> c = tenFrames();
    // nextFrame moves and also stops, so the clip, which was playing since it was made, is at rest
    // afterwards. Below, the second prevFrame finds the playhead at 1 already and stays there.
    c->nextFrame();
    EXPECT_EQ(c->currentFrame(), 2);
    EXPECT_FALSE(c->isPlaying());
    c->prevFrame();
    c->prevFrame();
    EXPECT_EQ(c->currentFrame(), 1);
    c->gotoAndStop(10);
    c->nextFrame();
    EXPECT_EQ(c->currentFrame(), 10);
    c->gotoAndPlay("idle");
    EXPECT_TRUE(c->isPlaying());
    stepFrames(1);
    EXPECT_EQ(c->currentFrame(), 5);
}

TEST_F(ClipTest, ChildrenArePresentOnTheirFramesAndKeepTheirPlaceAndIdentity)
{
    Ref<Clip> c = tenFrames();
    c->gotoAndStop(1);
    Ref<Shape> back = make<Shape>();
    Ref<Shape> middle = make<Shape>();
    Ref<Shape> front = make<Shape>();
    // The order of these calls sets the stacking, whatever the frames. Without a range a child is
    // there on frames 1, 4 and 6 alike, while middle is missing on 1, comes in at index 1 and is
    // gone by 6.
    c->place(back);
    c->place(middle, 3, 5);
    c->place(front);
    EXPECT_EQ(c->numChildren(), 2);
    c->gotoAndStop(4);
    ASSERT_EQ(c->numChildren(), 3);
    EXPECT_EQ(c->getChildAt(1), middle.get());
    int removed = 0;
    middle->addEventListener(Event::REMOVED, [&] { ++removed; });
    c->gotoAndStop(6);
    EXPECT_EQ(c->numChildren(), 2);
    EXPECT_EQ(removed, 1);
    c->gotoAndStop(3);
    EXPECT_EQ(c->getChildAt(1), middle.get());  // the same object back
}

// Code may add children of its own among the placed ones; a child that comes
// back goes below the later tracks' children and above the earlier ones'.
TEST_F(ClipTest, APlacedChildComesBackBetweenItsNeighboursAmongChildrenOfCode)
{
    Ref<Clip> c = tenFrames();
    c->gotoAndStop(1);
    Ref<Shape> back = make<Shape>();
    Ref<Shape> middle = make<Shape>();
    Ref<Shape> front = make<Shape>();
    Ref<Shape> ofCode = make<Shape>();
    c->place(back);
    c->place(middle, 1, 2);
    c->place(front);
    c->addChild(ofCode);
    c->addChildAt(make<Shape>(), 0);
    // Leaves the unnamed shape, back, front and ofCode. Moving ofCode to index 2 puts it right
    // above back, and on frame 1 middle returns at index 2, pushing ofCode and front up by one.
    c->gotoAndStop(3);
    EXPECT_EQ(c->getChildIndex(middle.get()), -1);
    c->setChildIndex(ofCode.get(), 2);  // between back and front
    c->gotoAndStop(1);
    EXPECT_EQ(c->getChildIndex(middle.get()), c->getChildIndex(back.get()) + 1);
    EXPECT_LT(c->getChildIndex(middle.get()), c->getChildIndex(front.get()));
    EXPECT_LT(c->getChildIndex(middle.get()), c->getChildIndex(ofCode.get()));
}

TEST_F(ClipTest, KeyframesSetPosesAndTweenBetweenThem)
{
    Ref<Clip> c = tenFrames();
    c->gotoAndStop(1);
    Ref<Shape> s = make<Shape>();
    // A pose lists x, y, the two scales, rotation and alpha. Frame 3 is halfway between the keys
    // at 1 and 5, so x is 50, the scale 1.5 and the rotation 45; after the last key its pose
    // holds, as frame 9 shows.
    c->place(s).key(1, Pose{0, 0, 1, 1, 0, 0}, Tween::Linear).key(5, Pose{100, 40, 2, 2, 90, 1});
    EXPECT_DOUBLE_EQ(s->alpha(), 0);
    c->gotoAndStop(3);
    EXPECT_DOUBLE_EQ(s->x(), 50);
    EXPECT_DOUBLE_EQ(s->y(), 20);
    EXPECT_DOUBLE_EQ(s->scaleX(), 1.5);
    EXPECT_DOUBLE_EQ(s->rotation(), 45);
    EXPECT_DOUBLE_EQ(s->alpha(), 0.5);
    c->gotoAndStop(9);
    EXPECT_DOUBLE_EQ(s->x(), 100);
}

// Parts anchored to the screen's edges by code are faded by their timeline:
// the timeline must not put back what it never animates.
TEST_F(ClipTest, ATimelineRewritesOnlyWhatItsKeyframesAnimate)
{
    Ref<Clip> c = tenFrames();
    c->gotoAndStop(1);
    Ref<Shape> s = make<Shape>();
    // Both keys have y at 120 and differ only in alpha, so the timeline fades the child but leaves
    // the y that code sets afterwards.
    c->place(s, 1, 5).key(1, Pose{0, 120, 1, 1, 0, 0}, Tween::Linear).key(5, Pose{0, 120, 1, 1, 0, 1});
    EXPECT_DOUBLE_EQ(s->y(), 120);
    s->setY(-136);
    c->gotoAndStop(3);
    EXPECT_DOUBLE_EQ(s->y(), -136);
    EXPECT_DOUBLE_EQ(s->alpha(), 0.5);

    // Frame 7 is past the child's range, so it is taken off, and going to frame 2 places it anew.
    c->gotoAndStop(7);
    c->gotoAndStop(2);
    EXPECT_DOUBLE_EQ(s->y(), 120) << "placed again, the child takes its whole pose";
}

TEST_F(ClipTest, PlayheadsMoveBeforeEnterFrameAndScriptsRunAfterIt)
{
    Ref<Clip> c = tenFrames();
    std::vector<QString> order;
    c->addEventListener(Event::ENTER_FRAME, [&] { order.push_back(QString("enter %1").arg(c->currentFrame())); });
    c->addEventListener(Event::EXIT_FRAME, [&] { order.push_back("exit"); });
    c->setFrameScript(2, [&] { order.push_back("script"); });
    // One step takes the clip from 1 to 2, so a listener that reads 2 shows that the playhead had
    // already moved when the event went out.
    stepFrames(1);
    EXPECT_EQ(order, (std::vector<QString>{"enter 2", "script", "exit"}));
}
