/*
 * Shows a complaint's key, date and title and turns a tap into a page change. setUp reads the
 * payload as a list record, while imSelected passes the payload on unread, so the details page
 * gets the same record.
 */
#include "post/ui/linkItem/QvrLinkitem.h"

#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/webservice/type/ListQvrRespond.h"

namespace post::ui::linkItem {

using appManager::displayContentElemets::TitleText;
using platform::screens::part;
using post::webservice::type::ListQvrRespondResultModel;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::QvrLinkitem)

QvrLinkitem::QvrLinkitem()
    : LinkItem(true, false), code_mc(&part<TitleText>(*this, "code_mc")), date_mc(&part<TitleText>(*this, "date_mc")),
      text_mc(&part<TitleText>(*this, "text_mc"))
{
}

void QvrLinkitem::setUp(const contents::LinkData& linkData)
{
    const auto complaint = linkData.dynamicData.value<ListQvrRespondResultModel>();
    code_mc->setUp(complaint.keyText());
    date_mc->setUp(complaint.adate, false);
    text_mc->setUp(complaint.title, true, true);
}

void QvrLinkitem::imSelected(Event*)
{
    if (!myLinkData)
        return;
    // The link is built new and takes only the payload from the row's own; the row's other link
    // values, such as its id, are not passed on.
    contents::LinkData details;
    details.id = detailsPage;
    details.level = -1;
    details.dynamicData = myLinkData->dynamicData;
    appManager::AppEventContent change = details.event();
    dispatchEvent(change);
}

} // namespace post::ui::linkItem
