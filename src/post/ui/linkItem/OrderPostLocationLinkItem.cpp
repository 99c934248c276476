/*
 * Fills a branch row from the server's branch record and works out its distance from the device.
 * The constructor looks up the parts, with OfficeLines holding the four shared lines, and setUp
 * writes the values on each call. distanceText is static and takes the device's position from
 * MyLocation, so it needs no row.
 */
#include "post/ui/linkItem/OrderPostLocationLinkItem.h"

#include "GoogleMap.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "com/velqorapp/gps/MyLocation.h"
#include "map/CalculatDistance.h"
#include "platform/data/EcmaNumber.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/webservice/type/OrderPostAddressRespondResultModel.h"

#include <cmath>

namespace post::ui::linkItem {

using appManager::displayContentElemets::TitleText;
using com::velqorapp::gps::MyLocation;
using platform::screens::part;
using webservice::type::OrderPostAddressRespondResultModel;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::OrderPostLocationLinkItem)

OrderPostLocationLinkItem::OrderPostLocationLinkItem()
    : LinkItem(false, false),
      lines(*this),
      phone_mc(&part<TitleText>(*this, "phone_mc")),
      time_mc(&part<TitleText>(*this, "time_mc")),
      distance_mc(&part<TitleText>(*this, "distance_mc"))
{
}

void OrderPostLocationLinkItem::setUp(const contents::LinkData& linkData)
{
    myLinkData = linkData;
    const auto branch = linkData.dynamicData.value<OrderPostAddressRespondResultModel>();
    lines.show(branch.Name, branch.Address, branch.State, branch.City);
    // A telephone that is not a finite number leaves the line without digits instead of showing
    // NaN.
    phone_mc->setUp(std::isfinite(branch.Phone) ? platform::data::EcmaNumber::toText(branch.Phone) : QString(""),
                    false);
    time_mc->setUp(branch.Time(), false);
    distance_mc->setUp(distanceText(branch.Latitude, branch.Longitude), false);
}

QString OrderPostLocationLinkItem::distanceText(double Latitude, double Longitude)
{
    // A rounded device latitude of 0 stands for no position. NaN == 0 is false, so absent
    // coordinates need the isfinite tests. Of the branch's coordinates only the latitude is tested
    // for 0: 35.7, 0 still gets a distance, 0, 51.4 does not.
    if (MyLocation::GPSLatitudeRound() == 0 || Latitude == 0 || !std::isfinite(Latitude) || !std::isfinite(Longitude))
        return QString("");
    return map::CalculatDistance::kilometres(GoogleMap::CalculationByDistance(
        MyLocation::GPSLatitude, MyLocation::GPSLongitude, Latitude, Longitude));
}

} // namespace post::ui::linkItem
