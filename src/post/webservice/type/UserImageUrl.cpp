#include "post/webservice/type/UserImageUrl.h"

#include "contents/Config.h"
#include "contents/Contents.h"

namespace post::webservice::type {

QString UserImageUrl::of(const QString& imageName)
{
    if (imageName.isEmpty())
        return QString();
    const contents::Config& config = contents::Contents::config();
    return config.domain + config.value(QStringLiteral("ImagesUsers")).toString() + imageName;
}

} // namespace post::webservice::type
