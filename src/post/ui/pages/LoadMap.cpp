/*
 * Lets the user pick a point on a map and hands it to the page that holds the picker. setup() asks
 * for GPS permission, openMap() lays a map over the box, and the confirmed marker goes through
 * markersGot() to setMarker(), which calls the page back. map_ is the state the methods share:
 * while it is set, a map is open and permission() holds page changes. A check on each frame hides
 * the map while its box is covered, and leaving the stage closes it.
 */
#include "post/ui/pages/LoadMap.h"

#include "DevicePrefrence.h"
#include "Obj.h"
#include "TamriskLogger.h"
#include "appManager/PageControllEvent.h"
#include "com/velqorapp/gps/MyLocation.h"
#include "contents/Contents.h"
#include "map/AddMarker.h"
#include "map/DisplayMapOption.h"
#include "map/MapEvent.h"
#include "platform/display/Stage.h"
#include "platform/location/Geolocation.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/core/EventManager.h"
#include "post/core/Manager.h"
#include "post/ui/pages/Hints.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

using appManager::PageControllEvent;
using com::velqorapp::gps::MyLocation;
using platform::display::Clip;
using platform::events::Callback;
using platform::events::Event;
using post::core::EventManager;
using post::core::Manager;

PLATFORM_REGISTER_CLASS(post::ui::pages::LoadMap)

namespace {

// Does nothing without a hub, so callers need no test of their own.
void sendOnHub(const QString& type)
{
    if (Manager::eventDispacher != nullptr)
        Manager::eventDispacher->dispatchEvent(EventManager(type));
}

map::DisplayMapOption pickerOptions(const QRectF& area, double latitude, double longitude)
{
    map::DisplayMapOption option;
    option.area = area;
    option.fullScreenArea = contents::Contents::config().stageMovedRect();
    option.fullscreen = QStringLiteral("RESTORE");
    option.location = {map::Marker(latitude, longitude)};
    option.marker = true;
    option.markerAndPanTo = true;
    option.defaultZoom = 17;
    option.sendButton = true;
    option.sendButtonLocation = map::ButtonStyle{QStringLiteral("تائید آدرس"), QRectF(10, 80, 97, 30)};
    option.searchBox = false;
    // Enlarge and shrink share one rectangle, as only one of them applies at a time. It starts 10
    // below the confirm button, which ends at 80 + 30 = 110.
    option.fullScreenButtonStyle = map::ButtonStyle{QStringLiteral("بزرگ نمایی"), QRectF(10, 120, 70, 30)};
    option.restoreFullScreenButtonStyle = map::ButtonStyle{QStringLiteral("کوچک نمایی"), QRectF(10, 120, 70, 30)};
    option.activeBackDevice = true;
    return option;
}

} // namespace

// Returned by reference: assigning to it changes the maker for every picker that opens a map
// afterwards.
LoadMap::MapMaker& LoadMap::mapMaker()
{
    static MapMaker maker = [] { return platform::display::Ref<map::Map>(platform::display::make<map::AddMarker>()); };
    return maker;
}

LoadMap::LoadMap()
    : mapBox_mc(&platform::screens::part<Clip>(*this, "mapBox_mc"))
{
    mapBox_mc->setHeight(mapBox_mc->height() + stageManager::StageManager::stageDelta().height());
    // The box only marks out the area: openMap() measures it and followCover() tests whether it
    // can be reached.
    mapBox_mc->setVisible(false);
    addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &LoadMap::addedToStage));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &LoadMap::removedFromStage));
}

LoadMap::~LoadMap()
{
    // Covers a picker destroyed without leaving the stage, since openMap() can also run off it.
    hideMap();
}

void LoadMap::setup(const std::optional<map::Marker>&, const Callback& onLocSet)
{
    onLocSet_ = onLocSet;
    // On a PC the callback runs before setup() returns, so the caller must be ready for it
    // beforehand.
    if (DevicePrefrence::isItPC()) {
        setMarker(desktopLatitude, desktopLongitude);
        return;
    }
    sendOnHub(EventManager::SHOW_GPS_ICON);
    // The permission answer may come after the picker is gone; the guarded pointer then turns it
    // into nothing.
    QPointer<LoadMap> self(this);
    const Callback open([self] {
        if (self != nullptr)
            self->openMap();
    });
    // Both outcomes lead to openMap(), which judges by the position itself and shows the notice if
    // there is none.
    MyLocation::getGPSPermission(open, open);
}

void LoadMap::setMarker(double Lat_p, double Long_p)
{
    // Stored before the callback runs, because the page reads the point from these fields.
    lat = Lat_p;
    long_ = Long_p;
    if (onLocSet_)
        onLocSet_();
}

void LoadMap::hideMap()
{
    if (map_ == nullptr)
        return;
    // map_ is emptied first, so a call back into the picker during the closing already sees no
    // open map; the local reference keeps the widget alive until the end.
    const platform::display::Ref<map::Map> closing = std::exchange(map_, nullptr);
    closing->removeEventListener(map::MapEvent::GET_MARKER_LIST, Callback::bind(this, &LoadMap::markersGot));
    closing->hideMap();
    mapOnStage = false;
}

void LoadMap::openMap()
{
    MyLocation::start();
    // A coordinate of exactly 0 counts as no position: latitude 35.7 with longitude 0 shows the
    // notice, makes no map and leaves one already open as it is.
    if (!platform::location::Geolocation::isSupported() || MyLocation::GPSLatitude == 0 ||
        MyLocation::GPSLongitude == 0) {
        showNoPosition();
        return;
    }
    // tryAgain() can come while a map is open; the old one is closed so that there is one at most.
    hideMap();
    map_ = mapMaker()();
    map_->addEventListener(map::MapEvent::GET_MARKER_LIST, Callback::bind(this, &LoadMap::markersGot));
    // Off the stage there is nothing to measure against, and the map gets an empty area.
    const QRectF area = stage() != nullptr ? mapBox_mc->getBounds(stage()) : QRectF();
    map_->setup(this, pickerOptions(area, MyLocation::GPSLatitude, MyLocation::GPSLongitude));
    // The starting value for followCover(): if the box is covered now, the next frame sees the
    // difference and hides the map.
    mapOnStage = true;
    QPointer<LoadMap> self(this);
    PageControllEvent hold(PageControllEvent::PREVENT_PAGE_CHANGING, Callback([self] {
                               if (self != nullptr)
                                   self->permission();
                           }),
                           this);
    dispatchEvent(hold);
}

void LoadMap::showNoPosition()
{
    Hints::show(contents::Contents::lang().t().text(QStringLiteral("GpsNoActive")), true, gpsNoticeDelay);
}

void LoadMap::markersGot(map::MapEvent* event)
{
    if (event == nullptr || event->makerList().isEmpty()) {
        // Nothing to take: the map stays open for the user to confirm again.
        TamriskLogger::log("The map sent no marker: no point is set");
        return;
    }
    // With several markers the last one counts: of three, the third.
    const map::Marker last = event->makerList().last();
    // The map closes before the page hears of the point. If the page's callback then asks for a
    // page change, permission() finds map_ empty and lets it pass.
    hideMap();
    sendOnHub(EventManager::HIDE_GPS_ICON);
    setMarker(last.lat, last.lng);
}

void LoadMap::permission()
{
    // Closing the map does not lift the hold; the next request finds no map and sends
    // LET_PAGE_CHANGE.
    if (map_ != nullptr) {
        hideMap();
        return;
    }
    PageControllEvent let(PageControllEvent::LET_PAGE_CHANGE);
    dispatchEvent(let);
}

bool LoadMap::mapBoxReachable() const
{
    return Obj::isAccesibleByMouse(mapBox_mc);
}

void LoadMap::followCover()
{
    if (map_ == nullptr)
        return;
    const bool reachable = mapBoxReachable();
    // The map is told only of changes. When a cover appears, reachable is false against a stored
    // true and the map is hidden once; the following frames compare equal and return here.
    if (reachable == mapOnStage)
        return;
    mapOnStage = reachable;
    map_->visibleMap(reachable);
}

void LoadMap::addedToStage()
{
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &LoadMap::followCover));
    if (Manager::eventDispacher != nullptr)
        Manager::eventDispacher->addEventListener(EventManager::SET_LOCATION_BY_GPS,
                                                  Callback::bind(this, &LoadMap::tryAgain));
}

void LoadMap::removedFromStage()
{
    sendOnHub(EventManager::HIDE_GPS_ICON);
    // No web view outlives its page.
    hideMap();
    // Mirrors addedToStage(), which adds both listeners again if the picker is put back.
    removeEventListener(Event::ENTER_FRAME, Callback::bind(this, &LoadMap::followCover));
    if (Manager::eventDispacher != nullptr)
        Manager::eventDispacher->removeEventListener(EventManager::SET_LOCATION_BY_GPS,
                                                     Callback::bind(this, &LoadMap::tryAgain));
}

void LoadMap::tryAgain()
{
    // Opens the map without asking for the permission again.
    openMap();
}

} // namespace post::ui::pages
