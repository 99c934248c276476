/*
 * Forwards each query to the installed backend, or to the built-in desktop one when none is
 * installed. The choice is made anew at each call, so a newly installed backend serves the next
 * one.
 */
#include "platform/location/Geolocation.h"

#include "platform/location/DesktopGeolocation.h"

namespace platform::location {

namespace {

DesktopGeolocation& desktop()
{
    static DesktopGeolocation backend;
    return backend;
}

std::shared_ptr<Geolocation::Backend>& installed()
{
    static std::shared_ptr<Geolocation::Backend> backend;
    return backend;
}

Geolocation::Backend& backend()
{
    if (installed())
        return *installed();
    return desktop();
}

} // namespace

bool Geolocation::isSupported() { return backend().isSupported(); }

PermissionStatus Geolocation::permissionStatus() { return backend().permissionStatus(); }

bool Geolocation::offersDesiredAccuracy() { return backend().offersDesiredAccuracy(); }

bool Geolocation::offersAutomaticPausing() { return backend().offersAutomaticPausing(); }

std::unique_ptr<PositionSource> Geolocation::createSource() { return backend().createSource(); }

// This goes to the desktop backend even while another is installed; the log takes effect once that
// one is removed.
void Geolocation::replayLog(const QString& path) { desktop().setLog(path); }

// A null pointer makes backend() fall back to desktop().
void Geolocation::setBackend(std::shared_ptr<Backend> backend) { installed() = std::move(backend); }

} // namespace platform::location
