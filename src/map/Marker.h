#pragma once

#include <QDateTime>
#include <QString>

namespace map {

// One point on the map with what the map page shows for it. A plain value.
// The icon is a data URI, made once here: a path inside the application
// folder is read and encoded at construction, and an icon that already is a
// data URI (as the map page sends icons back) is kept as it is.
class Marker
{
public:
    Marker(double lat, double lng, const QString& id = QString(""), const QString& label = QString(""),
           const QString& title = QString(""), const QString& icon = QString(""), bool useSetIconPath = true,
           const QString& infowindow = QString(), double distance = 0, const QDateTime& date = QDateTime());

    double lat;
    double lng;
    QString id;
    QString label;
    QString title;
    // Free values for pages, sent with the marker.
    double distance;
    QDateTime date; // invalid: none

    const QString& icon() const { return icon_; }
    bool useSetIconPath() const { return useSetIconPath_; }
    // Null when none was given.
    const QString& infowindow() const { return infowindow_; }

    // "data: image/" + the file's extension + ";base64," + the file in MIME
    // Base64; "" for a path outside the application folder or a missing file.
    static QString iconFromPath(const QString& path);

private:
    QString icon_;
    bool useSetIconPath_;
    QString infowindow_;
};

} // namespace map
