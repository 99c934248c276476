/*
 * Defines the event that tells listeners about the coming and going of a menu clip.
 */
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/events/Event.h"

#include <QPointer>

namespace appManager {

// A menu clip is ready (carrying it) or gone.
class MenuEvent : public platform::events::Event
{
public:
    static inline const QString MENU_READY = QStringLiteral("MENU_READY");
    static inline const QString MENU_DELETED = QStringLiteral("MENU_DELETED");

    explicit MenuEvent(const QString& type, platform::display::DisplayObject* menuTarget = nullptr,
                       bool bubbles = false)
        : Event(type, bubbles), menuTarget(menuTarget)
    {
    }

    // Reads null once the clip is destroyed, so test it before use; MENU_DELETED is sent with null
    // from the start.
    QPointer<platform::display::DisplayObject> menuTarget;
};

} // namespace appManager
