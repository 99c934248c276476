/*
 * Shows a post office with its distance and sends a tap on to the details page. setUp stores the
 * link and fills the texts; imSelected later takes the office record from that stored link.
 * distanceText and hasPoint are static and get the positions as arguments, so they depend on no
 * row state.
 */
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

PostLocationLinkItem::PostLocationLinkItem()
    : LinkItem(false, false),
      lines(*this),
      distance_mc(&part<TitleText>(*this, "distance_mc"))
{
}

void PostLocationLinkItem::setUp(const contents::LinkData& linkData)
{
    myLinkData = linkData;
    const auto office = linkData.dynamicData.value<PostAddressRespondResultModel>();
    lines.show(office.Name, office.Address, office.State, office.City);
    distance_mc->setUp(distanceText(map::Map::GPS().marker(), office.Latitude, office.Longitude), false);
}

// An office at 0, 0 would be thousands of kilometres away: it has no point.
QString PostLocationLinkItem::distanceText(const std::optional<map::Marker>& from, double Latitude,
                                           double Longitude)
{
    if (!from || !hasPoint(Latitude, Longitude))
        return noDistance;
    return map::CalculatDistance::kilometres(
        map::CalculatDistance::CalculationByDistance(*from, map::Marker(Latitude, Longitude)));
}

// A coordinate the server left out counts as none, like 0.
bool PostLocationLinkItem::hasPoint(double Latitude, double Longitude)
{
    // 35.7, 51.4 is a point; 0, 51.4 and NaN, 51.4 are not. isfinite is needed because NaN != 0 is
    // true.
    const auto given = [](double coordinate) { return std::isfinite(coordinate) && coordinate != 0; };
    return given(Latitude) && given(Longitude);
}

void PostLocationLinkItem::imSelected(Event*)
{
    // Before setUp there is no office to show, so a tap sends nothing.
    if (!myLinkData)
        return;
    // A new link is built instead of sending the row's own: it names the details page and takes
    // over only the payload.
    contents::LinkData details;
    details.id = QStringLiteral("postLocationsDetail");
    details.level = -1;
    details.dynamicData = myLinkData->dynamicData;
    appManager::AppEventContent change(details);
    dispatchEvent(change);
}

} // namespace post::ui::linkItem
