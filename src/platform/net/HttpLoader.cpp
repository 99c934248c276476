#include "platform/net/HttpLoader.h"

#include "platform/files/MainThread.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/NetworkThread.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform::net {

namespace {
int& idleTimeoutSetting()
{
    static int milliseconds = HttpLoader::defaultIdleTimeout;
    return milliseconds;
}
} // namespace

// Reports pile up here as the network thread sends them; the first of a
// batch wakes the application's thread, which takes all there are by then,
// so that a status, its progress and the completion that follow close
// behind cost it one wake-up, not three.
class HttpLoader::Link : public std::enable_shared_from_this<Link> {
public:
    // Application's thread only: none once the loader is gone.
    HttpLoader* loader = nullptr;
    // Network thread only: the loader's side there, made with its first load.
    HttpTransfer* side = nullptr;

    void send(TransferReport&& report)
    {
        bool wake = false;
        {
            const std::lock_guard hold(lock_);
            queued_.push_back(std::move(report));
            wake = !woken_;
            woken_ = true;
        }
        if (wake)
            files::MainThread::post([link = shared_from_this()] { HttpLoader::deliver(link); });
    }

    std::vector<TransferReport> take()
    {
        const std::lock_guard hold(lock_);
        woken_ = false;
        return std::exchange(queued_, {});
    }

private:
    std::mutex lock_;
    std::vector<TransferReport> queued_;
    bool woken_ = false;
};

HttpLoader::HttpLoader(QObject* parent) : QObject(parent), link_(std::make_shared<Link>())
{
    link_->loader = this;
}

HttpLoader::~HttpLoader()
{
    link_->loader = nullptr;
    if (lastTransfer_ == 0)
        return;
    // Its transfer, if one is still under way, ends with it.
    NetworkThread::run([link = link_] {
        delete link->side;
        link->side = nullptr;
    });
}

void HttpLoader::setIdleTimeout(int milliseconds) { idleTimeoutSetting() = std::max(milliseconds, 0); }

int HttpLoader::idleTimeout() { return idleTimeoutSetting(); }

void HttpLoader::load(const HttpRequest& request)
{
    // The new transfer replaces the one under way there, and the old one's
    // reports no longer match.
    transfer_ = ++lastTransfer_;
    const bool handed = NetworkThread::run([link = link_, request, transfer = transfer_, idle = idleTimeout()] {
        if (!link->side)
            link->side = new HttpTransfer([link](TransferReport&& report) { link->send(std::move(report)); },
                                          NetworkThread::home());
        link->side->start(transfer, request, idle);
    });
    // The application is going: nothing is sent any more.
    if (!handed)
        transfer_ = 0;
}

void HttpLoader::close()
{
    if (transfer_ == 0)
        return;
    transfer_ = 0;
    NetworkThread::run([link = link_] {
        if (link->side)
            link->side->stop();
    });
}

void HttpLoader::deliver(const std::shared_ptr<Link>& link)
{
    for (TransferReport& report : link->take()) {
        // A handler may close, reload or delete the loader.
        HttpLoader* loader = link->loader;
        if (loader && report.transfer == loader->transfer_)
            loader->take(report);
    }
}

void HttpLoader::take(TransferReport& report)
{
    using Kind = TransferReport::Kind;
    switch (report.kind) {
    case Kind::Status:
        if (onStatus)
            onStatus(report.status);
        return;
    case Kind::Progress:
        if (onProgress)
            onProgress(report.received, report.total);
        return;
    case Kind::Failure:
        transfer_ = 0;
        failedUnsent_ = report.unsent;
        if (onFailure)
            onFailure(report.error);
        return;
    case Kind::Complete:
        transfer_ = 0;
        if (onComplete)
            onComplete({report.status, std::move(report.bytes)});
        return;
    }
}

} // namespace platform::net
