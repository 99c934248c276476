#include "post/ui/linkItem/PostLocationLinkItem.h"

#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "map/CalculatDistance.h"
#include "map/Map.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/webservice/type/PostAddressRespond.h"

#include <cmath>

namespace post::ui::linkItem {

using appManager::displayContentElemets::TitleText;
using platform::screens::part;
using webservice::type::PostAddressRespondResultModel;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::PostLocationLinkItem)

namespace {
// A coordinate the server left out counts as none, like 0.
bool given(double coordinate) { return std::isfinite(coordinate) && coordinate != 0; }
} // namespace

PostLocationLinkItem::PostLocationLinkItem()
    : LinkItem(false, false),
      Name1_mc(&part<TitleText>(*this, "Name1_mc")),
      name2_mc(&part<TitleText>(*this, "name2_mc")),
      ostan_mc(&part<TitleText>(*this, "ostan_mc")),
      shahr_mc(&part<TitleText>(*this, "shahr_mc")),
      distance_mc(&part<TitleText>(*this, "distance_mc"))
{
}

void PostLocationLinkItem::setUp(const contents::LinkData& linkData)
{
    myLinkData = linkData;
    const auto office = linkData.dynamicData.value<PostAddressRespondResultModel>();
    Name1_mc->setUp(office.Name);
    name2_mc->setUp(office.Address);
    ostan_mc->setUp(office.State);
    shahr_mc->setUp(office.City);
    distance_mc->setUp(distanceText(map::Map::GPS().marker(), office.Latitude, office.Longitude), false);
}

// An office at 0, 0 would be thousands of kilometres away: it has no point.
QString PostLocationLinkItem::distanceText(const std::optional<map::Marker>& from, double Latitude,
                                           double Longitude)
{
    if (!from || !given(Latitude) || !given(Longitude))
        return noDistance;
    return map::CalculatDistance::kilometres(
        map::CalculatDistance::CalculationByDistance(*from, map::Marker(Latitude, Longitude)));
}

void PostLocationLinkItem::imSelected(Event*)
{
    if (!myLinkData)
        return;
    contents::LinkData details;
    details.id = QStringLiteral("postLocationsDetail");
    details.level = -1;
    details.dynamicData = myLinkData->dynamicData;
    appManager::AppEventContent change(details);
    dispatchEvent(change);
}

} // namespace post::ui::linkItem
