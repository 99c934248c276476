#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTime>
#include <QTimer>

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace platform::runtime {

// Real: time is the machine's, frames and timers run on Qt's event loop.
// Manual: time stands still until a test advances it, and frames are stepped
// one at a time; nothing sleeps and every run is the same.
enum class ClockMode { Real, Manual };

// The one source of time of the runtime: milliseconds since start and since
// the epoch, the timers, next-turn calls and the frame tick. Both modes share
// the timer queue: timers run in the order they fall due, those due at the same
// moment in the order they were set.
class Clock : public QObject {
    Q_OBJECT
public:
    using TimerId = int;

    explicit Clock(ClockMode mode);
    ~Clock() override;

    ClockMode mode() const { return mode_; }

    // Milliseconds since the clock started.
    qint64 elapsed() const;
    // Milliseconds since 1970-01-01 UTC.
    qint64 epoch() const;
    // The time of day on the device's clock, in the device's zone.
    QTime localTime() const;
    // Late in the working day: from 13:00 through 07:30 next morning, both
    // included, on the device's clock. An order started then is a day later.
    bool isLateHour() const;

    // Calls `fn` after `delayMs`, then every `delayMs` until it has run
    // `repeatCount` times (0: until cancelled). Ids are never reused.
    TimerId schedule(qint64 delayMs, int repeatCount, std::function<void()> fn);
    // Calls `fn` on the next turn of the loop (a timer of 0 ms).
    TimerId callNextTurn(std::function<void()> fn) { return schedule(0, 1, std::move(fn)); }
    void cancel(TimerId id);
    bool isScheduled(TimerId id) const;

    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);
    // What a frame tick does.
    void setFrameHandler(std::function<void()> handler) { frameHandler_ = std::move(handler); }
    // Where an exception thrown by a timer or a frame goes; without one it is rethrown.
    void setErrorHandler(std::function<void(std::exception_ptr)> handler) { errorHandler_ = std::move(handler); }
    std::int64_t frameCount() const { return frameCount_; }

    // Real mode: starts the frame tick.
    void start();

    // Manual mode: moves time on by `ms`, running each timer as it falls due
    // (with the time set to its due moment).
    void advance(qint64 ms);
    // Manual mode: one frame tick, now.
    void stepFrame();
    // Manual mode: `frames` times, time moves on by one frame interval and a frame ticks.
    void runFrames(int frames);
    // Manual mode: the epoch time at elapsed 0.
    void setEpochStart(qint64 msSinceEpoch) { epochStart_ = msSinceEpoch; }

private:
    struct Entry {
        qint64 due;
        qint64 period;
        int remaining;
        std::uint64_t order;
        std::function<void()> fn;
    };

    void runDue(qint64 upTo);
    void arm();
    void tick();
    void guard(const std::function<void()>& fn);

    ClockMode mode_;
    QElapsedTimer started_;
    qint64 now_ = 0;
    qint64 epochStart_;
    double frameRate_ = 30;
    double frameDebt_ = 0;
    std::int64_t frameCount_ = 0;
    TimerId nextId_ = 1;
    std::uint64_t nextOrder_ = 0;
    std::map<TimerId, Entry> timers_;
    std::set<std::tuple<qint64, std::uint64_t, TimerId>> queue_;
    std::function<void()> frameHandler_;
    std::function<void(std::exception_ptr)> errorHandler_;
    QTimer frameTimer_;
    QTimer timerWake_;
};

}  // namespace platform::runtime
