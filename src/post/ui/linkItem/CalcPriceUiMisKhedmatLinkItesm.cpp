/*
 * Fills a row with a caption and an amount from its link data, leaving the amount's display to
 * PricePage::showAmount.
 */
#include "post/ui/linkItem/CalcPriceUiMisKhedmatLinkItesm.h"

#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/ui/pages/PricePage.h"

namespace post::ui::linkItem {

using appManager::displayContentElemets::TitleText;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::CalcPriceUiMisKhedmatLinkItesm)

CalcPriceUiMisKhedmatLinkItesm::CalcPriceUiMisKhedmatLinkItesm()
    : LinkItem(false, false), title_mc(&platform::screens::part<TitleText>(*this, "title_mc")),
      value_mc(&platform::screens::part<TitleText>(*this, "value_mc"))
{
}

void CalcPriceUiMisKhedmatLinkItesm::setUp(const contents::LinkData& linkData)
{
    myLinkData = linkData;
    title_mc->setUp(linkData.name);
    pages::PricePage::showAmount(*value_mc, linkData.dynamicData.toDouble());
}

// The empty override replaces the base class's handling, so selecting the row has no effect.
void CalcPriceUiMisKhedmatLinkItesm::imSelected(Event*)
{
}

} // namespace post::ui::linkItem
