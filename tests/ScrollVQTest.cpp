/*
 * Checks how ScrollVQ moves its content: set up, opening nudge, drag lock, fling, paging, wheel,
 * range and release. Input is simulated through the stage, with moveThrough() giving pointer
 * samples, advance() passing time and frames() running the steps in which the content coasts,
 * springs back or settles. A scroller sets itself up once its content is on the stage, taking
 * frame rate and scale at that moment, so whatever influences these has to be set beforehand.
 * Several options are static and shared by all scrollers. Cases that loop remove the content after
 * each round to get rid of the old scroller.
 */
#include "ScrollVQFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A mask at the origin. Over content 3000 px tall it leaves a scroll range of 3000 - 1024 = 1976
// px.
const QRectF page(0, 0, 768, 1024);

} // namespace

// The values at 30 frames per second are the base. Steps and thresholds scale by 30 / fps, so the
// wheel's 8 becomes 4 at 60, while the divisor scales the other way, from 10 to 20. The friction
// factors are powers: mu is 0.94^(30 / fps), which gives 0.96954 at 60, but mu2 is 0.4^(fps / 30),
// which gives 0.16. The unsigned speed is cut off, 12.5 to 12.
TEST_F(ScrollVQTest, ScalesItsConstantsOnceByTheFrameRateAtItsFirstSetUp)
{
    const struct {
        double fps;
        double mu, slowDownToStopMu, mu2, divisor, minAvailableScroll;
        unsigned minSpeedToUnlock;
        double wheel, fadeIn, fadeOut, minScrollToLock;
    } cases[] = {
        {60, 0.96954, 0.89443, 0.16, 20, 10, 5, 4, 0.125, 0.05, 10},
        {30, 0.94, 0.8, 0.4, 10, 20, 10, 8, 0.25, 0.1, 20},
        {24, 0.92557, 0.75659, 0.48045, 8, 25, 12, 10, 0.3125, 0.125, 25},
    };
    for (const auto& c : cases) {
        stage().setFrameRate(c.fps);
        // This threshold is static, so 99 stands for whatever an earlier scroller left there. Set
        // up must replace it from the base value; scaling the present value would add up from
        // scroller to scroller.
        ScrollVQ::minScrollToLock = 99;
        const auto content = box(768, 3000);
        auto* scroller = new ScrollVQ(content.get(), page);
        // Not on the stage yet: nothing is scaled.
        EXPECT_EQ(scroller->minSpeedToUnlock, 0u);
        EXPECT_DOUBLE_EQ(scroller->mu, 0.94);
        // Joining the stage triggers the set up, since the frame rate is known from there on.
        holder->addChild(content);
        EXPECT_NEAR(scroller->mu, c.mu, 5e-6) << c.fps;
        EXPECT_NEAR(scroller->slowDownToStopMu, c.slowDownToStopMu, 5e-6) << c.fps;
        EXPECT_NEAR(scroller->mu2, c.mu2, 5e-6) << c.fps;
        EXPECT_DOUBLE_EQ(scroller->floatBackSpeed_free, c.divisor) << c.fps;
        EXPECT_DOUBLE_EQ(scroller->minAvailableScroll, c.minAvailableScroll) << c.fps;
        EXPECT_EQ(scroller->minSpeedToUnlock, c.minSpeedToUnlock) << c.fps;
        EXPECT_DOUBLE_EQ(scroller->mouseWheelSpeed, c.wheel) << c.fps;
        EXPECT_DOUBLE_EQ(scroller->fadeInSpeed, c.fadeIn) << c.fps;
        EXPECT_DOUBLE_EQ(scroller->fadeOutSpeed, c.fadeOut) << c.fps;
        EXPECT_DOUBLE_EQ(ScrollVQ::minScrollToLock, c.minScrollToLock) << c.fps;
        // minV is the one constant listed here that keeps its value at every frame rate.
        EXPECT_DOUBLE_EQ(scroller->minV, 4);
        holder->removeChild(content.get());
    }
}

// The first position fits a speed of 100 slowed once by mu: 100 × 0.94 = 94. The next step fits 94
// × 0.94 × 0.4 = 35.344 less a pull back of 94 / 10 = 9.4, which makes 25.944 and a position of
// 119.944.
TEST_F(ScrollVQTest, OpeningNudgeOvershootsAndSpringsBack)
{
    ScrollVQ::ScrollEffect = true;
    const auto content = box(768, 3000, holder.get());
    new ScrollVQ(content.get(), page, std::nullopt, true);
    EXPECT_TRUE(logged("This is the new scroller. activeEffect : true"));
    EXPECT_NEAR(content->y(), 94, 1e-9);
    frames(1);
    EXPECT_NEAR(content->y(), 119.944, 1e-9);
    double highest = content->y();
    // Records the peak over three seconds' worth of frames, so that both the height of the
    // overshoot and the return to rest are checked.
    for (int i = 0; i < 90; ++i) {
        frames(1);
        highest = std::max(highest, content->y());
    }
    EXPECT_LT(highest, 125);
    EXPECT_NEAR(content->y(), 0, 0.5);
}

// Without a force value both the static switch and the scroller's own flag must be on. A force of
// true nudges even with both off, while false does not hold back a nudge the two flags allow.
// Content of 1000 px is shorter than the mask and stays put.
TEST_F(ScrollVQTest, OnlyTallContentOfAScrollerThatAcceptsItGetsTheNudge)
{
    const struct {
        bool scrollEffect;
        bool activeEffect;
        std::optional<bool> force;
        double height;
        double y;
    } cases[] = {
        {true, false, std::nullopt, 3000, 0},
        {false, true, std::nullopt, 3000, 0},
        {false, false, true, 3000, 94},
        {true, true, false, 3000, 94},
        {true, true, std::nullopt, 1000, 0},
    };
    for (const auto& c : cases) {
        ScrollVQ::ScrollEffect = c.scrollEffect;
        const auto content = box(768, c.height, holder.get());
        new ScrollVQ(content.get(), page, std::nullopt, true, false, c.activeEffect, false, false, 0, c.force);
        EXPECT_NEAR(content->y(), c.y, 1e-9) << c.scrollEffect << c.activeEffect << c.height;
        holder->removeChild(content.get());
    }
}

TEST_F(ScrollVQTest, AScrollerWithoutContentIsALayoutFault)
{
    // The exception is a QString, so a handler for std::exception would not catch it.
    EXPECT_THROW(new ScrollVQ(nullptr, page), QString);
}

// The content exceeds the page on both axes, yet its size alone does not allow scrolling: an axis
// needs a target area or its free flag. Drag and wheel must both leave it alone.
TEST_F(ScrollVQTest, WithoutATargetAreaAnAxisThatIsNotFreeNeverMoves)
{
    const auto content = box(2000, 3000, holder.get());
    auto* scroller = new ScrollVQ(content.get(), page);
    stage().pointerDown({300, 800});
    moveThrough({{250, 700}, {200, 600}, {150, 500}, {100, 400}});
    stage().pointerUp({100, 400});
    stage().wheel({300, 500}, -3);
    frames(10);
    EXPECT_EQ(content->x(), 0);
    EXPECT_EQ(content->y(), 0);
    EXPECT_FALSE(scroller->dragging());
}

// The threshold is 20 px. At the move to 470 the measured distance is 500 - 490 = 10, and at the
// move to 450 it is 500 - 470 = 30, which takes the lock without moving the content. Afterwards
// 450 to 400 gives -50.
TEST_F(ScrollVQTest, TheContentFollowsTheFingerOnlyAfterTheDragLock)
{
    const auto content = box(768, 3000, holder.get());
    auto* scroller = new ScrollVQ(content.get(), page, std::nullopt, true);
    stage().pointerDown({100, 500});
    // Each sample measures from the press to the previous sample.
    moveThrough({{100, 490}, {100, 470}});
    EXPECT_EQ(content->y(), 0);
    EXPECT_FALSE(scroller->holdsDragLock());
    moveThrough({{100, 450}});
    EXPECT_EQ(content->y(), 0);
    EXPECT_TRUE(scroller->holdsDragLock());
    // From here one to one, the 50 px before the lock not made up.
    moveThrough({{100, 440}, {100, 400}});
    EXPECT_DOUBLE_EQ(content->y(), -50);
    // Frames with a resting finger must not add movement, or the content would drift away under
    // it.
    frames(3);
    EXPECT_DOUBLE_EQ(content->y(), -50);
    moveThrough({{100, 410}});
    EXPECT_DOUBLE_EQ(content->y(), -40);
    stage().pointerUp({100, 410});
    EXPECT_FALSE(scroller->dragging());
}

// The samples reach 20 px at the most, first downwards with 519 and finally 480. Exactly 20 does
// not pass the threshold, and the two frames make sure that this last position has been measured
// too.
TEST_F(ScrollVQTest, ADragThatNeverPassesTheThresholdMovesNothing)
{
    const auto content = box(768, 3000, holder.get());
    auto* scroller = new ScrollVQ(content.get(), page, std::nullopt, true);
    stage().pointerDown({100, 500});
    moveThrough({{100, 490}, {100, 481}, {100, 519}, {100, 500}, {100, 480}});
    frames(2);
    stage().pointerUp({100, 480});
    frames(5);
    EXPECT_EQ(content->y(), 0);
    EXPECT_FALSE(scroller->holdsDragLock());
}

// The move from 440 to 400 is 40 px, and 40 / 2 = 20; with the later scale of 4 it would be 10.
// The lock is taken at 440 on the undivided 30 px, since 30 / 2 = 15 would not pass the threshold
// of 20.
TEST_F(ScrollVQTest, PointerDistancesDivideByTheHorizontalScaleTakenAtSetUp)
{
    holder->setScaleX(2);
    const auto content = box(768, 3000, holder.get());
    new ScrollVQ(content.get(), page, std::nullopt, true);
    holder->setScaleX(4);
    stage().pointerDown({100, 500});
    moveThrough({{100, 490}, {100, 470}, {100, 440}, {100, 400}});
    EXPECT_DOUBLE_EQ(content->y(), -20);
}

// A release sets the speed to its own sample's movement plus a mean over the recent samples. The
// mean divides by whole frames: 70 ms at 30 per second are 2.1 frames, counted as 2.
TEST_F(ScrollVQTest, AFlingAddsTheMeanMovementPerFrameOfTheLast100Ms)
{
    // Moves 10 ms apart at 30 frames per second (two whole frames in 70 ms):
    // waiting samples, the lock sample (-70 from the press) and two of -30.
    const struct {
        qint64 msPerMove;
        double releaseY;
        double velocity;
    } cases[] = {
        {10, 370, -65},        // (0 - 70 - 30 - 30 + 0) / 2
        {10, 360, -10 - 70},   // the last sample's -10 plus (-140 / 2)
        {200, 370, 0},         // slow: only the release's own sample is recent
        {200, 360, -10},       // slow: the last sample's speed remains
    };
    for (const auto& c : cases) {
        const auto content = box(768, 3000, holder.get());
        auto* scroller = new ScrollVQ(content.get(), page, std::nullopt, true);
        stage().pointerDown({100, 500});
        moveThrough({{100, 490}, {100, 480}, {100, 455}, {100, 430}, {100, 400}, {100, 370}}, c.msPerMove);
        // Puts the release one interval after the last move, which brings the quick cases to seven
        // intervals, or 70 ms.
        advance(c.msPerMove);
        stage().pointerUp({100, c.releaseY});
        EXPECT_DOUBLE_EQ(scroller->velocityY(), c.velocity) << c.msPerMove << " " << c.releaseY;
        holder->removeChild(content.get());
    }
}

// The press itself leaves the speed alone, and the sample taken in the next frame sets it to 0.
// Once stopped, the content must also stay where it is after the finger lifts.
TEST_F(ScrollVQTest, APressOnCoastingContentStopsItAtTheFirstSample)
{
    const auto content = box(768, 3000, holder.get());
    auto* scroller = new ScrollVQ(content.get(), page, std::nullopt, true);
    stage().pointerDown({100, 500});
    moveThrough({{100, 490}, {100, 480}, {100, 455}, {100, 430}, {100, 400}, {100, 370}});
    stage().pointerUp({100, 370});
    frames(3);
    // The rest says nothing unless the content is really coasting, so the test ends here if it is
    // not.
    ASSERT_LT(scroller->velocityY(), -40);
    stage().pointerDown({100, 500});
    EXPECT_LT(scroller->velocityY(), -40);
    frames(1);
    EXPECT_EQ(scroller->velocityY(), 0);
    const double stopped = content->y();
    frames(5);
    stage().pointerUp({100, 500});
    frames(5);
    EXPECT_EQ(content->y(), stopped);
}

// Pages are 100 px wide. A tie goes to the page nearer the start, so -150 settles on -100 and -250
// on -200, and a pose beyond the start, such as 30, comes back to 0.
TEST_F(ScrollVQTest, PagingSettlesOnTheNearestPageFromTheParentsOrigin)
{
    const struct {
        double x;
        double page;
    } cases[] = {{-140, -100}, {-160, -200}, {-150, -100}, {-250, -200}, {30, 0}};
    for (const auto& c : cases) {
        const auto content = box(300, 100, holder.get());
        auto* scroller = new ScrollVQ(content.get(), QRectF(0, 0, 100, 100), QRectF(0, 0, 300, 100), false, false,
                                      true, false, false, 100);
        scroller->setAbsolutePose(c.x);
        // Settling approaches the page step by step, which is why many frames and a small
        // tolerance are used.
        frames(300);
        EXPECT_NEAR(content->x(), c.page, 0.05) << c.x;
        holder->removeChild(content.get());
    }
}

// The horizontal axis is neither free nor given a target area, so x stays at -140 instead of
// settling on -100. The free vertical axis keeps its pose as well.
TEST_F(ScrollVQTest, APageWidthOnALockedHorizontalAxisDoesNothing)
{
    const auto content = box(300, 3000, holder.get());
    auto* scroller = new ScrollVQ(content.get(), QRectF(0, 0, 300, 1000), std::nullopt, true, false, true, false,
                                  false, 100);
    scroller->setAbsolutePose(-140, -500);
    frames(60);
    EXPECT_EQ(content->x(), -140);
    EXPECT_DOUBLE_EQ(content->y(), -500);
}

// The mask's bottom edge is at 100 + 500 = 600, and the content's must come to the same place.
// That counts as fully scrolled, so the share is 1, and later frames must not pull the content
// away.
TEST_F(ScrollVQTest, RevertedResetRestsTheContentsFarEdgeOnTheMasksEdge)
{
    // A content drawn upwards from its origin, its bottom edge.
    const auto content = platform::display::make<Clip>();
    content->graphics().beginFill(0);
    content->graphics().drawRect(0, -2000, 768, 2000);
    content->graphics().endFill();
    holder->addChild(content);
    const QRectF mask(0, 100, 768, 500);
    auto* scroller = new ScrollVQ(content.get(), mask, std::nullopt, true, false, true, true);
    scroller->reset();
    EXPECT_DOUBLE_EQ(content->getBounds(holder.get()).bottom(), mask.bottom());
    EXPECT_DOUBLE_EQ(scroller->floatPrecentY(), 1);
    frames(5);
    EXPECT_DOUBLE_EQ(content->getBounds(holder.get()).bottom(), mask.bottom());
}

// The range runs from 0 down to 1024 - 3000 = -1976. A pose of -1976.9 is 0.9 px past the end and
// still counts, while -1977.5 is 1.5 px past it and does not.
TEST_F(ScrollVQTest, IsInRangeToleratesOnePixel)
{
    const auto content = box(768, 3000, holder.get());
    auto* scroller = new ScrollVQ(content.get(), page, QRectF(0, 0, 768, 3000));
    const struct {
        double y;
        bool inRange;
    } cases[] = {{0, true}, {0.9, true}, {1.5, false}, {-1976.9, true}, {-1977.5, false}, {-1000, true}};
    for (const auto& c : cases) {
        scroller->setAbsolutePose(0, c.y);
        EXPECT_EQ(scroller->isInRange(), c.inRange) << c.y;
    }
}

// One wheel event changes the speed by 8, and here only the direction of the delta shows: 2 adds 8
// and -1 takes 8 away. The first point lies over the strip and the outer content, the second over
// the outer content alone.
TEST_F(ScrollVQTest, TheWheelChangesOnlyTheVerticalSpeedOfEveryScrollerUnderThePointer)
{
    const auto outer = box(768, 3000, holder.get());
    const auto strip = box(2000, 200, outer.get());
    strip->setY(100);
    auto* vertical = new ScrollVQ(outer.get(), page, std::nullopt, true);
    auto* sideways = new ScrollVQ(strip.get(), QRectF(0, 100, 768, 200), std::nullopt, false, true);
    stage().wheel({300, 200}, 2);
    EXPECT_DOUBLE_EQ(vertical->velocityY(), 8);
    EXPECT_DOUBLE_EQ(sideways->velocityY(), 8);
    EXPECT_DOUBLE_EQ(sideways->velocityX(), 0);
    stage().wheel({300, 900}, -1);
    EXPECT_DOUBLE_EQ(vertical->velocityY(), 0);
    EXPECT_DOUBLE_EQ(sideways->velocityY(), 8);
    frames(3);
    // The strip has a vertical speed but no free vertical axis, so that speed must not move it.
    EXPECT_EQ(strip->x(), 0);
    EXPECT_EQ(strip->y(), 100);
}

TEST_F(ScrollVQTest, AContentThatLeftTheStageIsNeverScrolledAgainAndItsScrollerIsReleased)
{
    const auto content = box(768, 3000, holder.get());
    // QPointer turns null when its object is destroyed, which lets the test see the release
    // without touching a dead scroller.
    QPointer<ScrollVQ> scroller = new ScrollVQ(content.get(), page, std::nullopt, true);
    holder->removeChild(content.get());
    EXPECT_EQ(content->mask(), nullptr);
    EXPECT_EQ(holder->numChildren(), 0);
    // Back before the scroller is released: it does not set up again, and
    // no event reaches it.
    holder->addChild(content);
    // Removal takes the mask and the parts away at once, but the scroller object itself lives
    // until later frames. The events below are sent within that gap.
    EXPECT_FALSE(scroller.isNull());
    ScrollVQEvent lockNow(ScrollVQEvent::YOU_ARE_SCROLLING_FROM_YOUR_PARENT);
    content->dispatchEvent(lockNow);
    stage().pointerDown({100, 500});
    moveThrough({{100, 480}, {100, 450}, {100, 400}, {100, 300}});
    stage().pointerUp({100, 300});
    frames(3);
    EXPECT_EQ(content->y(), 0);
    EXPECT_EQ(content->mask(), nullptr);
    // The content is the single child, so no bar, mask or catcher has been added again.
    EXPECT_EQ(holder->numChildren(), 1);
    EXPECT_TRUE(scroller.isNull());
    EXPECT_FALSE(logged("**unlocked"));
}

// setPose() counts from the mask's corner, so -300 ends at 50 - 300 = -250, while
// setAbsolutePose() takes the parent's coordinates. The scrolled share is the distance from the
// corner over the overflow: 350 / (3000 - 900).
TEST_F(ScrollVQTest, PositionsAreSetFromTheMasksCornerOrAbsolutely)
{
    const auto content = box(768, 3000, holder.get());
    auto* scroller = new ScrollVQ(content.get(), QRectF(0, 50, 768, 900), std::nullopt, true);
    scroller->setPose(ScrollVQ::keep, -300);
    EXPECT_DOUBLE_EQ(content->y(), -250);
    EXPECT_DOUBLE_EQ(scroller->targetRect().y(), -250);
    scroller->setAbsolutePose(ScrollVQ::keep, -300);
    EXPECT_DOUBLE_EQ(content->y(), -300);
    EXPECT_NEAR(scroller->floatPrecentY(), 350.0 / 2100, 1e-12);
    scroller->setPose(ScrollVQ::keep, -2100);
    // The frame brings the share up to date after setPose(); the test does the same after reset()
    // below.
    frames(1);
    EXPECT_DOUBLE_EQ(content->y(), -2050);
    EXPECT_DOUBLE_EQ(scroller->floatPrecentY(), 1);
    scroller->reset();
    EXPECT_DOUBLE_EQ(content->y(), 50);
    frames(1);
    EXPECT_DOUBLE_EQ(scroller->floatPrecentY(), 0);
}

// The stage manager moves an anchored content to its edge: the scroller goes
// with it and scrolls from there, at the offset it had.
TEST_F(ScrollVQTest, AContentMovedFromOutsideTakesTheWholeScrollerAlong)
{
    const auto content = box(768, 3000, holder.get());
    auto* scroller = new ScrollVQ(content.get(), QRectF(0, 50, 768, 900), std::nullopt, true);
    scroller->setPose(ScrollVQ::keep, -300);
    const double maskAt = scroller->scrollerMask()->y();
    content->setY(content->y() - 100);
    // The locked axis is the content's own: a page sliding in leaves the mask where it is.
    content->setX(40);
    frames(3);
    EXPECT_DOUBLE_EQ(content->y(), -350) << "not put back";
    EXPECT_DOUBLE_EQ(scroller->maskRect().y(), -50);
    EXPECT_DOUBLE_EQ(scroller->scrollerMask()->y(), maskAt - 100);
    EXPECT_DOUBLE_EQ(content->x(), 40);
    EXPECT_DOUBLE_EQ(scroller->maskRect().x(), 0);
    EXPECT_NEAR(scroller->floatPrecentY(), 300.0 / 2100, 1e-12);
    scroller->reset();
    EXPECT_DOUBLE_EQ(content->y(), -50);
}
