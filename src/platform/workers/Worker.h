#pragma once

#include "platform/workers/Channel.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace platform::workers {

class WorkerThread;

// A background worker: a thread of its own with its own event loop, reached
// only through the named channels handed to it before it starts. It shares
// no memory with the thread that made it.
class Worker : public QObject {
    Q_OBJECT
public:
    enum class State { New, Running, Terminated };
    using Channels = QHash<QString, Channel>;
    // What the worker runs on its thread when it starts: it takes its channels
    // by name and sets up its receivers. What it returns lives as long as the
    // thread. A body that throws leaves the worker terminated.
    using Body = std::function<std::shared_ptr<void>(const Channels& channels)>;

    explicit Worker(Body body, QObject* parent = nullptr);
    // Ends the worker's event loop and waits for its thread.
    ~Worker() override;

    // Before start().
    void setSharedChannel(const QString& name, const Channel& channel);
    void start();
    State state() const { return state_; }

    // The platform's debug output, usable from any thread.
    static void debugLog(const QString& text);

    // Each change of state, on the thread that made the worker.
    std::function<void(State)> onStateChange;

private:
    void changeState(State state);

    Body body_;
    Channels channels_;
    State state_ = State::New;
    std::unique_ptr<WorkerThread> thread_;
};

} // namespace platform::workers
