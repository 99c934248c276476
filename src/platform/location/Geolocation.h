#pragma once

#include "platform/location/PositionSource.h"

#include <QString>

#include <memory>

namespace platform::location {

// The platform's geolocation: whether there is one, the location permission,
// which optional settings it offers, and new position sources.
//
// On the desktop it is Qt Positioning replaying a log of NMEA sentences (a
// position receiver's own output) when one is named, and nothing otherwise:
// the system's default source stays silent without its service. The desktop
// has no permission question, so the permission counts as granted.
class Geolocation {
public:
    // What a platform offers; tests install a scripted one.
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual bool isSupported() const = 0;
        virtual PermissionStatus permissionStatus() const = 0;
        virtual bool offersDesiredAccuracy() const = 0;
        virtual bool offersAutomaticPausing() const = 0;
        virtual std::unique_ptr<PositionSource> createSource() = 0;
    };

    static bool isSupported();
    static PermissionStatus permissionStatus();
    static bool offersDesiredAccuracy();
    static bool offersAutomaticPausing();
    static std::unique_ptr<PositionSource> createSource();

    // Desktop: the NMEA log to replay as the device's positions, a path
    // inside the application folder or an absolute one; empty for none.
    static void replayLog(const QString& path);

    // Replaces the platform's backend; an empty one puts the platform's back.
    static void setBackend(std::shared_ptr<Backend> backend);
};

} // namespace platform::location
