#pragma once

#include "platform/events/Event.h"

namespace platform::events {

// Sent by a Timer at each tick and once when its repeat count is reached.
class TimerEvent : public Event {
public:
    static inline const QString TIMER = QStringLiteral("timer");
    static inline const QString TIMER_COMPLETE = QStringLiteral("timerComplete");

    using Event::Event;
};

}  // namespace platform::events
