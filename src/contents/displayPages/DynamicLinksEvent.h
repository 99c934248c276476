#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace contents::displayPages {

// The list widget's event types. A row asks its list to lay its rows out
// again with a bubbling UPDATE_LINKS_POSITION; the list sends the others to
// itself.
class DynamicLinksEvent : public platform::events::Event
{
public:
    static inline const QString UPDATE_LINKS_POSITION = QStringLiteral("UPDATE_LINKS_POSITION");
    static inline const QString NEW_LINK_ITEM_ADDED = QStringLiteral("NEW_LINK_ITEM_ADDED");
    static inline const QString RELOAD_REQUIRED = QStringLiteral("RELOAD_REQUIRED");

    explicit DynamicLinksEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable)
    {
    }
};

} // namespace contents::displayPages
