/*
 * Runs timers and frame ticks on either real time or a time moved by hand. Timers live in two
 * places that must agree: timers_ holds each entry by id, and queue_ orders them by due time and
 * then by order number. In real mode arm() sets one wake-up for the earliest entry, and the
 * wake-up runs what is due and arms again. In manual mode advance() runs the due timers and
 * stepFrame() ticks, while runFrames() does both for each frame.
 */
#include "platform/runtime/Clock.h"

#include <QDateTime>

#include <cmath>
#include <stdexcept>

namespace platform::runtime {

Clock::Clock(ClockMode mode) : mode_(mode), epochStart_(QDateTime::currentMSecsSinceEpoch())
{
    started_.start();
    frameTimer_.setTimerType(Qt::PreciseTimer);
    timerWake_.setTimerType(Qt::PreciseTimer);
    timerWake_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, [this] { tick(); });
    connect(&timerWake_, &QTimer::timeout, this, [this] {
        runDue(elapsed());
        arm();
    });
}

Clock::~Clock() = default;

qint64 Clock::elapsed() const
{
    return mode_ == ClockMode::Real ? started_.elapsed() : now_;
}

qint64 Clock::epoch() const
{
    return mode_ == ClockMode::Real ? QDateTime::currentMSecsSinceEpoch() : epochStart_ + now_;
}

QTime Clock::localTime() const
{
    return QDateTime::fromMSecsSinceEpoch(epoch()).toLocalTime().time();
}

bool Clock::isLateHour() const
{
    const QTime time = localTime();
    // True from 13:00 through midnight up to, but not including, 07:31.
    return time.hour() >= 13 || time < QTime(7, 31);
}

Clock::TimerId Clock::schedule(qint64 delayMs, int repeatCount, std::function<void()> fn)
{
    const TimerId id = nextId_++;
    const qint64 delay = std::max<qint64>(0, delayMs);
    Entry e{elapsed() + delay, delay, repeatCount, nextOrder_++, std::move(fn)};
    queue_.emplace(e.due, e.order, id);
    timers_.emplace(id, std::move(e));
    arm();
    return id;
}

void Clock::cancel(TimerId id)
{
    auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    // The queue key is rebuilt from the entry, so due and order must always match what was queued.
    // The wake-up is left alone; if it fires with nothing due, it just arms again.
    queue_.erase({it->second.due, it->second.order, id});
    timers_.erase(it);
}

bool Clock::isScheduled(TimerId id) const
{
    return timers_.count(id) != 0;
}

void Clock::guard(const std::function<void()>& fn)
{
    if (!errorHandler_) {
        fn();
        return;
    }
    try {
        fn();
    } catch (...) {
        errorHandler_(std::current_exception());
    }
}

void Clock::runDue(qint64 upTo)
{
    while (!queue_.empty()) {
        // Copied rather than referenced, because the element is erased below.
        const auto [due, order, id] = *queue_.begin();
        if (due > upTo)
            break;
        queue_.erase(queue_.begin());
        Entry& e = timers_.at(id);
        // The callback sees its own due time as now. With advance(100), a timer at 40 that
        // schedules another 30 later gets that one run at 70 in the same call.
        if (mode_ == ClockMode::Manual)
            now_ = due;
        // A copy, because the entry may be gone before or during the call: a last run erases it
        // here, and a callback may cancel its own timer.
        std::function<void()> fn = e.fn;
        if (e.remaining == 1) {
            timers_.erase(id);
        } else {
            // A count of 0 or less never runs down and repeats until cancelled. The step of at
            // least 1 ms keeps a zero period from holding a manual advance at one moment forever.
            if (e.remaining > 1)
                --e.remaining;
            // A repeating timer keeps its beat; one that fell far behind starts anew.
            e.due = std::max(due + std::max<qint64>(1, e.period), mode_ == ClockMode::Real ? upTo : due);
            e.order = nextOrder_++;
            queue_.emplace(e.due, e.order, id);
        }
        // Called last, with the timer already requeued or removed, so the callback can cancel it
        // or schedule others.
        guard(fn);
    }
}

void Clock::arm()
{
    if (mode_ != ClockMode::Real)
        return;
    if (queue_.empty()) {
        timerWake_.stop();
        return;
    }
    const qint64 wait = std::max<qint64>(0, std::get<0>(*queue_.begin()) - elapsed());
    // The cap keeps the wait within an int, at about 12 days; a longer wait wakes early, finds
    // nothing due and arms again.
    timerWake_.start(static_cast<int>(std::min<qint64>(wait, 1 << 30)));
}

void Clock::setFrameRate(double fps)
{
    if (fps <= 0)
        return;
    frameRate_ = fps;
    if (frameTimer_.isActive())
        frameTimer_.start(static_cast<int>(std::lround(1000.0 / fps)));
}

void Clock::start()
{
    if (mode_ != ClockMode::Real)
        throw std::logic_error("Clock::start is for the real clock");
    frameTimer_.start(static_cast<int>(std::lround(1000.0 / frameRate_)));
    arm();
}

void Clock::tick()
{
    ++frameCount_;
    if (frameHandler_)
        guard(frameHandler_);
}

void Clock::advance(qint64 ms)
{
    if (mode_ != ClockMode::Manual)
        throw std::logic_error("Clock::advance is for the manual clock");
    // Negative steps count as 0, so manual time never runs backwards.
    const qint64 target = now_ + std::max<qint64>(0, ms);
    runDue(target);
    now_ = target;
}

void Clock::stepFrame()
{
    if (mode_ != ClockMode::Manual)
        throw std::logic_error("Clock::stepFrame is for the manual clock");
    tick();
}

void Clock::runFrames(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // Whole milliseconds per frame, carrying the fraction (30 fps: 33, 33, 34).
        frameDebt_ += 1000.0 / frameRate_;
        const qint64 step = static_cast<qint64>(frameDebt_);
        frameDebt_ -= static_cast<double>(step);
        // Time moves first, so timers due within the frame run before its tick.
        advance(step);
        stepFrame();
    }
}

}  // namespace platform::runtime
