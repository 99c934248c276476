/*
 * Drives GeoLocation against a scripted geolocation and checks which events it sends, in which
 * order, and what marker() then returns. The fixture records the event types in one list, so an
 * unwanted extra event fails a test just as a lost one does. Permission and movement are fed in by
 * hand, and the ready event needs frames to be stepped.
 */
#include "map/GeoLocation.h"

#include "DevicePrefrence.h"
#include "com/velqorapp/gps/MyLocation.h"
#include "map/MapEvent.h"
#include "support/ManualRuntime.h"
#include "support/ScriptedGeolocation.h"

#include <gtest/gtest.h>

namespace {

using map::AccuracyMode;
using map::GeoLocation;
using map::MapEvent;
using platform::location::Accuracy;
using platform::location::PermissionStatus;

class GeoLocationTest : public ManualRuntimeTest {
protected:
    GeoLocationTest()
    {
        DevicePrefrence::assumePlatform(platform::system::BuildKind::Android, "Linux 4.19 android");
        for (const QString& type : {MapEvent::GEOLOCATION_UPDATE, MapEvent::NOSUPPORTED, MapEvent::MARKER_ISREADY,
                                    MapEvent::GPS_NO_ACTIVE})
            gps.addEventListener(type, platform::events::Callback([this](MapEvent* e) { events << e->type(); }));
    }
    ~GeoLocationTest() override
    {
        // Both classes keep state for the whole run, so it is dropped here before the next test
        // picks its platform.
        com::velqorapp::gps::MyLocation::forgetRun();
        DevicePrefrence::forgetRun();
    }

    // Declared before gps so that the script is in place when gps is built and is still there when
    // gps is destroyed.
    ScriptedGeolocationScope geolocation;
    GeoLocation gps;
    QStringList events;
};

TEST_F(GeoLocationTest, DebugSetupGivesTheFixedPosition)
{
    geolocation->supported = false;
    gps.setup(true);
    EXPECT_EQ(events, (QStringList{MapEvent::GEOLOCATION_UPDATE, MapEvent::MARKER_ISREADY}));
    const auto marker = gps.marker();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->lat, 35.700726037213926);
    EXPECT_EQ(marker->lng, 51.39178147280688);
    // In debug mode reading the marker sends nothing, whereas without support a read reports
    // NOSUPPORTED once more.
    EXPECT_EQ(events.size(), 2);
    EXPECT_TRUE(geolocation->sources().empty());
}

TEST_F(GeoLocationTest, WithoutGeolocationItSaysSoAndHasNoPosition)
{
    geolocation->supported = false;
    gps.setup(false);
    EXPECT_EQ(events, QStringList{MapEvent::NOSUPPORTED});
    EXPECT_FALSE(gps.marker());
    EXPECT_EQ(events, (QStringList{MapEvent::NOSUPPORTED, MapEvent::NOSUPPORTED}));
    EXPECT_TRUE(geolocation->sources().empty());
}

TEST_F(GeoLocationTest, FollowsTheSourceOnceGrantedAndIsReadyOnce)
{
    geolocation->status = PermissionStatus::Undetermined;
    gps.setup(false, true, AccuracyMode::LOCATION_ACCURACY_KILOMETER);
    EXPECT_FALSE(gps.marker());
    // Setting up and asking for the marker while the permission is undecided give a single event
    // between them, and idle frames add none.
    EXPECT_EQ(events, QStringList{MapEvent::GPS_NO_ACTIVE});
    stepFrames(2);
    EXPECT_EQ(events.size(), 1);

    geolocation->answer(PermissionStatus::GrantedWhenInUse);
    const auto& source = *geolocation->sources().front();
    EXPECT_TRUE(source.started);
    EXPECT_EQ(source.accuracy, Accuracy::Kilometer);
    EXPECT_EQ(source.pausing, true);

    geolocation->move(35.71, 51.42);
    geolocation->move(35.72, 51.43);
    // mid(1) skips the GPS_NO_ACTIVE from before the grant. Both moves are reported at once, but
    // MARKER_ISREADY is not there until frames have run.
    EXPECT_EQ(events.mid(1), (QStringList{MapEvent::GEOLOCATION_UPDATE, MapEvent::GEOLOCATION_UPDATE}));
    stepFrames(3);
    EXPECT_EQ(events.mid(3), QStringList{MapEvent::MARKER_ISREADY});
    EXPECT_EQ(gps.marker()->lat, 35.72);
    // One GPS_NO_ACTIVE, two updates and one ready make 4, so neither the later frames nor the
    // marker read added anything.
    EXPECT_EQ(events.size(), 4);
}

TEST_F(GeoLocationTest, PausingAndAccuracyAreSetOnlyWhereBothAreOffered)
{
    // The first pair names its type so that the bare braces after it can convert to the same type.
    for (const auto& [accuracyOffered, pausingOffered] : {std::pair{true, true}, {true, false}, {false, true}}) {
        geolocation->accuracyOffered = accuracyOffered;
        geolocation->pausingOffered = pausingOffered;
        geolocation->status = PermissionStatus::Granted;
        GeoLocation fresh;
        fresh.setup(false, false);
        // Each round adds a source to the same script, so the newest one, at the back, belongs to
        // this round's GeoLocation.
        const auto& source = *geolocation->sources().back();
        const bool both = accuracyOffered && pausingOffered;
        EXPECT_EQ(source.accuracy.has_value(), both);
        // The optional tells a pausing setting of false from one that was never made, which a
        // plain bool could not.
        EXPECT_EQ(source.pausing.has_value(), both);
        if (both) {
            EXPECT_EQ(source.accuracy, Accuracy::NearestTenMeters);
            EXPECT_EQ(source.pausing, false);
        }
    }
}

} // namespace
