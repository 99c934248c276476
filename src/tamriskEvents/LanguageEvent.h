#pragma once

#include "platform/events/Event.h"

namespace tamriskEvents {

// Sent after every change of the current language.
class LanguageEvent : public platform::events::Event
{
public:
    static inline const QString LANGUAGE_CHANGED = QStringLiteral("LANGUAGE_CHANGED");

    explicit LanguageEvent(QString type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }
};

} // namespace tamriskEvents
