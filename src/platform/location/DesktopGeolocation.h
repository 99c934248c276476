#pragma once

#include "platform/location/Geolocation.h"

#include <QGeoPositionInfoSource>
#include <QString>

namespace platform::location {

// The desktop's geolocation over Qt Positioning: a named NMEA log replayed
// at the pace of its own time stamps, and only then supported. Accuracy
// chooses the positioning methods; there is no automatic pausing.
class DesktopGeolocation : public Geolocation::Backend {
public:
    void setLog(const QString& path);

    bool isSupported() const override;
    PermissionStatus permissionStatus() const override { return PermissionStatus::Granted; }
    bool offersDesiredAccuracy() const override { return true; }
    bool offersAutomaticPausing() const override { return false; }
    std::unique_ptr<PositionSource> createSource() override;

    // Satellites for the fine accuracies, the network's positions for the
    // coarse ones, any method when none is asked for.
    static QGeoPositionInfoSource::PositioningMethods methodsFor(Accuracy accuracy);

private:
    QString log_;
};

} // namespace platform::location
