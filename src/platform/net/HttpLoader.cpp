#include "platform/net/HttpLoader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace platform::net {

namespace {
int& idleTimeoutSetting()
{
    static int milliseconds = HttpLoader::defaultIdleTimeout;
    return milliseconds;
}

QNetworkAccessManager& manager()
{
    static QNetworkAccessManager* shared = new QNetworkAccessManager(QCoreApplication::instance());
    return *shared;
}

int statusOf(QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// No usable answer: nothing came back, or the transfer broke off (a body cut
// short is no answer even though its status arrived).
bool isFailure(QNetworkReply* reply)
{
    const auto error = reply->error();
    return statusOf(reply) == 0 || (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
        || error == QNetworkReply::ProtocolFailure;
}

bool isUnsent(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}
} // namespace

HttpLoader::HttpLoader(QObject* parent) : QObject(parent) {}

HttpLoader::~HttpLoader() { close(); }

void HttpLoader::setIdleTimeout(int milliseconds) { idleTimeoutSetting() = std::max(milliseconds, 0); }

int HttpLoader::idleTimeout() { return idleTimeoutSetting(); }

void HttpLoader::load(const HttpRequest& request)
{
    close();
    QNetworkRequest r(request.url);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    r.setTransferTimeout(idleTimeout());
    if (!request.contentType.isEmpty())
        r.setRawHeader("Content-Type", request.contentType);
    for (const auto& [name, value] : request.headers)
        r.setRawHeader(name, value);

    auto* body = new QBuffer;
    body->setData(request.body);
    body->open(QIODevice::ReadOnly);
    reply_ = request.body.isEmpty() && request.method == "GET"
           ? manager().get(r)
           : manager().sendCustomRequest(r, request.method, body);
    body->setParent(reply_);
    statusReported_ = false;

    QNetworkReply* reply = reply_;
    connect(reply, &QNetworkReply::metaDataChanged, this, &HttpLoader::reportStatus);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        reportStatus();
        // Qt also reports "progress" of transfers that never got an answer.
        if (statusReported_ && onProgress)
            onProgress(received, total);
    });
    connect(reply, &QNetworkReply::finished, this, &HttpLoader::finished);
}

void HttpLoader::close()
{
    if (!reply_)
        return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void HttpLoader::reportStatus()
{
    if (statusReported_ || !reply_ || !statusOf(reply_))
        return;
    statusReported_ = true;
    if (onStatus)
        onStatus(statusOf(reply_));
}

void HttpLoader::finished()
{
    QNetworkReply* reply = reply_;
    if (!reply)
        return;
    reportStatus();
    if (reply != reply_) // a handler closed or reloaded
        return;
    reply_ = nullptr;
    reply->deleteLater();
    if (isFailure(reply)) {
        failedUnsent_ = statusOf(reply) == 0 && isUnsent(reply->error());
        // Only the idle time-out cancels a transfer that close() did not end.
        if (onFailure)
            onFailure(reply->error() == QNetworkReply::OperationCanceledError
                          ? QStringLiteral("no data for %1 ms").arg(idleTimeout())
                          : reply->errorString());
        return;
    }
    if (onComplete)
        onComplete({statusOf(reply), reply->readAll()});
}

} // namespace platform::net
