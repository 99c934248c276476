/*
 * Checks that time in a manual runtime moves when a test moves it, and that timeouts, intervals,
 * timers and frames follow that time exactly. Callbacks add a line to a list or raise a counter,
 * advance() or a frame call carries the clock forward, and the result is compared with the due
 * moments. stepFrames() sends frame events without moving time, while runFrames() moves time by
 * the frame rate as well.
 */
#include "platform/display/Shape.h"
#include "platform/events/TimerEvent.h"
#include "platform/runtime/Timer.h"
#include "ZoneScope.h"
#include "support/ManualRuntime.h"

#include <QDateTime>

#include <QStringList>

using namespace platform::runtime;
using platform::display::make;
using platform::display::Ref;
using platform::display::Shape;
using platform::events::Event;
using platform::events::TimerEvent;

using ClockTest = ManualRuntimeTest;

TEST_F(ClockTest, TimeMovesOnlyWhenAdvanced)
{
    // Sets the wall-clock time that belongs to zero elapsed milliseconds, so epochTime() is this
    // value plus getTimer().
    clock().setEpochStart(1'700'000'000'000);
    EXPECT_EQ(getTimer(), 0);
    EXPECT_EQ(epochTime(), 1'700'000'000'000);
    stepFrames(5);
    EXPECT_EQ(getTimer(), 0);
    advance(1234);
    EXPECT_EQ(getTimer(), 1234);
    EXPECT_EQ(epochTime(), 1'700'000'001'234);
}

TEST_F(ClockTest, TimeoutsRunAtTheirMomentInOrder)
{
    QStringList heard;
    // Added out of order on purpose: a is due first though added second, while b and c share
    // moment 20 and keep the order in which they were added.
    setTimeout([&] { heard << QString("b %1").arg(getTimer()); }, 20);
    setTimeout([&] { heard << QString("a %1").arg(getTimer()); }, 10);
    setTimeout([&] { heard << QString("c %1").arg(getTimer()); }, 20);
    advance(9);
    EXPECT_TRUE(heard.isEmpty());
    // 9 + 1 reaches 10 exactly, and a timeout due at that very moment runs.
    advance(1);
    EXPECT_EQ(heard, QStringList({"a 10"}));
    // The step goes from 10 to 110, yet the callbacks read 20: the clock stops at each due moment
    // on its way, and getTimer() shows 110 only at the end.
    advance(100);
    EXPECT_EQ(heard, QStringList({"a 10", "b 20", "c 20"}));
    EXPECT_EQ(getTimer(), 110);
}

TEST_F(ClockTest, TimeoutsPassTheirExtraArguments)
{
    int got = 0;
    QString text;
    // The extra values travel as std::any and arrive as the callback's typed parameters, in the
    // order of the list.
    setTimeout([&](int n, const QString& s) { got = n; text = s; }, 5, {std::any(7), std::any(QString("x"))});
    advance(5);
    EXPECT_EQ(got, 7);
    EXPECT_EQ(text, "x");
}

TEST_F(ClockTest, IntervalsRepeatUntilCleared)
{
    int ticks = 0;
    const auto id = setInterval([&] { ++ticks; }, 100);
    // Due at 100, 200 and 300; the tick at 400 is still ahead when the interval is cleared.
    advance(350);
    EXPECT_EQ(ticks, 3);
    clearInterval(id);
    advance(1000);
    EXPECT_EQ(ticks, 3);
}

TEST_F(ClockTest, ACancelledTimeoutNeverRuns)
{
    int runs = 0;
    const auto id = setTimeout([&] { ++runs; }, 10);
    EXPECT_TRUE(clock().isScheduled(id));
    clearTimeout(id);
    EXPECT_FALSE(clock().isScheduled(id));
    advance(100);
    EXPECT_EQ(runs, 0);
}

TEST_F(ClockTest, ANextTurnCallRunsWithoutTimePassing)
{
    int runs = 0;
    callNextTurn([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    // Even a step of zero length runs what is waiting for the next turn.
    advance(0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(getTimer(), 0);
}

TEST_F(ClockTest, ATimerTicksItsRepeatCountThenCompletes)
{
    Timer timer(250, 3);
    QStringList heard;
    timer.addEventListener(TimerEvent::TIMER, [&] { heard << QString("tick %1").arg(timer.currentCount()); });
    timer.addEventListener(TimerEvent::TIMER_COMPLETE, [&] { heard << "complete"; });
    timer.start();
    EXPECT_TRUE(timer.running());
    // Three ticks of 250 end at 750, well inside the step. The timer stops by itself after the
    // third and sends its completion after that tick.
    advance(1000);
    EXPECT_EQ(heard, QStringList({"tick 1", "tick 2", "tick 3", "complete"}));
    EXPECT_FALSE(timer.running());
}

TEST_F(ClockTest, AStoppedTimerIsSilentAndResetStartsCountingAnew)
{
    Timer timer(100);
    int ticks = 0;
    timer.addEventListener(TimerEvent::TIMER, [&] { ++ticks; });
    timer.start();
    // Ticks at 100 and 200, then is stopped halfway to the third. The count stays at 2 until
    // reset() puts it back to 0.
    advance(250);
    timer.stop();
    advance(1000);
    EXPECT_EQ(ticks, 2);
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
}

TEST_F(ClockTest, FrameTicksReachEveryListenerInPriorityOrder)
{
    Ref<Shape> onStage = make<Shape>();
    Ref<Shape> offStage = make<Shape>();
    stage().addChild(onStage);
    QStringList heard;
    onStage->addEventListener(Event::ENTER_FRAME, [&] { heard << "on"; });
    // This shape has no parent and still gets frame events. Added second, it is heard first
    // because of its priority 5.
    offStage->addEventListener(Event::ENTER_FRAME, [&] { heard << "off"; }, false, 5);
    stepFrames(2);
    EXPECT_EQ(heard, QStringList({"off", "on", "off", "on"}));
    EXPECT_EQ(clock().frameCount(), 2);
}

TEST_F(ClockTest, RunningFramesAdvancesTimeByTheFrameRate)
{
    clock().runFrames(3);
    EXPECT_EQ(getTimer(), 100);  // 30 fps: 33, 33, 34
    stage().setFrameRate(60);
    EXPECT_DOUBLE_EQ(clock().frameRate(), 60);
    // Six frames at 60 a second take another 100 ms, so the clock reads 200. The frame count
    // carries on across the change of rate: 3 + 6 = 9.
    clock().runFrames(6);
    EXPECT_EQ(getTimer(), 200);
    EXPECT_EQ(clock().frameCount(), 9);
}

// Late in the day runs from 13:00 through 07:30, read in the device's zone.
TEST_F(ClockTest, LateHourRunsFromOnePmThroughHalfPastSevenInTheDevicesZone)
{
    // Has to stand before the QDateTime values below, which are read in the local zone.
    const ZoneScope zone("Asia/Tehran");
    const struct {
        int hour, minute;
        bool late;
    } cases[] = {{7, 30, true}, {7, 31, false}, {12, 59, false}, {13, 0, true}, {0, 0, true}, {23, 59, true},
                 {7, 0, true},  {10, 0, false}};
    for (const auto& c : cases) {
        // The 30 seconds show that whole minutes decide: 7:30:30 is still late, 7:31:30 is not.
        const QDateTime local(QDate(2026, 6, 1), QTime(c.hour, c.minute, 30));
        // The clock adds its elapsed time to the start, so that time is taken off here to make it
        // show exactly the moment wanted.
        clock().setEpochStart(local.toMSecsSinceEpoch() - clock().elapsed());
        EXPECT_EQ(clock().localTime().hour(), c.hour);
        EXPECT_EQ(clock().isLateHour(), c.late) << c.hour << ":" << c.minute;
    }
}
