/*
 * Fills a province row and keeps the decoded province for others to read.
 */
#include "post/ui/linkItem/ServiceStateLinkItem.h"

#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"

namespace post::ui::linkItem {

using appManager::displayContentElemets::TitleText;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::ServiceStateLinkItem)

ServiceStateLinkItem::ServiceStateLinkItem()
    : LinkItem(false, false), Title_mc(&platform::screens::part<TitleText>(*this, "Title_mc"))
{
}

void ServiceStateLinkItem::setUp(const contents::LinkData& linkData)
{
    myLinkData = linkData;
    // data is public and replaced on each call, so whoever holds the row reads the province of the
    // last setUp.
    data = linkData.dynamicData.value<webservice::type::ServiceStateRespondResultModel>();
    Title_mc->setUp(data.Title);
}

} // namespace post::ui::linkItem
