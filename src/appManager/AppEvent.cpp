/*
 * Builds page-change events and tells a refresh from other changes.
 */
#include "appManager/AppEvent.h"

#include "appManager/AppEventContent.h"

namespace appManager {

AppEvent::AppEvent(const QString& pageType, const QString& eventType, const QString& pageId, bool reload)
    : Event(eventType, true), myType(pageType), myID(pageId == idNotSet ? pageType : pageId), reload(reload)
{
}

AppEvent AppEvent::clone() const
{
    return AppEvent(myType, type(), myID, reload);
}

AppEventContent AppEvent::refreshEvent()
{
    AppEventContent event;
    event.myType = refresh;
    event.myID = idNotSet;
    return event;
}

// Either mark is enough, the missing id or the refresh type; null is not a refresh.
bool AppEvent::isRefereshEvent(const AppEvent* event)
{
    return event != nullptr && (event->myID == idNotSet || event->myType == refresh);
}

} // namespace appManager
