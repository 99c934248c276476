#include "post/ui/linkItem/CalcPriceUiMisKhedmatLinkItesm.h"

#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "platform/data/EcmaNumber.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"

#include <cmath>

namespace post::ui::linkItem {

using appManager::displayContentElemets::TitleText;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::CalcPriceUiMisKhedmatLinkItesm)

namespace {
constexpr int groupSize = 3;
}

CalcPriceUiMisKhedmatLinkItesm::CalcPriceUiMisKhedmatLinkItesm()
    : LinkItem(false, false), title_mc(&platform::screens::part<TitleText>(*this, "title_mc")),
      value_mc(&platform::screens::part<TitleText>(*this, "value_mc"))
{
}

void CalcPriceUiMisKhedmatLinkItesm::setUp(const contents::LinkData& linkData)
{
    myLinkData = linkData;
    title_mc->setUp(linkData.name);
    showAmount(*value_mc, linkData.dynamicData.toDouble());
}

void CalcPriceUiMisKhedmatLinkItesm::imSelected(Event*)
{
}

void CalcPriceUiMisKhedmatLinkItesm::showAmount(TitleText& field, double amount)
{
    const QString text = platform::data::EcmaNumber::toText(std::isfinite(amount) ? amount : 0);
    field.setUp2(text, false, false, 0, true, groupSize);
}

} // namespace post::ui::linkItem
