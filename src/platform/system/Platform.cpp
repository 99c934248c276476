/*
 * Answers questions about the build, the operating system, the display and a debugger. The build
 * kind is fixed when compiling; the rest is asked of Qt or the system at each call, with nothing
 * cached.
 */
#include "platform/system/Platform.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QSysInfo>

namespace platform::system {

BuildKind Platform::buildKind()
{
#if defined(Q_OS_ANDROID)
    return BuildKind::Android;
#elif defined(Q_OS_IOS)
    return BuildKind::IOS;
#else
    return BuildKind::Desktop;
#endif
}

QString Platform::osText()
{
    const QString kernel = QSysInfo::kernelType();
    // On Linux the kernel's version is given, not the distribution's name.
    if (kernel == QLatin1String("linux"))
        return QStringLiteral("Linux ") + QSysInfo::kernelVersion();
    return QSysInfo::prettyProductName();
}

QString Platform::versionText()
{
    const QString code = [] {
        switch (buildKind()) {
        case BuildKind::Android: return QStringLiteral("AND");
        case BuildKind::IOS: return QStringLiteral("IOS");
        // A desktop build leaves the switch and is told apart by its kernel at run time. Any
        // kernel but the two named below counts as LNX.
        case BuildKind::Desktop: break;
        }
        const QString kernel = QSysInfo::kernelType();
        if (kernel == QLatin1String("winnt"))
            return QStringLiteral("WIN");
        if (kernel == QLatin1String("darwin"))
            return QStringLiteral("MAC");
        return QStringLiteral("LNX");
    }();
    const QVersionNumber runtime = QLibraryInfo::version();
    // The version is that of the Qt library in use, and the fourth number is a fixed 0: Qt 6.4.2
    // on Linux gives "LNX 6,4,2,0".
    return QStringLiteral("%1 %2,%3,%4,0").arg(code).arg(runtime.majorVersion()).arg(runtime.minorVersion())
        .arg(runtime.microVersion());
}

bool Platform::showsNativeWindows()
{
    const QString name = QGuiApplication::platformName();
    // The cast fails without an application object or with one that is not a QApplication, which
    // widgets need.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr && name != "offscreen"
           && name != "minimal";
}

bool Platform::isDebugging()
{
    // Linux reports the tracer of the process in /proc; elsewhere no debugger
    // is detected.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("TracerPid:"))
            return line.mid(10).trimmed() != "0";
    return false;
}

} // namespace platform::system
