/*
 * Passes device positions on as MapEvents. A setup either reports a fixed position at once or
 * creates a source and asks for permission; once that is granted, the source feeds updated, which
 * stores the position that marker hands out. A frame listener watches the stored position and
 * announces the first one, so that event follows the update instead of coming with it.
 */
#include "map/GeoLocation.h"

#include "TamriskLogger.h"
#include "com/velqorapp/gps/MyLocation.h"
#include "map/MapEvent.h"
#include "platform/location/Geolocation.h"

#include <QPointer>

namespace map {

using platform::location::Geolocation;

GeoLocation::GeoLocation() : frameWatch_(platform::events::Callback::bind(this, &GeoLocation::watchForFirstMarker)) {}

GeoLocation::~GeoLocation() = default;

void GeoLocation::setup(bool DebugGPS, bool pauseAutomatically, const QString& accuracy)
{
    debug_ = DebugGPS;
    pauseAutomatically_ = pauseAutomatically;
    accuracy_ = accuracy;
    // A watch of an earlier start would tell a second time that the position is ready.
    removeEventListener(platform::events::Event::ENTER_FRAME, frameWatch_);
    if (debug_) {
        marker_ = Marker(debugLatitude, debugLongitude);
        report(MapEvent::GEOLOCATION_UPDATE);
        report(MapEvent::MARKER_ISREADY);
        return;
    }
    if (!Geolocation::isSupported()) {
        report(MapEvent::NOSUPPORTED);
        return;
    }
    addEventListener(platform::events::Event::ENTER_FRAME, frameWatch_);
    // A source from an earlier setup is kept, and the permission is not asked for again.
    if (source_)
        return;
    source_ = Geolocation::createSource();
    // The permission's answer may come after this object is gone; the pointer is then null and the
    // answer is dropped.
    QPointer<GeoLocation> self(this);
    com::velqorapp::gps::MyLocation::getGPSPermission(platform::events::Callback([self] {
        if (self)
            self->granted();
    }));
}

void GeoLocation::granted()
{
    source_->onUpdate = [this](const platform::location::Position& position) { updated(position); };
    source_->startUpdates();
    if (Geolocation::offersAutomaticPausing() && Geolocation::offersDesiredAccuracy()) {
        pausesLocationUpdatesAutomatically(pauseAutomatically_);
        setAccuracy(accuracy_);
    }
}

void GeoLocation::updated(const platform::location::Position& position)
{
    marker_ = Marker(position.latitude, position.longitude);
    report(MapEvent::GEOLOCATION_UPDATE);
}

void GeoLocation::watchForFirstMarker()
{
    if (!marker_)
        return;
    // Removed before the report, because a listener may call setup again: removing afterwards
    // would take away the watch that setup has just added.
    removeEventListener(platform::events::Event::ENTER_FRAME, frameWatch_);
    report(MapEvent::MARKER_ISREADY);
}

std::optional<Marker> GeoLocation::marker()
{
    // A debug setup on a device without geolocation matches neither branch, so its fixed position
    // is returned without a report.
    const bool supported = Geolocation::isSupported();
    if (!supported && !debug_)
        report(MapEvent::NOSUPPORTED);
    else if (supported && !marker_)
        report(MapEvent::GPS_NO_ACTIVE);
    return marker_;
}

void GeoLocation::setAccuracy(const QString& accuracy)
{
    const auto platformAccuracy = AccuracyMode::toPlatform(accuracy);
    if (!platformAccuracy) {
        TamriskLogger::log("Unknown location accuracy : " + accuracy);
        return;
    }
    // Kept so that a change made while the permission is pending survives: granted applies this
    // name, not the one given to setup.
    accuracy_ = accuracy;
    if (source_)
        source_->setDesiredAccuracy(*platformAccuracy);
}

void GeoLocation::pausesLocationUpdatesAutomatically(bool pause)
{
    pauseAutomatically_ = pause;
    if (source_)
        source_->setPausesAutomatically(pause);
}

void GeoLocation::forgetRun()
{
    removeEventListener(platform::events::Event::ENTER_FRAME, frameWatch_);
    marker_.reset();
    // Without a source, the next setup that is not a debug one creates a new one and asks for
    // permission again.
    source_.reset();
    debug_ = false;
}

void GeoLocation::report(const QString& type)
{
    MapEvent event(type);
    dispatchEvent(event);
}

} // namespace map
