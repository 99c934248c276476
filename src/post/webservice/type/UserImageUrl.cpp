#include "post/webservice/type/UserImageUrl.h"

#include "contents/Config.h"
#include "contents/Contents.h"

#include <QUrl>

namespace post::webservice::type {

QString UserImageUrl::of(const QString& imageName)
{
    if (imageName.isEmpty())
        return QString();
    const contents::Config& config = contents::Contents::config();
    // The name is the server's text: as one path segment it cannot step out of the folder.
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(imageName));
    return config.domain + config.value(QStringLiteral("ImagesUsers")).toString() + segment;
}

} // namespace post::webservice::type
