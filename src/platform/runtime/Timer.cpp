/*
 * Puts event-sending timers and plain callback timers on the current Runtime's clock. Timer keeps
 * the clock's id as its running state, 0 meaning stopped, and does its own counting in fire. The
 * free functions look the clock up on each call; reading or scheduling without a Runtime throws
 * std::logic_error.
 */
#include "platform/runtime/Timer.h"

#include "platform/events/TimerEvent.h"
#include "platform/runtime/Runtime.h"

#include <stdexcept>

namespace platform::runtime {

namespace {
Clock& clock()
{
    Runtime* r = Runtime::current();
    if (r == nullptr)
        throw std::logic_error("no runtime: create a platform::runtime::Runtime first");
    return r->clock();
}
}  // namespace

Timer::Timer(double delayMs, int repeatCount) : delay_(delayMs), repeatCount_(repeatCount) {}

Timer::~Timer()
{
    stop();
}

void Timer::start()
{
    if (running())
        return;
    clock_ = &clock();
    // Scheduled without a limit because fire compares the count itself, so a repeat count changed
    // while running still counts. The delay loses its fraction: 16.7 becomes 16 ms.
    id_ = clock_->schedule(static_cast<qint64>(delay_), 0, [this] { fire(); });
}

void Timer::stop()
{
    // The guarded pointer is null once the clock is destroyed, so a Timer may outlive its Runtime.
    if (id_ != 0 && clock_)
        clock_->cancel(id_);
    id_ = 0;
}

void Timer::reset()
{
    stop();
    count_ = 0;
}

void Timer::setDelay(double ms)
{
    delay_ = ms;
    if (running()) {
        stop();
        start();
    }
}

void Timer::fire()
{
    ++count_;
    const bool last = repeatCount_ > 0 && count_ >= repeatCount_;
    // Stops before sending, so listeners of the last tick see the timer as not running and may
    // start it again.
    if (last)
        stop();
    dispatchEvent(events::TimerEvent(events::TimerEvent::TIMER));
    if (last)
        dispatchEvent(events::TimerEvent(events::TimerEvent::TIMER_COMPLETE));
}

qint64 getTimer()
{
    return clock().elapsed();
}

qint64 epochTime()
{
    return clock().epoch();
}

Clock::TimerId setTimeout(events::Callback fn, qint64 delayMs, std::vector<std::any> args)
{
    return clock().schedule(delayMs, 1, [fn = std::move(fn), args = std::move(args)] { fn.invoke(args); });
}

Clock::TimerId setInterval(events::Callback fn, qint64 delayMs, std::vector<std::any> args)
{
    return clock().schedule(delayMs, 0, [fn = std::move(fn), args = std::move(args)] { fn.invoke(args); });
}

void clearTimeout(Clock::TimerId id)
{
    // Unlike scheduling, cancelling without a Runtime does nothing, which lets late clean-up call
    // it.
    if (Runtime* r = Runtime::current())
        r->clock().cancel(id);
}

void clearInterval(Clock::TimerId id)
{
    clearTimeout(id);
}

Clock::TimerId callNextTurn(events::Callback fn)
{
    return clock().callNextTurn([fn = std::move(fn)] { fn(); });
}

}  // namespace platform::runtime
