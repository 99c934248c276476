/*
 * Runs MyLocation against a scripted geolocation to check when a start answers, how a permission
 * question is settled and when waiting callbacks run. A test picks a platform and a permission
 * status, calls start() or getGPSPermission(), then plays the outside world with move() for
 * positions and answer() for the user's reply. MyLocation and DevicePrefrence keep static state,
 * so the fixture's destructor clears both. A test that needs a second beginning calls forgetRun()
 * itself.
 */
#include "com/velqorapp/gps/MyLocation.h"

#include "DevicePrefrence.h"
#include "LogCapture.h"
#include "support/ManualRuntime.h"
#include "support/ScriptedGeolocation.h"

#include <gtest/gtest.h>

namespace {

using com::velqorapp::gps::MyLocation;
using platform::events::Callback;
using platform::location::PermissionStatus;
using platform::system::BuildKind;

class MyLocationTest : public ManualRuntimeTest {
protected:
    ~MyLocationTest() override
    {
        MyLocation::forgetRun();
        DevicePrefrence::forgetRun();
    }
    void onAndroid() { DevicePrefrence::assumePlatform(BuildKind::Android, "Linux 4.19 android"); }
    void onIOS() { DevicePrefrence::assumePlatform(BuildKind::IOS, "iPhone OS 16.1"); }

    // A callback that counts its calls.
    Callback counter(int& calls) { return Callback([&calls] { ++calls; }); }

    ScriptedGeolocationScope geolocation;
};

TEST_F(MyLocationTest, DesktopDebugStartGivesTheFixedPositionAtOnce)
{
    geolocation->status = PermissionStatus::Granted;
    LogCapture log;
    int calls = 0;
    MyLocation::start(true, counter(calls));
    EXPECT_EQ(calls, 1);
    // The true given to start() selects this fixed position. No move() was made, so the one call
    // counted above can only come from it.
    EXPECT_EQ(MyLocation::GPSLatitude, 35.7137559);
    EXPECT_EQ(MyLocation::GPSLongitude, 51.4149215);
    // Rounded to five decimals: 35.7137559 becomes 35.71376 and 51.4149215 becomes 51.41492.
    EXPECT_EQ(MyLocation::GPSLatitudeRound(), 35.71376);
    EXPECT_EQ(MyLocation::GPSLongitudeRound(), 51.41492);
    EXPECT_TRUE(MyLocation::isOn());

    // The grant made the source, once, and said where from.
    const QStringList lines = log.captured();
    // Gives the index of the first line with this beginning, or -1. A line missing further down
    // the chain fails its EXPECT_GT, since -1 is never greater than another index.
    const auto at = [&lines](const QString& start) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(start))
                return i;
        return qsizetype(-1);
    };
    EXPECT_GE(at("*************** Geo created**********"), 0);
    EXPECT_GT(at("Default GPS started"), at("*************** Geo created**********"));
    EXPECT_GT(at("**** Start gps ****"), at("Default GPS started"));
    EXPECT_GT(at("Geolocation for MyLocation has been set from  \n > "), at("**** Start gps ****"));
    EXPECT_EQ(geolocation->sources().size(), 1u);
    EXPECT_TRUE(geolocation->sources().front()->started);

    MyLocation::start(true, counter(calls));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(geolocation->sources().size(), 1u);
}

TEST_F(MyLocationTest, DescriptorHintsAreForTheDesktopOnly)
{
    geolocation->status = PermissionStatus::Granted;
    {
        LogCapture log;
        MyLocation::start();
        // The shipped descriptor asks for the fine position only, with a text of its own.
        EXPECT_FALSE(log.captured().filter("You have to add below permisions on the Android manifest:").isEmpty());
        EXPECT_FALSE(log.captured().filter("ACCESS_COARSE_LOCATION").isEmpty());
        EXPECT_FALSE(log.captured().filter("Add below permition to <InfoAdditions> tag for iOS versions").isEmpty());
    }
    // Without this the Android start would find the desktop run's source already made, and the
    // empty filters below would prove nothing about the platform.
    MyLocation::forgetRun();
    onAndroid();
    LogCapture log;
    MyLocation::start();
    // Both spellings are those of the logged hints, "permisions" for Android and "permition" for
    // iOS. They must change together with those texts, or these checks would pass without looking
    // at anything.
    EXPECT_TRUE(log.captured().filter("permisions").isEmpty());
    EXPECT_TRUE(log.captured().filter("permition").isEmpty());
}

TEST_F(MyLocationTest, WaitingCallbacksRunOnceAtTheNextPosition)
{
    onAndroid();
    geolocation->status = PermissionStatus::Granted;
    int first = 0;
    int queuedInside = 0;
    MyLocation::start(false, counter(first));
    // Calls start() from inside a waiting callback, the case where the waiting list could be
    // changed while it is being run.
    MyLocation::start(false, Callback([&] { MyLocation::start(false, counter(queuedInside)); }));
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(MyLocation::isOn());

    geolocation->move(35.75, 51.5);
    EXPECT_EQ(MyLocation::GPSLatitude, 35.75);
    EXPECT_EQ(first, 1);
    // Queued while the callbacks ran, with a position known: it ran at once.
    EXPECT_EQ(queuedInside, 1);
    // A waiting callback is used up by its first run, so a further position leaves both counts at
    // 1.
    geolocation->move(35.76, 51.5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(queuedInside, 1);

    int later = 0;
    MyLocation::start(false, counter(later));
    EXPECT_EQ(later, 1);

    // A coordinate of 0 is no position: a callback waits.
    geolocation->move(0, 51.5);
    int waiting = 0;
    MyLocation::start(false, counter(waiting));
    EXPECT_EQ(waiting, 0);
    // Kept in a variable because start() and stopListenForFirst() must be given the same callback.
    // It shares its counter with the callback still waiting, so a count of 1 after the move shows
    // that just one of the two ran.
    const Callback dropped = counter(waiting);
    MyLocation::start(false, dropped);
    MyLocation::stopListenForFirst(dropped);
    geolocation->move(35.7, 51.4);
    EXPECT_EQ(waiting, 1);
}

TEST_F(MyLocationTest, PermissionFlowGivesOneAnswer)
{
    // One row is one question: the status before it, what happens after it, and the single answer
    // expected. A value in noticed is sent as a notice, one in polled changes the status silently
    // so that only the poll can find it, and an empty optional skips that step.
    struct Case {
        const char* name;
        bool ios;
        PermissionStatus before;
        bool requestFails;
        // What the user does once asked: a notice, a change the poll sees, or both.
        std::optional<PermissionStatus> noticed;
        std::optional<PermissionStatus> polled;
        const char* answer;
        // Requests this row may add; 0 where the status before already settles the question.
        int requests;
    };
    using S = PermissionStatus;
    // Denied is final on iOS but asked again on Android: the same status gives "denied" with 0
    // requests in one row and "granted" with 1 in the other. In "notice and poll" the notice comes
    // first and wins, so the later Denied must not add a second answer.
    const QList<Case> cases = {
        {"granted before", false, S::Granted, false, {}, {}, "granted", 0},
        {"granted in use before", true, S::GrantedWhenInUse, false, {}, {}, "granted", 0},
        {"refused before on iOS", true, S::Denied, false, {}, {}, "denied", 0},
        {"refused before on Android", false, S::Denied, false, S::Granted, {}, "granted", 1},
        {"notice", true, S::Undetermined, false, S::GrantedWhenInUse, {}, "granted", 1},
        {"poll", false, S::Undetermined, false, {}, S::Denied, "denied", 1},
        {"notice and poll", false, S::Undetermined, false, S::Granted, S::Denied, "granted", 1},
        {"failed request", true, S::Undetermined, true, {}, {}, "denied", 1},
    };
    for (const Case& c : cases) {
        c.ios ? onIOS() : onAndroid();
        geolocation->status = c.before;
        geolocation->requestFails = c.requestFails;
        // The request count runs on through all rows, so each row is measured from its own start.
        const int requestsBefore = geolocation->permissionRequests();
        QStringList answers;
        MyLocation::getGPSPermission(Callback([&] { answers << "granted"; }), Callback([&] { answers << "denied"; }));
        advance(2000); // the user has not answered yet: the poll sees no change
        if (c.noticed)
            geolocation->answer(*c.noticed);
        if (c.polled)
            geolocation->answer(*c.polled, false);
        advance(500);
        // Comparing the whole list checks number and content together: a second call of either
        // callback would make it two entries long.
        EXPECT_EQ(answers, QStringList{c.answer}) << c.name;
        EXPECT_EQ(geolocation->permissionRequests() - requestsBefore, c.requests) << c.name;
        // The question's source goes once it is answered.
        advance(500);
        EXPECT_EQ(geolocation->liveSources(), 0) << c.name;
    }
}

TEST_F(MyLocationTest, StartsBeforeTheGrantEachAskAndTheGrantMakesOneSource)
{
    onIOS();
    MyLocation::start();
    MyLocation::start();
    EXPECT_EQ(geolocation->permissionRequests(), 2);
    EXPECT_FALSE(MyLocation::geo());

    geolocation->answer(PermissionStatus::Granted);
    ASSERT_TRUE(MyLocation::geo());
    // Questions make sources of their own, so the count is taken after the grant and compared
    // later, not checked against a fixed number.
    const auto made = geolocation->sources().size();
    MyLocation::start();
    EXPECT_EQ(geolocation->sources().size(), made);
    EXPECT_EQ(geolocation->permissionRequests(), 2);

    // A denial leaves the position unknown.
    MyLocation::forgetRun();
    // Opens the question again. With Granted still standing, this start would make a source
    // without asking, and the denial below would test nothing.
    geolocation->status = PermissionStatus::Undetermined;
    MyLocation::start();
    geolocation->answer(PermissionStatus::Denied);
    EXPECT_FALSE(MyLocation::geo());
    EXPECT_FALSE(MyLocation::isOn());
}

TEST_F(MyLocationTest, PlainDistanceInDegreesFromTheRoundedPosition)
{
    onAndroid();
    geolocation->status = PermissionStatus::Granted;
    MyLocation::start();
    geolocation->move(35.7, 51.4);
    // A 3-4-5 triangle: 38.7 - 35.7 = 3 and 55.4 - 51.4 = 4, and the root of 9 + 16 is 5. The
    // target comes in as text, and the result makes no allowance for the curve of the earth.
    EXPECT_DOUBLE_EQ(MyLocation::calculateDistance("38.7", "55.4"), 5);
}

} // namespace
