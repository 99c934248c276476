#pragma once

#include "platform/events/Callback.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Clock.h"

#include <QPointer>

#include <any>
#include <vector>

namespace platform::runtime {

// A timer on the runtime's clock that sends TimerEvent::TIMER every `delay`
// milliseconds while running, and TIMER_COMPLETE once its repeat count is
// reached (repeat count 0: it runs until stopped).
class Timer : public events::EventDispatcher {
    Q_OBJECT
public:
    Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

    bool running() const { return id_ != 0; }
    int currentCount() const { return count_; }
    double delay() const { return delay_; }
    // Takes effect at the next start (a running timer restarts with it).
    void setDelay(double ms);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }

private:
    void fire();

    double delay_;
    int repeatCount_;
    int count_ = 0;
    Clock::TimerId id_ = 0;
    QPointer<Clock> clock_;
};

// The functions on the current runtime's clock. Extra arguments are passed to
// the callback (as far as it declares parameters).
qint64 getTimer();
qint64 epochTime();
Clock::TimerId setTimeout(events::Callback fn, qint64 delayMs, std::vector<std::any> args = {});
Clock::TimerId setInterval(events::Callback fn, qint64 delayMs, std::vector<std::any> args = {});
void clearTimeout(Clock::TimerId id);
void clearInterval(Clock::TimerId id);
Clock::TimerId callNextTurn(events::Callback fn);

}  // namespace platform::runtime
