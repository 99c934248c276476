#pragma once

#include "platform/events/Event.h"

#include <QString>

// The events by which nested scrollers hand one drag to exactly one of them,
// and by which parts inside a scroller's content lock or move it. Each type's
// value is its own name.
class ScrollVQEvent : public platform::events::Event
{
public:
    // Sent up by an inner scroller that has not taken the drag yet, so that
    // an outer one scrolling the same way lets the press go. Only scrollers
    // send and hear it.
    static inline const QString TRY_TO_SCROLL = QStringLiteral("TRY_TO_SCROLL");
    static inline const QString TOUCHED_TO_SCROLL = QStringLiteral("TOUCHED_TO_SCROLL");
    static inline const QString YOU_ARE_SCROLLING_FROM_YOUR_PARENT =
        QStringLiteral("YOU_ARE_SCROLLING_FROM_YOUR_PARENT");
    static inline const QString LOCK_SCROLL_TILL_MOUSE_UP = QStringLiteral("LOCK_SCROLL_TILL_MOUSE_UP");
    static inline const QString SCROLL_THE_SCROLLER = QStringLiteral("SCROLL_THE_SCROLLER");
    static inline const QString LISTEN_TO_SCROLL = QStringLiteral("LISTEN_TO_SCROLL");

    explicit ScrollVQEvent(const QString& type, bool bubbles = false, bool cancelable = false,
                           bool FreeScrollOnTarget_TD = false, bool FreeScrollOnTarget_LR = false,
                           double deltaScrollX = 0, double deltaScrollY = 0)
        : Event(type, bubbles, cancelable), freeScrollOnTarget_TD(FreeScrollOnTarget_TD),
          freeScrollOnTarget_LR(FreeScrollOnTarget_LR), dx(deltaScrollX), dy(deltaScrollY)
    {
    }

    // The sender's free axes.
    bool freeScrollOnTarget_TD;
    bool freeScrollOnTarget_LR;
    // A requested movement.
    double dx;
    double dy;
};
