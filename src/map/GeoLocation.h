#pragma once

#include "map/AccuracyMode.h"
#include "map/Marker.h"
#include "platform/events/Callback.h"
#include "platform/events/EventDispatcher.h"
#include "platform/location/PositionSource.h"

#include <QString>

#include <memory>
#include <optional>

namespace map {

// The map's own position source, reporting its state with MapEvents:
// GEOLOCATION_UPDATE at each position, MARKER_ISREADY once the first is known
// (once per setup), NOSUPPORTED on a device without geolocation and
// GPS_NO_ACTIVE when the position is read before one is known. A debug setup
// gives a fixed position. Only an event source; it is never displayed.
class GeoLocation : public platform::events::EventDispatcher
{
    Q_OBJECT
public:
    GeoLocation();
    ~GeoLocation() override;

    // Where a debug setup puts the device.
    static constexpr double debugLatitude = 35.700726037213926;
    static constexpr double debugLongitude = 51.39178147280688;

    // Starts the source; pausing and accuracy take effect once the permission
    // is granted, and only where the platform offers both.
    void setup(bool DebugGPS = true, bool pauseAutomatically = true,
               const QString& accuracy = AccuracyMode::LOCATION_ACCURACY_NEAREST_TEN_METERS);

    // The latest position, none before the first. Reading it reports
    // NOSUPPORTED or GPS_NO_ACTIVE when there is no position to be had.
    std::optional<Marker> marker();

    // Change the source's settings, once it exists; an unknown accuracy name is
    // logged and changes nothing.
    void setAccuracy(const QString& accuracy);
    void pausesLocationUpdatesAutomatically(bool pause);

    // Forgets the position and the source, as a new run would.
    void forgetRun();

private:
    void report(const QString& type);
    void watchForFirstMarker();
    void granted();
    void updated(const platform::location::Position& position);

    std::optional<Marker> marker_;
    std::unique_ptr<platform::location::PositionSource> source_;
    bool debug_ = false;
    bool pauseAutomatically_ = true;
    QString accuracy_ = AccuracyMode::LOCATION_ACCURACY_NEAREST_TEN_METERS;
    platform::events::Callback frameWatch_;
};

} // namespace map
