/*
 * Builds a marker and settles its icon at construction, so later readers get finished text without
 * file access. An icon that is neither empty nor a data URI is taken as a path, read and encoded;
 * a failure gives an empty icon, and the marker is still made.
 */
#include "map/Marker.h"

#include "FileManager.h"
#include "TamriskLogger.h"
#include "com/Base64.h"
#include "map/ApplicationFile.h"

#include <QStringBuilder>

namespace map {

namespace {

const QString dataUriMark = QStringLiteral("data:");

QString normalisedIcon(const QString& icon)
{
    if (icon.isEmpty())
        return QString("");
    // The mark counts anywhere in the text, so what iconFromPath made passes through unread.
    if (icon.contains(dataUriMark))
        return icon;
    return Marker::iconFromPath(icon);
}

} // namespace

Marker::Marker(double lat, double lng, const QString& id, const QString& label, const QString& title,
               const QString& icon, bool useSetIconPath, const QString& infowindow, double distance,
               const QDateTime& date)
    : lat(lat), lng(lng), id(id), label(label), title(title), distance(distance), date(date),
      icon_(normalisedIcon(icon)), useSetIconPath_(useSetIconPath), infowindow_(infowindow)
{
}

QString Marker::iconFromPath(const QString& path)
{
    // Icons ship with the application: nothing outside its folder is read.
    const std::optional<platform::files::File> file = applicationFile(path);
    if (!file) {
        TamriskLogger::log("Marker icon refused, it is not inside the application folder : " + path);
        return QString("");
    }
    const FileManager::Bytes bytes = FileManager::loadFile(*file);
    if (!bytes)
        return QString("");
    // For "pin.png" the text begins with "data: image/png;base64,".
    return com::Base64::EncodeByteLines(*bytes, QString(QStringLiteral("data: image/") % file->extension()
                                                        % QStringLiteral(";base64,")));
}

} // namespace map
