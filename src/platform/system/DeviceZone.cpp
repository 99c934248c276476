#include "platform/system/DeviceZone.h"

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QMutex>
#include <QThread>

#include <cstdlib>
#include <optional>
#include <string>

namespace platform::system {

namespace {

// Where the system keeps its zone: a change of zone rewrites or relinks it.
const QString zoneFile = QStringLiteral("/etc/localtime");

struct Kept {
    QMutex lock;
    std::optional<QTimeZone> zone;
    std::optional<std::string> tz;  // the TZ variable it was looked up under
    bool watching = false;
};

Kept& kept()
{
    static Kept k;
    return k;
}

void forget(QFileSystemWatcher* watcher)
{
    {
        QMutexLocker hold(&kept().lock);
        kept().zone.reset();
    }
    // A file replaced by a new one is no longer watched.
    if (!watcher->files().contains(zoneFile))
        watcher->addPath(zoneFile);
}

// The system's notice of a new zone, heard on the application's thread.
void watch()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || application->thread() != QThread::currentThread())
        return;
    kept().watching = true;
    auto* watcher = new QFileSystemWatcher(application);
    watcher->addPath(zoneFile);
    QObject::connect(watcher, &QFileSystemWatcher::fileChanged, watcher, [watcher] { forget(watcher); });
}

std::optional<std::string> tzVariable()
{
    const char* tz = std::getenv("TZ");
    return tz ? std::optional<std::string>(tz) : std::nullopt;
}

}  // namespace

QTimeZone DeviceZone::current()
{
    Kept& k = kept();
    QMutexLocker hold(&k.lock);
    if (!k.watching)
        watch();
    std::optional<std::string> tz = tzVariable();
    if (!k.zone || tz != k.tz) {
        k.zone = QTimeZone::systemTimeZone();
        k.tz = std::move(tz);
    }
    return *k.zone;
}

}  // namespace platform::system
