/*
 * Replays an NMEA log as device positions through Qt's simulation mode. setLog() stores the
 * resolved path, isSupported() tests it, and createSource() hands it to a new source. That source
 * opens the file and turns each valid position into an onUpdate call. Without a readable log the
 * source still exists, but its controls do nothing.
 */
#include "platform/location/DesktopGeolocation.h"

#include "platform/files/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGeoPositionInfo>
#include <QLoggingCategory>
#include <QNmeaPositionInfoSource>

#include <cmath>

Q_LOGGING_CATEGORY(lcLocation, "platform.location")

namespace platform::location {

namespace {

// A replayed log when there is one; without it the source never reports.
class DesktopSource : public PositionSource {
public:
    explicit DesktopSource(const QString& log)
    {
        // Leaving early keeps nmea_ null, which the start, stop and accuracy methods test before
        // acting.
        if (log.isEmpty())
            return;
        file_.setFileName(log);
        if (!file_.open(QIODevice::ReadOnly)) {
            qCWarning(lcLocation) << "the NMEA log cannot be read:" << file_.errorString();
            return;
        }
        nmea_ = std::make_unique<QNmeaPositionInfoSource>(QNmeaPositionInfoSource::SimulationMode);
        nmea_->setDevice(&file_);
        // With nmea_ as the context object, the connection ends with the Qt source, so the
        // captured `this` is not used after it.
        QObject::connect(nmea_.get(), &QGeoPositionInfoSource::positionUpdated, nmea_.get(),
                         [this](const QGeoPositionInfo& info) { report(info); });
    }
    void startUpdates() override
    {
        if (nmea_)
            nmea_->startUpdates();
    }
    void stopUpdates() override
    {
        if (nmea_)
            nmea_->stopUpdates();
    }
    bool requestPermission() override { return true; }
    void setDesiredAccuracy(Accuracy accuracy) override
    {
        if (nmea_)
            nmea_->setPreferredPositioningMethods(DesktopGeolocation::methodsFor(accuracy));
    }
    void setPausesAutomatically(bool) override {}

private:
    void report(const QGeoPositionInfo& info)
    {
        // Invalid coordinates stop here, so onUpdate does not receive them.
        const QGeoCoordinate at = info.coordinate();
        if (!at.isValid()) {
            qCWarning(lcLocation) << "a sentence of the NMEA log without a valid position is skipped";
            return;
        }
        if (onUpdate)
            onUpdate(Position{at.latitude(), at.longitude()});
    }

    QFile file_;
    // Made after the file it reads, so gone before it.
    std::unique_ptr<QNmeaPositionInfoSource> nmea_;
};

QString resolved(const QString& path)
{
    // An empty path must stay empty: joined to the application folder it would name that folder
    // and no longer mean "no log".
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return QDir(files::Folders::application()).filePath(path);
}

} // namespace

void DesktopGeolocation::setLog(const QString& path)
{
    // The path is kept even when unreadable; the warning changes no state.
    log_ = resolved(path);
    if (!log_.isEmpty() && !QFileInfo(log_).isReadable())
        qCWarning(lcLocation) << "the NMEA log named in the settings is missing; there is no geolocation";
}

bool DesktopGeolocation::isSupported() const
{
    // The file is tested at each call, so support can come or go with the file after setLog().
    return !log_.isEmpty() && QFileInfo(log_).isReadable();
}

std::unique_ptr<PositionSource> DesktopGeolocation::createSource()
{
    // An unreadable log is passed on as an empty name, so the caller gets a silent source rather
    // than null.
    return std::make_unique<DesktopSource>(isSupported() ? log_ : QString());
}

QGeoPositionInfoSource::PositioningMethods DesktopGeolocation::methodsFor(Accuracy accuracy)
{
    switch (accuracy) {
    case Accuracy::BestForNavigation:
    case Accuracy::Best:
    case Accuracy::NearestTenMeters:
        return QGeoPositionInfoSource::SatellitePositioningMethods;
    case Accuracy::HundredMeters:
    case Accuracy::Kilometer:
    case Accuracy::ThreeKilometers:
        return QGeoPositionInfoSource::NonSatellitePositioningMethods;
    // NotDefined leaves the switch and, like a value outside the enum, gets all methods.
    case Accuracy::NotDefined:
        break;
    }
    return QGeoPositionInfoSource::AllPositioningMethods;
}

} // namespace platform::location
