/*
 * Derives application() and data() from the directory of the running executable, and the others
 * from Qt's writable locations. Paths are worked out on each call, and no folder is created here.
 * The storage and cache paths contain the application's name as set in Qt, so changing that name
 * moves them.
 */
#include "platform/files/Folders.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace platform::files {

namespace {
QString standard(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}
} // namespace

QString Folders::application() { return QCoreApplication::applicationDirPath(); }
QString Folders::data() { return application() + QStringLiteral("/Data"); }
QString Folders::storage() { return standard(QStandardPaths::AppDataLocation); }
QString Folders::cache() { return standard(QStandardPaths::CacheLocation); }
QString Folders::temporary() { return standard(QStandardPaths::TempLocation); }
QString Folders::home() { return standard(QStandardPaths::HomeLocation); }
QString Folders::desktop() { return standard(QStandardPaths::DesktopLocation); }

} // namespace platform::files
