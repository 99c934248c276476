#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/display/Tweener.h"
#include "support/ManualRuntime.h"

#include <QStringList>

using platform::display::Clip;
using platform::display::make;
using platform::display::Shape;
using platform::display::TweenEasing;
using platform::display::Tweener;
using platform::display::TweenProperty;

namespace {

class TweenerTest : public ManualRuntimeTest, public ::testing::WithParamInterface<double> {
protected:
    // Runs frames at the clock's rate until `ms` have gone by.
    void runFor(qint64 ms)
    {
        const qint64 end = clock().elapsed() + ms;
        while (clock().elapsed() < end)
            clock().runFrames(1);
    }
};

} // namespace

// The motion is counted in time: at any frame rate it is halfway at half the
// time and ends on the target at the whole time, with its callback once.
TEST_P(TweenerTest, ReachesTheTargetInTheSameTimeAtAnyFrameRate)
{
    clock().setFrameRate(GetParam());
    const auto shape = make<Shape>();
    shape->setX(100);
    int ended = 0;
    Tweener::to(*shape, TweenProperty::X, 300, 1.0, [&] { ++ended; });
    runFor(500);
    EXPECT_NEAR(shape->x(), 200, 200.0 * (1000.0 / GetParam()) / 1000 + 1e-9);
    EXPECT_TRUE(Tweener::isRunning(*shape, TweenProperty::X));
    runFor(500);
    EXPECT_EQ(shape->x(), 300);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Tweener::isRunning(*shape, TweenProperty::X));
    runFor(500);
    EXPECT_EQ(ended, 1);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TweenerTest, ::testing::Values(24.0, 30.0, 60.0));

using TweenerRulesTest = ManualRuntimeTest;

// One tween per object and property: a new one takes over from where the old
// one stood and the old one's callback never runs; other properties go on.
TEST_F(TweenerRulesTest, ANewTweenOfTheSamePropertyReplacesTheRunningOne)
{
    clock().setFrameRate(60);
    const auto shape = make<Shape>();
    QStringList ended;
    Tweener::to(*shape, TweenProperty::Alpha, 0, 1.0, [&] { ended << "first"; });
    Tweener::to(*shape, TweenProperty::Y, 60, 0.5, [&] { ended << "y"; });
    clock().runFrames(30);
    const double halfway = shape->alpha();
    EXPECT_NEAR(halfway, 0.5, 0.02);
    Tweener::to(*shape, TweenProperty::Alpha, 1, 0.5, [&] { ended << "second"; });
    clock().runFrames(15);
    EXPECT_NEAR(shape->alpha(), halfway + (1 - halfway) / 2, 0.02);
    clock().runFrames(30);
    EXPECT_EQ(shape->alpha(), 1);
    EXPECT_EQ(shape->y(), 60);
    EXPECT_EQ(ended, QStringList({"y", "second"}));
}

// A clip's frame number moves through the whole frames; a zero duration
// lands at once; a cancelled tween stays where it stood, silently.
TEST_F(TweenerRulesTest, FrameNumbersZeroDurationsAndCancelling)
{
    clock().setFrameRate(30);
    const auto clip = make<Clip>();
    clip->setTotalFrames(60);
    clip->gotoAndStop(1);
    Tweener::to(*clip, TweenProperty::Frame, 30, 0.75);
    clock().runFrames(12);
    EXPECT_GT(clip->currentFrame(), 1);
    EXPECT_LT(clip->currentFrame(), 30);
    clock().runFrames(12);
    EXPECT_EQ(clip->currentFrame(), 30);

    bool now = false;
    Tweener::to(*clip, TweenProperty::Frame, 60, 0, [&] { now = true; });
    EXPECT_TRUE(now);
    EXPECT_EQ(clip->currentFrame(), 60);

    bool called = false;
    Tweener::to(*clip, TweenProperty::ScaleX, 3, 1.0, [&] { called = true; });
    clock().runFrames(15);
    const double stood = clip->scaleX();
    Tweener::cancel(*clip, TweenProperty::ScaleX);
    clock().runFrames(30);
    EXPECT_EQ(clip->scaleX(), stood);
    EXPECT_FALSE(called);
}

// A deleted object takes its tween with it; an end callback may start the
// next tween of the same property.
TEST_F(TweenerRulesTest, DeletedObjectsAreDroppedAndCallbacksMayChainTweens)
{
    clock().setFrameRate(60);
    {
        const auto gone = make<Shape>();
        Tweener::to(*gone, TweenProperty::X, 100, 1.0, [] { FAIL() << "a deleted object's tween ended"; });
    }
    const auto shape = make<Shape>();
    double atEnd = -1;
    Tweener::to(*shape, TweenProperty::X, 10, 0.25, [&] {
        atEnd = shape->x();
        Tweener::to(*shape, TweenProperty::X, 0, 0.25);
    });
    clock().runFrames(16);
    EXPECT_EQ(atEnd, 10);
    EXPECT_TRUE(Tweener::isRunning(*shape, TweenProperty::X));
    clock().runFrames(60);
    EXPECT_EQ(shape->x(), 0);
    EXPECT_FALSE(Tweener::isRunning(*shape, TweenProperty::X));
}

TEST(TweenerEasing, CurvesStartAtZeroEndAtOneAndBendAsNamed)
{
    for (const TweenEasing easing : {TweenEasing::Linear, TweenEasing::EaseIn, TweenEasing::EaseOut, TweenEasing::EaseInOut}) {
        EXPECT_DOUBLE_EQ(Tweener::ease(easing, 0), 0);
        EXPECT_DOUBLE_EQ(Tweener::ease(easing, 1), 1);
    }
    EXPECT_DOUBLE_EQ(Tweener::ease(TweenEasing::Linear, 0.25), 0.25);
    EXPECT_LT(Tweener::ease(TweenEasing::EaseIn, 0.25), 0.25);
    EXPECT_GT(Tweener::ease(TweenEasing::EaseOut, 0.25), 0.25);
    EXPECT_DOUBLE_EQ(Tweener::ease(TweenEasing::EaseInOut, 0.5), 0.5);
}
