/*
 * Sends the tap of one row to the browser and leaves the others to the base class.
 */
#include "post/ui/linkItem/ServiceTableLinkItem.h"

#include "platform/runtime/ClassRegistry.h"
#include "post/ui/pages/OutsidePages.h"

namespace post::ui::linkItem {

using post::ui::pages::OutsidePages;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::ServiceTableLinkItem)

void ServiceTableLinkItem::imSelected(Event* event)
{
    // A row without a link also goes to the base class. The return below keeps the postal-code row
    // from changing the page as well.
    if (myLinkData && myLinkData->id == QStringLiteral("getPostalCode")) {
        OutsidePages::openInBrowser(OutsidePages::postalCodeMap(OutsidePages::lastPosition()));
        return;
    }
    TrackingLinkItem::imSelected(event);
}

} // namespace post::ui::linkItem
