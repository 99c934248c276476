/*
 * Sets up the process attribute and environment variables for the web engine.
 */
#include "platform/web/WebEngine.h"

#include <QCoreApplication>

#include <unistd.h>

namespace platform::web {

void prepareEngine(bool headless)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // The flag is added once at most, and trimmed() drops the leading space when no flags were
    // set.
    if (headless && !flags.contains("--disable-gpu"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --disable-gpu").trimmed());
}

} // namespace platform::web
