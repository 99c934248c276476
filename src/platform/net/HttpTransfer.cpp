#include "platform/net/HttpTransfer.h"

#include "platform/net/NetworkThread.h"

#include <QBuffer>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace platform::net {

namespace {
// Qt sends a request again by itself when the connection closes before an
// answer (up to three times, on a kept-alive connection or a fresh one), and
// before each new sending it asks the body to rewind. This body refuses, so
// the transfer fails with ContentReSendError instead: the server may have
// acted on the first sending already. Following a 307 or 308 redirect and
// answering an authentication challenge rewind the same way and so fail too.
class SendOnceBody : public QIODevice {
public:
    // Unbuffered, as QBuffer is, so pos() is where readData reads.
    explicit SendOnceBody(const QByteArray& bytes) : bytes_(bytes) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

    bool isSequential() const override { return false; }
    qint64 size() const override { return bytes_.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::clamp(qint64(bytes_.size()) - pos(), qint64(0), maxSize);
        std::copy_n(bytes_.constData() + pos(), n, data);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray bytes_;
};

// The methods that change nothing on the server, so sending them again is
// harmless; any other method is sent at most once.
bool isRepeatable(const QByteArray& method)
{
    return method == "GET" || method == "HEAD";
}

QNetworkReply* send(const QNetworkRequest& r, const HttpRequest& request)
{
    if (request.body.isEmpty() && request.method == "GET")
        return NetworkThread::manager().get(r);
    // As a custom verb Qt would wait for a HEAD answer's announced body.
    if (request.body.isEmpty() && request.method == "HEAD")
        return NetworkThread::manager().head(r);
    QIODevice* body = nullptr;
    if (isRepeatable(request.method)) {
        auto* buffer = new QBuffer;
        buffer->setData(request.body);
        buffer->open(QIODevice::ReadOnly);
        body = buffer;
    } else {
        body = new SendOnceBody(request.body);
    }
    QNetworkReply* reply = NetworkThread::manager().sendCustomRequest(r, request.method, body);
    body->setParent(reply);
    return reply;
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
        || error == QNetworkReply::ContentReSendError || error == QNetworkReply::ProtocolFailure;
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

QString failureText(QNetworkReply* reply, int idleTimeout)
{
    switch (reply->error()) {
    // Only the idle time-out cancels a transfer that close() did not end.
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("no data for %1 ms").arg(idleTimeout);
    case QNetworkReply::ContentReSendError:
        return QStringLiteral("not sent a second time: the server may have acted on it");
    default:
        return reply->errorString();
    }
}
} // namespace

HttpTransfer::HttpTransfer(Sink sink, QObject* parent) : QObject(parent), sink_(std::move(sink))
{
    idle_.setSingleShot(true);
    // Cancelled as Qt cancels a transfer whose time-out ran out.
    connect(&idle_, &QTimer::timeout, this, [this] {
        if (reply_)
            reply_->abort();
    });
}

HttpTransfer::~HttpTransfer() { stop(); }

void HttpTransfer::start(quint64 transfer, const HttpRequest& request, int idleTimeout)
{
    stop();
    QNetworkRequest r(request.url);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!request.contentType.isEmpty())
        r.setRawHeader("Content-Type", request.contentType);
    for (const auto& [name, value] : request.headers)
        r.setRawHeader(name, value);

    reply_ = send(r, request);
    transfer_ = transfer;
    statusReported_ = false;

    idle_.setInterval(idleTimeout);
    if (idleTimeout > 0)
        idle_.start();

    QNetworkReply* reply = reply_;
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        moved();
        reportStatus();
    });
    connect(reply, &QNetworkReply::uploadProgress, this, &HttpTransfer::moved);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        moved();
        reportStatus();
        // Qt also reports "progress" of transfers that never got an answer.
        if (!statusReported_)
            return;
        TransferReport progress = report(TransferReport::Kind::Progress);
        progress.received = received;
        progress.total = total;
        sink_(std::move(progress));
    });
    connect(reply, &QNetworkReply::finished, this, &HttpTransfer::finished);
}

void HttpTransfer::stop()
{
    idle_.stop();
    if (!reply_)
        return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void HttpTransfer::moved()
{
    if (idle_.isActive())
        idle_.start();
}

TransferReport HttpTransfer::report(TransferReport::Kind kind) const
{
    TransferReport report;
    report.kind = kind;
    report.transfer = transfer_;
    report.status = reply_ ? statusOf(reply_) : 0;
    return report;
}

void HttpTransfer::reportStatus()
{
    if (statusReported_ || !reply_ || !statusOf(reply_))
        return;
    statusReported_ = true;
    sink_(report(TransferReport::Kind::Status));
}

void HttpTransfer::finished()
{
    QNetworkReply* reply = reply_;
    if (!reply)
        return;
    idle_.stop();
    reportStatus();
    if (isFailure(reply)) {
        TransferReport failure = report(TransferReport::Kind::Failure);
        failure.unsent = failure.status == 0 && isUnsent(reply->error());
        failure.error = failureText(reply, idle_.interval());
        sink_(std::move(failure));
    } else {
        TransferReport complete = report(TransferReport::Kind::Complete);
        complete.bytes = reply->readAll();
        sink_(std::move(complete));
    }
    reply_ = nullptr;
    reply->deleteLater();
}

} // namespace platform::net
