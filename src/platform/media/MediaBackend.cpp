/*
 * Sets QT_MEDIA_BACKEND once per process, through a static initialiser; a variable that is already
 * set, even to nothing, is kept.
 */
#include "platform/media/MediaBackend.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform::media {

void chooseMediaBackend()
{
    static const bool chosen = [] {
        if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", QByteArrayLiteral("gstreamer"));
        return true;
    }();
    (void)chosen;
}

} // namespace platform::media
