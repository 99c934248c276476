/*
 * Fetches bytes either over HTTP or from a file read posted to the main thread, and passes results
 * on through the three callbacks. load() closes the previous fetch first, so at most one is
 * current. alive_ is the token of that fetch: close() drops it, and a posted read that finds it
 * gone does nothing.
 */
#include "platform/audio/SourceBytes.h"

#include "platform/files/MainThread.h"
#include "platform/net/WebAddress.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace platform::audio {

void SourceBytes::load(const QString& address)
{
    close();
    alive_ = std::make_shared<bool>(true);
    if (net::isWebAddress(address)) {
        http_ = std::make_unique<net::HttpLoader>();
        http_->onProgress = [this](qint64 loaded, qint64 total) {
            if (onProgress)
                onProgress(loaded, total);
        };
        http_->onComplete = [this](const net::HttpResponse& response) {
            // An answer outside 200 to 299 is an error even though bytes came with it.
            if (response.status < 200 || response.status > 299) {
                if (onError)
                    onError(QStringLiteral("HTTP status %1").arg(response.status));
            } else if (onComplete) {
                onComplete(response.bytes);
            }
        };
        http_->onFailure = [this](const QString& error) {
            if (onError)
                onError(error);
        };
        net::HttpRequest request;
        request.url = QUrl(address);
        http_->load(request);
        return;
    }
    const QUrl url(address);
    const QString path = url.isLocalFile() ? url.toLocalFile() : address;
    std::weak_ptr<bool> alive = alive_;
    files::MainThread::post([this, alive, path] {
        // Checked before this object is touched, as it may have been closed or destroyed since the
        // post.
        if (alive.expired())
            return;
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
            if (onError)
                onError(QStringLiteral("cannot read the file %1").arg(path));
            return;
        }
        const QByteArray bytes = file.readAll();
        if (onProgress)
            onProgress(bytes.size(), bytes.size());
        if (onComplete)
            onComplete(bytes);
    });
}

void SourceBytes::close()
{
    alive_.reset();
    if (http_)
        http_->close();
    http_.reset();
}

} // namespace platform::audio
