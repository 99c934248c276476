#include "map/Marker.h"

#include "FileManager.h"
#include "TamriskLogger.h"
#include "com/Base64.h"
#include "platform/files/Folders.h"

#include <QDir>
#include <QStringBuilder>

namespace map {

namespace {

const QString dataUriMark = QStringLiteral("data:");

// Icons ship with the application: nothing outside its folder is read.
bool insideApplicationFolder(const QString& path)
{
    const QString plain = QDir::fromNativeSeparators(path);
    if (QDir::isAbsolutePath(plain))
        return false;
    for (const QStringView segment : QStringView(plain).tokenize(u'/'))
        if (segment == u"..")
            return false;
    return true;
}

QString normalisedIcon(const QString& icon)
{
    if (icon.isEmpty())
        return QString("");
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
    if (!insideApplicationFolder(path)) {
        TamriskLogger::log("Marker icon refused, it is not inside the application folder : " + path);
        return QString("");
    }
    // The folder stays where it is for the run; asking the system again costs more than the read.
    static const QDir applicationFolder(platform::files::Folders::application());
    const platform::files::File file(applicationFolder.filePath(path));
    const FileManager::Bytes bytes = FileManager::loadFile(file);
    if (!bytes)
        return QString("");
    return com::Base64::EncodeByteLines(*bytes, QString(QStringLiteral("data: image/") % file.extension()
                                                        % QStringLiteral(";base64,")));
}

} // namespace map
