/*
 * Keeps one application-wide position and hands it to callbacks that each run once per queueing. A
 * start queues its callback and, while no source exists, asks for permission; the grant creates
 * the source, whose updates store the coordinates and empty the queue. With a source and a known
 * position, start empties the queue itself. A denial leaves the callbacks queued, and a later
 * start asks again.
 */
#include "com/velqorapp/gps/MyLocation.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "com/velqorapp/StringFunctions.h"
#include "com/velqorapp/gps/LocationPermission.h"
#include "platform/data/EcmaNumber.h"
#include "platform/location/Geolocation.h"
#include "platform/runtime/Error.h"

#include <QList>

#include <cmath>

namespace com::velqorapp::gps {

namespace {

using platform::events::Callback;

struct State {
    QList<Callback> waiting;
    std::shared_ptr<MyLocation::PositionSource> geo;
};

State& state()
{
    static State s;
    return s;
}

const QString androidEntries[] = {
    QStringLiteral(R"(<uses-permission android:name="android.permission.ACCESS_FINE_LOCATION"/>)"),
    QStringLiteral(R"(<uses-permission android:name="android.permission.ACCESS_COARSE_LOCATION"/>)"),
};

// Looked up as one text, so a descriptor with the two keys in another order or with another
// sentence still gets the hint.
const QString iosBlock = QStringLiteral(
    "<key>NSLocationAlwaysUsageDescription</key>\n<string>The application needs your location</string>\n"
    "<key>NSLocationWhenInUseUsageDescription</key>\n<string>The application needs your location</string>");

// A developer aid: what the descriptor must declare for the location to work on the devices.
void showDescriptorHints()
{
    // Descriptor and entries go through the same cleaning, so the spacing it removes does not
    // affect the comparison.
    const QString descriptor = StringFunctions::clearSpacesAndTabs(DevicePrefrence::appDescriptorText());
    const auto declares = [&descriptor](const QString& entry) {
        return descriptor.contains(StringFunctions::clearSpacesAndTabs(entry));
    };
    if (!declares(androidEntries[0]) || !declares(androidEntries[1]))
        TamriskLogger::log(QStringLiteral("You have to add below permisions on the Android manifest:"),
                           u'\n' + androidEntries[0] + u'\n' + androidEntries[1]);
    if (!declares(iosBlock))
        TamriskLogger::log(QStringLiteral("Add below permition to <InfoAdditions> tag for iOS versions"),
                           u'\n' + iosBlock);
}

// Adding 0.5 before the floor sends halves upward for negative values too: a scaled -1.5 becomes
// -1. For example 35.7137559 scales to 3571375.59, floors to 3571376 and returns as 35.71376.
double rounded(double coordinate)
{
    return std::floor(coordinate * MyLocation::roundingFactor + 0.5) / MyLocation::roundingFactor;
}

} // namespace

void MyLocation::start(bool DebugGPS, const Callback& onFirstPointLoaded)
{
    if (onFirstPointLoaded)
        state().waiting.append(onFirstPointLoaded);
    // The debug position does not end the start: without a source the permission is still
    // requested, and later updates replace these coordinates.
    if (DebugGPS && DevicePrefrence::isItPC()) {
        GPSLatitude = debugLatitude;
        GPSLongitude = debugLongitude;
        callWaiting();
    }
    if (!state().geo) {
        TamriskLogger::log(QStringLiteral("*************** Geo created**********"));
        if (DevicePrefrence::isItPC())
            showDescriptorHints();
        TamriskLogger::log(QStringLiteral("Default GPS started"));
        getGPSPermission(Callback(&MyLocation::sourceGranted));
    } else if (GPSLatitude != 0 && GPSLongitude != 0) {
        callWaiting();
    }
}

// Every start before the grant asks again; the first grant makes the source.
void MyLocation::sourceGranted()
{
    // Several starts may have questions open at once; grants after the first must not replace the
    // running source.
    if (state().geo)
        return;
    TamriskLogger::log(QStringLiteral("**** Start gps ****"));
    setGeo(platform::location::Geolocation::createSource());
    // The handler is attached before updates start, so that the first position is not missed.
    state().geo->onUpdate = &MyLocation::positionUpdated;
    state().geo->startUpdates();
}

void MyLocation::getGPSPermission(const Callback& onPermissionGranted, const Callback& onPermissionDenied)
{
    LocationPermission::ask(onPermissionGranted, onPermissionDenied);
}

void MyLocation::positionUpdated(const platform::location::Position& position)
{
    GPSLatitude = position.latitude;
    GPSLongitude = position.longitude;
    callWaiting();
}

// A callback queued while these run waits for the next position.
void MyLocation::callWaiting()
{
    // The queue is emptied before the loop, so callbacks may call start or stopListenForFirst
    // without disturbing the iteration. Those already taken into this list can no longer be
    // withdrawn.
    const QList<Callback> due = std::exchange(state().waiting, {});
    for (const Callback& callback : due)
        callback();
}

double MyLocation::GPSLatitudeRound() { return rounded(GPSLatitude); }

double MyLocation::GPSLongitudeRound() { return rounded(GPSLongitude); }

const std::shared_ptr<MyLocation::PositionSource>& MyLocation::geo() { return state().geo; }

// Only stores the source; the update handler and the start of updates come from sourceGranted.
// Once a source is set, start no longer asks for permission.
void MyLocation::setGeo(std::shared_ptr<PositionSource> source)
{
    TamriskLogger::log(QStringLiteral("Geolocation for MyLocation has been set from "), QStringLiteral("\n > "),
                       platform::runtime::stackText());
    state().geo = std::move(source);
}

// Treats degrees as flat coordinates, so the result is not in metres. From 35.71376, 51.41492 to
// "35.71676", "51.41892" the differences are 0.003 and 0.004, giving 0.005. A text that converts
// to NaN makes the result NaN.
double MyLocation::calculateDistance(const QString& Latitude, const QString& Longitude)
{
    using platform::data::EcmaNumber;
    const double dLat = EcmaNumber::fromText(Latitude) - GPSLatitudeRound();
    const double dLon = EcmaNumber::fromText(Longitude) - GPSLongitudeRound();
    return std::sqrt(dLat * dLat + dLon * dLon);
}

bool MyLocation::isOn() { return GPSLatitude != 0 || GPSLongitude != 0; }

void MyLocation::stopListenForFirst(const Callback& onFirstPointLoaded)
{
    QList<Callback>& waiting = state().waiting;
    for (qsizetype i = 0; i < waiting.size(); ++i)
        if (waiting[i].sameAs(onFirstPointLoaded)) {
            // Leaves the loop straight after the removal; a callback queued twice remains queued
            // once.
            waiting.removeAt(i);
            return;
        }
}

bool MyLocation::openLocationSetting() { return false; }

bool MyLocation::isProfesionalLocationSupports() { return false; }

void MyLocation::forgetRun()
{
    GPSLatitude = 0;
    GPSLongitude = 0;
    // Drops only this class's reference to the source; a copy of the pointer taken from geo keeps
    // it alive.
    state() = State();
}

} // namespace com::velqorapp::gps
