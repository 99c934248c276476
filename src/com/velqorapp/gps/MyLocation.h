#pragma once

#include "platform/events/Callback.h"
#include "platform/location/PositionSource.h"

#include <QString>

#include <memory>

namespace com::velqorapp::gps {

// The device position of the whole application, and the location-permission
// flow that pages run before they ask for it. A coordinate of exactly 0 means
// that no position is known yet. Callbacks queued with start wait for the
// next position. On the desktop a debug start gives a fixed position.
class MyLocation
{
public:
    using Callback = platform::events::Callback;
    using PositionSource = platform::location::PositionSource;

    MyLocation() = delete;

    // The latest position in degrees; 0 while there is none.
    static inline double GPSLatitude = 0;
    static inline double GPSLongitude = 0;
    // Five decimals for the rounded getters.
    static constexpr unsigned roundingFactor = 100000;
    // Where a debug start on the desktop puts the device.
    static constexpr double debugLatitude = 35.7137559;
    static constexpr double debugLongitude = 51.4149215;

    // Queues the callback and makes sure position updates run: once the
    // permission is granted a source is made and followed. Until then every
    // start asks again. With a known position the callback runs at once.
    static void start(bool DebugGPS = false, const Callback& onFirstPointLoaded = nullptr);
    // At most one of the two runs, at once or once the user has answered.
    static void getGPSPermission(const Callback& onPermissionGranted = nullptr,
                                 const Callback& onPermissionDenied = nullptr);

    // The coordinates times roundingFactor, rounded with halves upward, and divided back.
    static double GPSLatitudeRound();
    static double GPSLongitudeRound();

    // The position source, none until the permission was granted once.
    // Setting it is logged with the call stack: it should happen once.
    static const std::shared_ptr<PositionSource>& geo();
    static void setGeo(std::shared_ptr<PositionSource> source);

    // The plain distance in degrees from the rounded position.
    static double calculateDistance(const QString& Latitude, const QString& Longitude);
    // True when either coordinate is not 0.
    static bool isOn();
    // Removes the first queued occurrence of the callback.
    static void stopListenForFirst(const Callback& onFirstPointLoaded);
    // No platform here has a location settings page to open, nor a position
    // service beyond the standard one: both answer false.
    static bool openLocationSetting();
    static bool isProfesionalLocationSupports();

    // Forgets the position, the queue and the source, as a new run would.
    static void forgetRun();

private:
    static void positionUpdated(const platform::location::Position& position);
    static void callWaiting();
    static void sourceGranted();
};

} // namespace com::velqorapp::gps
