#pragma once

#include "platform/events/Event.h"

namespace contents {

// Sent once the page list has been read for the first time.
class ContentsEvent : public platform::events::Event
{
public:
    static inline const QString CONTENT_READY_EVENT = QStringLiteral("contentsAreReady");

    explicit ContentsEvent(QString type = CONTENT_READY_EVENT) : Event(std::move(type)) {}
};

} // namespace contents
