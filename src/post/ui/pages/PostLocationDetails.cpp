/*
 * Fills an office's text fields, then shows either a native map or the no-map part, depending on
 * whether the office has a usable point. While a map is open, a frame listener checks whether the
 * map area can be reached and passes each change on to the map. UnLoad and the destructor both end
 * in closeMap, which may therefore run more than once.
 */
#include "post/ui/pages/PostLocationDetails.h"

#include "Obj.h"
#include "appManager/displayContentElemets/TextParag.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "map/AddMarker.h"
#include "map/DisplayMapOption.h"
#include "platform/display/Stage.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/ui/linkItem/PostLocationLinkItem.h"
#include "post/webservice/type/PostAddressRespond.h"


namespace post::ui::pages {

using appManager::displayContentElemets::TextParag;
using appManager::displayContentElemets::TitleText;
using platform::display::Clip;
using platform::events::Callback;
using platform::events::Event;
using platform::screens::part;

PLATFORM_REGISTER_CLASS(post::ui::pages::PostLocationDetails)

PostLocationDetails::PostLocationDetails()
    : name_mc(&part<TitleText>(*this, "name_mc")),
      ostan_mc(&part<TitleText>(*this, "ostan_mc")),
      city_mc(&part<TitleText>(*this, "city_mc")),
      address_mc(&part<TextParag>(*this, "address_mc")),
      mapRec_mc(&part<Clip>(*this, "mapRec_mc")),
      noMap_mc(&part<Clip>(*this, "noMap_mc"))
{
    // Both parts stay hidden until setUp knows the office. mapRec_mc is not shown even then: it
    // serves as a placeholder for the map's bounds and for the test of what covers it.
    mapRec_mc->setVisible(false);
    noMap_mc->setVisible(false);
}

PostLocationDetails::~PostLocationDetails()
{
    closeMap();
}

void PostLocationDetails::setUp(const contents::PageData& pageData)
{
    const auto office = pageData.dynamicData.value<webservice::type::PostAddressRespondResultModel>();
    name_mc->setUp(office.Name);
    ostan_mc->setUp(office.State);
    city_mc->setUp(office.City);
    address_mc->setUp(office.Address);
    if (linkItem::PostLocationLinkItem::hasPoint(office.Latitude, office.Longitude))
        openMap(office.Latitude, office.Longitude);
    else
        noMap_mc->setVisible(true);
}

void PostLocationDetails::openMap(double Latitude, double Longitude)
{
    noMap_mc->setVisible(false);
    map::DisplayMapOption option;
    // The hidden area still has its place: its bounds are where the map goes.
    option.area = stage() != nullptr ? mapRec_mc->getBounds(stage()) : QRectF();
    option.location = {map::Marker(Latitude, Longitude)};
    option.marker = true;
    option.defaultZoom = markerZoom;
    map_ = platform::display::make<map::AddMarker>();
    map_->setup(this, option);
    // Set again with each new map, so that followCover does not compare against the state left by
    // an earlier one.
    attached_ = true;
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &PostLocationDetails::followCover));
}

// The native view lies over every display object: it steps aside while
// something covers the middle of its area.
void PostLocationDetails::followCover()
{
    if (map_ == nullptr)
        return;
    const bool reachable = Obj::isAccesibleByMouse(mapRec_mc);
    // This runs on every frame, so the map is told of changes only: a dialog open for 100 frames
    // causes one call with false and, once it closes, one with true.
    if (reachable == attached_)
        return;
    attached_ = reachable;
    map_->visibleMap(reachable);
}

void PostLocationDetails::UnLoad(Event* event)
{
    closeMap();
    PageContentBaseClass::UnLoad(event);
}

void PostLocationDetails::closeMap()
{
    removeEventListener(Event::ENTER_FRAME, Callback::bind(this, &PostLocationDetails::followCover));
    if (map_ == nullptr)
        return;
    // map_ is emptied before hideMap runs, so a later closeMap, such as the destructor's after
    // UnLoad, stops at the null check.
    std::exchange(map_, nullptr)->hideMap();
}

} // namespace post::ui::pages
