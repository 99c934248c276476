#pragma once

#include "platform/events/Event.h"

namespace appManager {

// A page replaces the title shown in the title bar.
class TitleEvent : public platform::events::Event
{
public:
    static inline const QString CHANGE_TITLE = QStringLiteral("CHANGE_TITLE");

    explicit TitleEvent(QString title) : Event(CHANGE_TITLE, true), title(std::move(title)) {}

    QString title;
};

} // namespace appManager
