#pragma once

#include "platform/net/HttpRequest.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QNetworkReply;

namespace platform::net {

// What a transfer tells its loader, in the order it happened.
struct TransferReport {
    enum class Kind { Status, Progress, Complete, Failure };
    Kind kind = Kind::Status;
    // The loader's number for the transfer, so that reports of one it closed
    // or replaced are known.
    quint64 transfer = 0;
    int status = 0;
    qint64 received = 0;
    qint64 total = 0;
    QByteArray bytes;
    QString error;
    // A failure before any connection was made.
    bool unsent = false;
};

// The network thread's side of one loader: the transfer under way and its
// idle time-out. Everything here runs on the network thread; the reports go
// to the sink as they happen: the status as soon as the headers are in,
// progress after it, then completion or failure.
class HttpTransfer : public QObject {
public:
    using Sink = std::function<void(TransferReport&&)>;
    explicit HttpTransfer(Sink sink, QObject* parent);
    ~HttpTransfer() override;

    // Replaces the transfer under way, which reports nothing more.
    void start(quint64 transfer, const HttpRequest& request, int idleTimeout);
    // Ends the transfer under way, which reports nothing more.
    void stop();

private:
    void reportStatus();
    // Bytes moved: the idle time-out starts again.
    void moved();
    void finished();
    TransferReport report(TransferReport::Kind kind) const;

    const Sink sink_;
    QPointer<QNetworkReply> reply_;
    quint64 transfer_ = 0;
    // Qt's own transfer time-out restarts its timer through a queued call at
    // every piece of data, each one more turn of the thread's event loop;
    // this one is restarted in place.
    QTimer idle_;
    bool statusReported_ = false;
};

} // namespace platform::net
