/*
 * Runs a body on a thread of its own and brings its changes of state back to the Worker's thread.
 * start() hands WorkerThread copies of the body and channels, so channels set later do not reach
 * it. run() reports through queued calls that end in changeState().
 */
#include "platform/workers/Worker.h"

#include <QDebug>
#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include <exception>

namespace platform::workers {

class WorkerThread : public QThread {
public:
    WorkerThread(Worker::Body body, Worker::Channels channels, std::function<void(Worker::State)> report)
        : body_(std::move(body)), channels_(std::move(channels)), report_(std::move(report))
    {
    }

protected:
    void run() override
    {
        std::shared_ptr<void> keep;
        try {
            keep = body_(channels_);
        } catch (const std::exception& error) {
            qWarning() << "worker failed to start:" << error.what();
            report_(Worker::State::Terminated);
            return;
        }
        report_(Worker::State::Running);
        exec();
        // What the body returned is released on this thread, after the event loop ends and before
        // Terminated is reported.
        keep.reset();
        report_(Worker::State::Terminated);
    }

private:
    Worker::Body body_;
    Worker::Channels channels_;
    std::function<void(Worker::State)> report_;
};

Worker::Worker(Body body, QObject* parent) : QObject(parent), body_(std::move(body)) {}

Worker::~Worker()
{
    // Null when start() was never called. The wait matters because a QThread must not be destroyed
    // while it runs.
    if (thread_) {
        thread_->quit();
        thread_->wait();
    }
}

void Worker::setSharedChannel(const QString& name, const Channel& channel)
{
    channels_.insert(name, channel);
}

void Worker::start()
{
    // The thread object stays after the worker ends, so a terminated worker cannot be started
    // again.
    if (thread_)
        return;
    QPointer<Worker> self(this);
    auto report = [self](State state) {
        QMetaObject::invokeMethod(
            self.data(), [self, state] {
                if (self)
                    self->changeState(state);
            },
            Qt::QueuedConnection);
    };
    thread_ = std::make_unique<WorkerThread>(body_, channels_, report);
    thread_->start();
}

void Worker::debugLog(const QString& text)
{
    qDebug().noquote() << text;
}

void Worker::changeState(State state)
{
    // Stored first, so a listener that calls state() sees the new value.
    state_ = state;
    if (onStateChange)
        onStateChange(state);
}

} // namespace platform::workers
