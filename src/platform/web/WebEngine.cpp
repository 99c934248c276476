#include "platform/web/WebEngine.h"

#include <QCoreApplication>

#include <unistd.h>

namespace platform::web {

void prepareEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace platform::web
