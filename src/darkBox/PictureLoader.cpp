/*
 * Turns a target into an upright picture for onLoaded. load picks the source: a web address is
 * fetched and reaches decode later, while a file is read and decoded before load returns. Each
 * failure ends in unknown, and onLoaded is then not called.
 */
#include "darkBox/PictureLoader.h"

#include "TamriskLogger.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/WebAddress.h"

#include <QFile>
#include <QUrl>

namespace darkBox {

namespace {

void unknown(const QString& detail)
{
    TamriskLogger::log("Image type is unknown", detail.isEmpty() ? QString() : " : " + detail);
}

} // namespace

void PictureLoader::load(const QString& target)
{
    // A loader has one fetch at a time, so a new target ends the one before it, even when the new
    // one is a local file.
    close();
    if (platform::net::isWebAddress(target)) {
        http_ = std::make_unique<platform::net::HttpLoader>();
        http_->onComplete = [this](const platform::net::HttpResponse& r) { decode(r.bytes); };
        http_->onFailure = [](const QString& error) { unknown(error); };
        platform::net::HttpRequest request;
        request.url = QUrl(target);
        http_->load(request);
        return;
    }
    // A file URL in any letter case becomes a path; other text is taken as a path already.
    const QString path = target.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) ? QUrl(target).toLocalFile()
                                                                                         : target;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        unknown(target);
        return;
    }
    decode(file.readAll());
}

void PictureLoader::close()
{
    if (http_)
        http_->close();
    http_.reset();
}

void PictureLoader::decode(const QByteArray& bytes)
{
    QString error;
    const auto decoded = platform::graphics::decodeImage(bytes, &error);
    if (!decoded) {
        unknown(error);
        return;
    }
    // The stored orientation is applied here, so receivers need not turn the picture themselves.
    if (onLoaded)
        onLoaded(platform::graphics::oriented(decoded->image, decoded->orientation));
}

} // namespace darkBox
