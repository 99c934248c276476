/*
 * Sends a picture request down one of three paths: an HTTP loader for web addresses, a posted
 * refusal for other schemes, or an asynchronous file reader. Web and file bytes meet in decode(),
 * which ends in onLoaded or fail(). Each load() first runs close(), so at most one of http_, file_
 * and refusal_ is set at a time.
 */
#include "platform/graphics/PictureLoader.h"

#include "platform/files/AsyncFile.h"
#include "platform/files/Folders.h"
#include "platform/files/MainThread.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/net/HttpLoader.h"

#include <QDir>
#include <QUrl>

namespace platform::graphics {

PictureLoader::PictureLoader() = default;
PictureLoader::~PictureLoader()
{
    close();
}

void PictureLoader::load(const QString& location)
{
    close();
    const QUrl url(location);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        http_ = std::make_unique<net::HttpLoader>();
        http_->onComplete = [this](const net::HttpResponse& response) {
            // Integer division takes 200 to 299 as success: 204 / 100 is 2, while 304 / 100 is 3
            // and fails. Status 0 also goes on to decoding.
            if (response.status / 100 == 2 || response.status == 0)
                decode(response.bytes);
            else
                fail(QStringLiteral("the server answered %1").arg(response.status));
        };
        http_->onFailure = [this](const QString& error) { fail(error); };
        net::HttpRequest request;
        request.url = url;
        http_->load(request);
        return;
    }
    // A one-letter scheme is a drive, not an address.
    if (!scheme.isEmpty() && scheme != QLatin1String("file") && scheme.size() > 1) {
        // The token's lifetime stands for the request: close() drops it, the weak pointer then
        // locks to null, and the posted refusal says nothing.
        refusal_ = std::make_shared<int>();
        files::MainThread::post([this, alive = std::weak_ptr<int>(refusal_), scheme] {
            if (alive.lock())
                fail(QStringLiteral("pictures are not loaded from ") + scheme + QStringLiteral(" addresses"));
        });
        return;
    }
    const QString path = scheme == QLatin1String("file") ? url.toLocalFile() : location;
    // A relative "img/a.png" becomes the application folder plus "/img/a.png".
    const files::File file(QDir::isAbsolutePath(path) ? path : files::Folders::application() + u'/' + path);
    file_ = std::make_unique<files::AsyncReader>();
    file_->onComplete = [this](const QByteArray& bytes) { decode(bytes); };
    file_->onError = [this](const QString& error) { fail(error); };
    file_->open(file);
}

void PictureLoader::close()
{
    refusal_.reset();
    // Either may be running the callback that closes it: they go once it returns.
    if (http_) {
        http_->close();
        http_.release()->deleteLater();
    }
    if (file_) {
        file_->close();
        // The empty task exists to own the reader, which is destroyed with the task.
        files::MainThread::post([reader = std::shared_ptr<files::AsyncReader>(file_.release())] {});
    }
}

void PictureLoader::decode(const QByteArray& bytes)
{
    QString error;
    const std::optional<DecodedImage> decoded = decodeImage(bytes, &error);
    if (!decoded) {
        fail(error);
        return;
    }
    if (onLoaded)
        onLoaded(oriented(decoded->image, decoded->orientation));
}

void PictureLoader::fail(const QString& error)
{
    if (onFailed)
        onFailed(error);
}

}  // namespace platform::graphics
