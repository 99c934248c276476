#include "post/ui/linkItem/TrackingLinkItem.h"

#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"

namespace post::ui::linkItem {

PLATFORM_REGISTER_CLASS(post::ui::linkItem::TrackingLinkItem)

TrackingLinkItem::TrackingLinkItem()
{
    // The base shows the link's name in the row's title: this is the title.
    platform::screens::part<appManager::displayContentElemets::TitleText>(*this, QStringLiteral("Town_mc"));
}

void TrackingLinkItem::imSelected(Event*)
{
    if (!myLinkData || myLinkData->id.isEmpty())
        return;
    contents::LinkData link;
    link.id = myLinkData->id;
    link.level = -1;
    appManager::AppEventContent change(link);
    dispatchEvent(change);
}

} // namespace post::ui::linkItem
