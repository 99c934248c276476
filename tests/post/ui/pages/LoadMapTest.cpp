/*
 * Tests the map picker with a fake map widget, scripted geolocation and a holder that records what
 * it is asked. On the desktop setup takes a fixed point at once; on a device it opens a map at the
 * position held in MyLocation, and a marker report from that map sets lat and long_ and closes it.
 * Manager::eventDispacher carries the icon events outwards and SET_LOCATION_BY_GPS inwards.
 * Position, dispatcher and map factory are static, so the fixture prepares the last two before the
 * picker exists and resets them all afterwards.
 */
#include "post/ui/pages/LoadMap.h"

#include "DevicePrefrence.h"
#include "appManager/PageControllEvent.h"
#include "com/velqorapp/gps/MyLocation.h"
#include "map/DisplayMapOption.h"
#include "map/MapEvent.h"
#include "popForm/DialogEngineFixture.h"
#include "post/core/EventManager.h"
#include "post/core/Manager.h"
#include "post/ui/pages/Hints.h"
#include "support/ScriptedGeolocation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace post::ui::pages {

using appManager::PageControllEvent;
using com::velqorapp::gps::MyLocation;
using platform::display::Ref;
using platform::location::PermissionStatus;
using post::core::EventManager;
using post::core::Manager;

namespace {

// A map widget that keeps its options, its shows and hides, and reports the
// markers a test gives.
class FakeMap : public map::Map
{
public:
    // Stores the options through the base class, where options() gives them back to the tests; no
    // view is opened.
    void setup(platform::display::Container*, const map::DisplayMapOption& option) override
    {
        setDisplayMapWindow(option);
        ++opened;
    }
    void hideMap() override { ++closed; }
    void visibleMap(bool show) override { shows.push_back(show); }
    void report(const QList<map::Marker>& markers)
    {
        map::MapEvent event(map::MapEvent::GET_MARKER_LIST, false, markers);
        dispatchEvent(event);
    }
    int opened = 0;
    int closed = 0;
    // The order counts: false then true means taken off and put back, and an empty list means the
    // picker made no such call.
    std::vector<bool> shows;
};

class LoadMapTest : public DialogEngineTest
{
protected:
    LoadMapTest()
    {
        contents::Contents::lang().t().saveValue("GpsNoActive", "موقعیت یاب دستگاه روشن نمی باشد");
        contents::Contents::lang().t().saveValue("back", "بازگشت");
        Manager::eventDispacher = platform::display::make<Manager>();
        for (const QString& type : {EventManager::SHOW_GPS_ICON, EventManager::HIDE_GPS_ICON})
            Manager::eventDispacher->addEventListener(type, [this, type] { hub << type; });
        LoadMap::mapMaker() = [this] {
            auto made = platform::display::make<FakeMap>();
            // The extra reference keeps a replaced map readable, as when maps[0] is checked after
            // a second setup.
            maps.push_back(made);
            return Ref<map::Map>(made);
        };
        holder = platform::display::make<platform::display::Clip>();
        // The picker hands over its callback in this event; pageChange later calls it in the
        // shell's place.
        holder->addEventListener(PageControllEvent::PREVENT_PAGE_CHANGING,
                                 [this](PageControllEvent* e) { permission = e->permitionReceiver; });
        holder->addEventListener(PageControllEvent::LET_PAGE_CHANGE, [this] { ++released; });
        stage().addChild(holder);
        picker = &placedIn<LoadMap>();
    }
    ~LoadMapTest() override
    {
        // A picker that leaves the display sends HIDE_GPS_ICON through the dispatcher, so the
        // stage is emptied while eventDispacher still exists.
        stage().removeChildren();
        // The factory set in the constructor captured this fixture; one without a capture takes
        // its place before the fixture is gone.
        LoadMap::mapMaker() = [] { return Ref<map::Map>(platform::display::make<FakeMap>()); };
        MyLocation::forgetRun();
        DevicePrefrence::forgetRun();
        MyLocation::GPSLatitude = 0;
        MyLocation::GPSLongitude = 0;
        Manager::eventDispacher.reset();
    }
    // Builds the clip by its library name and adds it to the holder. T has to be a class the built
    // clip really is, or the cast gives null.
    template <class T>
    T& placedIn()
    {
        const auto clip = library.create(QStringLiteral("LoadMap"));
        holder->addChild(clip);
        return *qobject_cast<T*>(clip.get());
    }
    // Has to run before setup, which chooses its path by the platform and reads the position at
    // that moment.
    void onDevice(double latitude, double longitude, PermissionStatus status = PermissionStatus::Granted)
    {
        DevicePrefrence::assumePlatform(platform::system::BuildKind::Android, "Linux 4.19 android");
        geolocation->status = status;
        MyLocation::GPSLatitude = latitude;
        MyLocation::GPSLongitude = longitude;
    }
    FakeMap& lastMap() { return *maps.back(); }
    // The shell asks the holder at a page change.
    void pageChange() { permission(); }

    ScriptedGeolocationScope geolocation;
    Ref<platform::display::Clip> holder;
    LoadMap* picker = nullptr;
    std::vector<Ref<FakeMap>> maps;
    QStringList hub;
    // Empty until PREVENT_PAGE_CHANGING arrives, which the desktop path does not send; pageChange
    // therefore needs an opened map first.
    platform::events::Callback permission;
    int released = 0;
};

TEST_F(LoadMapTest, TheDesktopTakesTheFixedPointAtOnceWithoutIconOrMap)
{
    int set = 0;
    // NaN stands for no point chosen yet.
    EXPECT_TRUE(std::isnan(picker->lat));
    EXPECT_FALSE(picker->mapBox()->visible());
    picker->setup(std::nullopt, [&] { ++set; });
    // The callback has already run when setup returns; the desktop path waits for nothing.
    EXPECT_EQ(set, 1);
    EXPECT_EQ(picker->lat, 35.704583);
    EXPECT_EQ(picker->long_, 51.390599);
    EXPECT_TRUE(maps.empty());
    EXPECT_TRUE(hub.isEmpty());
    EXPECT_FALSE(static_cast<bool>(permission));
}

TEST_F(LoadMapTest, ADeviceOpensTheMapAtItsPositionWithThePickersOptions)
{
    onDevice(35.75, 51.41);
    // The marker at 1, 2 does not decide where the map opens: the location checked below is the
    // device's 35.75, 51.41.
    picker->setup(map::Marker(1, 2));
    EXPECT_EQ(hub, QStringList{EventManager::SHOW_GPS_ICON});
    ASSERT_EQ(maps.size(), 1u);
    const map::DisplayMapOption& o = lastMap().options();
    // The area is measured against the stage, not the picker, so the offsets of the picker's
    // parents count in it.
    EXPECT_EQ(o.area, picker->mapBox()->getBounds(&stage()));
    EXPECT_EQ(o.fullScreenArea, contents::Contents::config().stageMovedRect());
    EXPECT_EQ(o.fullscreen, "RESTORE");
    ASSERT_EQ(o.location.size(), 1);
    EXPECT_EQ(o.location[0].lat, 35.75);
    EXPECT_EQ(o.location[0].lng, 51.41);
    EXPECT_TRUE(o.marker);
    EXPECT_TRUE(o.markerAndPanTo);
    EXPECT_EQ(o.defaultZoom, 17);
    EXPECT_TRUE(o.sendButton);
    EXPECT_EQ(o.sendButtonLocation.title, "تائید آدرس");
    EXPECT_EQ(o.sendButtonLocation.position, QRectF(10, 80, 97, 30));
    EXPECT_FALSE(o.searchBox);
    EXPECT_EQ(o.fullScreenButtonStyle.title, "بزرگ نمایی");
    EXPECT_EQ(o.fullScreenButtonStyle.position, QRectF(10, 120, 70, 30));
    EXPECT_EQ(o.restoreFullScreenButtonStyle.title, "کوچک نمایی");
    EXPECT_EQ(o.restoreFullScreenButtonStyle.position, QRectF(10, 120, 70, 30));
    EXPECT_TRUE(o.activeBackDevice);
    EXPECT_TRUE(static_cast<bool>(permission));
}

TEST_F(LoadMapTest, WithoutAPositionItSaysSoForTwoSecondsAndTheIconTriesAgain)
{
    struct Case {
        const char* what;
        bool supported;
        double lat, lng;
        PermissionStatus status;
    };
    // A zero in either coordinate counts as no position, so 0 with 51.4 fails just as 0 with 0
    // does. The last case has good coordinates and a granted permission and fails on the missing
    // support alone.
    const Case cases[] = {{"no fix yet", true, 0, 0, PermissionStatus::Granted},
                          {"latitude 0", true, 0, 51.4, PermissionStatus::Granted},
                          {"longitude 0, permission refused", true, 35.7, 0, PermissionStatus::Denied},
                          {"no geolocation", false, 35.7, 51.4, PermissionStatus::Granted}};
    for (const Case& c : cases) {
        onDevice(c.lat, c.lng, c.status);
        geolocation->supported = c.supported;
        hub.clear();
        picker->setup(std::nullopt);
        // The question is pending once setup has asked it, so the refusal has to come after that
        // call.
        if (c.status == PermissionStatus::Denied)
            geolocation->answer(PermissionStatus::Denied); // the user refuses the question
        open();
        EXPECT_TRUE(maps.empty()) << c.what;
        ASSERT_TRUE(Hints::isOpen()) << c.what;
        EXPECT_EQ(second->shownContent()->mainTXT, "موقعیت یاب دستگاه روشن نمی باشد");
        EXPECT_EQ(second->shownContent()->buttonList.size(), 1u) << "closable";
        // 1999 ms and then 1 more place the closing at 2000 ms.
        advance(1999);
        EXPECT_TRUE(Hints::isOpen());
        advance(1);
        EXPECT_FALSE(Hints::isOpen());
        // hub was cleared at the start of the round, so this also shows that no HIDE_GPS_ICON
        // followed.
        EXPECT_EQ(hub, QStringList{EventManager::SHOW_GPS_ICON}) << "the icon stays";
    }
    geolocation->supported = true;
    MyLocation::GPSLatitude = 35.7;
    MyLocation::GPSLongitude = 51.4;
    // The event alone makes the same picker try again, without a new setup. The rounds above made
    // no map, so the one counted here comes from this event.
    Manager::eventDispacher->dispatchEvent(EventManager(EventManager::SET_LOCATION_BY_GPS));
    EXPECT_EQ(maps.size(), 1u);
}

TEST_F(LoadMapTest, TheLastReportedMarkerIsThePointAndTheNextPageChangeGoesThrough)
{
    onDevice(35.75, 51.41);
    int set = 0;
    picker->setup(std::nullopt, [&] { ++set; });
    lastMap().report({});
    EXPECT_TRUE(picker->mapOpen()) << "an empty report takes nothing";
    // Of the two markers the second, 35.2 and 51.3, becomes the point.
    lastMap().report({map::Marker(35.1, 51.1), map::Marker(35.2, 51.3)});
    EXPECT_EQ(set, 1);
    EXPECT_EQ(picker->lat, 35.2);
    EXPECT_EQ(picker->long_, 51.3);
    EXPECT_FALSE(picker->mapOpen());
    EXPECT_EQ(lastMap().closed, 1);
    EXPECT_EQ(hub, (QStringList{EventManager::SHOW_GPS_ICON, EventManager::HIDE_GPS_ICON}));
    // The report has closed the map already, so the first request is let through; with the map
    // open it takes two, as the next test shows.
    pageChange();
    EXPECT_EQ(released, 1);
}

TEST_F(LoadMapTest, WhileTheMapIsOpenTheFirstPageChangeOnlyClosesIt)
{
    onDevice(35.75, 51.41);
    picker->setup(std::nullopt);
    pageChange();
    EXPECT_EQ(released, 0);
    EXPECT_FALSE(picker->mapOpen());
    EXPECT_EQ(lastMap().closed, 1);
    pageChange();
    EXPECT_EQ(released, 1);
}

TEST_F(LoadMapTest, ASecondSetupReplacesTheOpenMap)
{
    onDevice(35.75, 51.41);
    picker->setup(std::nullopt);
    // The latitude alone moves, from 35.75 to 35.8, which tells the second map's options from the
    // first's.
    MyLocation::GPSLatitude = 35.8;
    picker->setup(std::nullopt);
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0]->closed, 1);
    EXPECT_EQ(maps[1]->closed, 0);
    EXPECT_EQ(maps[1]->options().location[0].lat, 35.8);
    EXPECT_EQ(picker->mapWidget(), maps[1].get());
}

TEST_F(LoadMapTest, ADialogOverTheMapTakesItsViewOffAndClosingPutsTheSameMapBack)
{
    onDevice(35.75, 51.41);
    picker->setup(std::nullopt);
    stepFrames(2);
    EXPECT_TRUE(lastMap().shows.empty()) << "reachable as it opened";
    // Added after the holder, the dialog lies above the picker on the stage.
    stage().addChild(second->ref()); // the dialog above the page
    Hints::show("over the map", true, 0);
    open();
    EXPECT_EQ(lastMap().shows, std::vector<bool>{false});
    Hints::hide();
    stepFrames(10);
    // The view goes off and on through visibleMap and not hideMap, so closed stays 0 and no second
    // widget is made.
    EXPECT_EQ(lastMap().shows, (std::vector<bool>{false, true}));
    EXPECT_EQ(maps.size(), 1u);
    EXPECT_EQ(lastMap().closed, 0);
}

TEST_F(LoadMapTest, LeavingTheDisplayHidesTheIconClosesTheMapAndStopsListening)
{
    onDevice(35.75, 51.41);
    picker->setup(std::nullopt);
    holder->removeChild(picker);
    EXPECT_EQ(hub, (QStringList{EventManager::SHOW_GPS_ICON, EventManager::HIDE_GPS_ICON}));
    EXPECT_EQ(lastMap().closed, 1);
    // Sent after the picker has left; a listener still attached would open a second map.
    Manager::eventDispacher->dispatchEvent(EventManager(EventManager::SET_LOCATION_BY_GPS));
    EXPECT_EQ(maps.size(), 1u);
}

} // namespace
} // namespace post::ui::pages
