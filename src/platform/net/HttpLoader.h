#pragma once

#include "platform/net/HttpRequest.h"

#include <QObject>

#include <functional>
#include <memory>

namespace platform::net {

struct TransferReport;

struct HttpResponse {
    int status = 0;
    QByteArray bytes;
    QString text() const { return QString::fromUtf8(bytes); }
};

// Sends requests one at a time and reports on the application's thread: the
// status as soon as the headers are in (always before completion), progress,
// then either completion (any status, 500 included) or failure (no answer at
// all: refused, reset, unreachable, TLS refused). After close() it reports
// nothing more; load() may be called again at any time and replaces the
// transfer under way. HTTPS verifies the server against the system's
// certificate store. A transfer that moves no byte for the idle time-out is
// given up and reported as a failure, as a device's HTTP stack does. Only
// GET and HEAD are sent again by the stack when a connection closes before
// the answer; any other method is sent at most once, and such a close, or a
// redirect that would send it again (307, 308), is a failure. The transfers
// run on the network thread: the application's thread only hands each
// request over and takes its reports back, a few at a time.
class HttpLoader : public QObject {
    Q_OBJECT
public:
    explicit HttpLoader(QObject* parent = nullptr);
    ~HttpLoader() override;

    static constexpr int defaultIdleTimeout = 60000;
    // In milliseconds, for the transfers started from then on; 0 or less
    // waits for ever.
    static void setIdleTimeout(int milliseconds);
    static int idleTimeout();

    std::function<void(int status)> onStatus;
    std::function<void(qint64 received, qint64 total)> onProgress;
    std::function<void(const HttpResponse&)> onComplete;
    std::function<void(const QString& error)> onFailure;

    void load(const HttpRequest& request);
    void close();
    bool isLoading() const { return transfer_ != 0; }
    // Whether the last failure came before any connection was made (refused,
    // host not found, no network, TLS refused): the server never saw the
    // request, so sending it again cannot repeat what it did.
    bool failedUnsent() const { return failedUnsent_; }

private:
    // The loader's end of its reports, shared with its side on the network
    // thread, where the transfers run.
    class Link;
    static void deliver(const std::shared_ptr<Link>& link);
    void take(TransferReport& report);

    std::shared_ptr<Link> link_;
    // The number of the transfer under way, 0 when none: reports of any other
    // are dropped.
    quint64 transfer_ = 0;
    quint64 lastTransfer_ = 0;
    bool failedUnsent_ = false;
};

} // namespace platform::net
