#pragma once

#include "platform/sql/Connection.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace platform::sql {

// A connection whose work runs on a thread of its own, strictly in the order
// it was asked for; nothing of it ever blocks the application's thread. Every
// outcome arrives later as an event on the application's thread. Once the
// connection is gone its pending outcomes are dropped, but the work already
// asked for is still done: the destructor waits for it.
class AsyncConnection {
public:
    using Done = std::function<void(const Rows&)>;
    using Failed = std::function<void(const Error&)>;

    AsyncConnection() = default;
    ~AsyncConnection();
    AsyncConnection(const AsyncConnection&) = delete;
    AsyncConnection& operator=(const AsyncConnection&) = delete;

    std::function<void()> onOpen;
    std::function<void(const Error&)> onError; // the file could not be opened

    void open(const QString& path, const OpenOptions& options);
    // A statement after everything asked for before; on a connection that did
    // not open it fails.
    void execute(const Statement& statement, Done done = {}, Failed failed = {});
    // The statements as one transaction, rolled back on the thread when one of
    // them fails, so the file never keeps half of it.
    void transaction(const QList<Statement>& statements, std::function<void()> done = {}, Failed failed = {});
    // The same with the statements made on the connection's thread, so that
    // a long list costs the application's thread nothing.
    using Making = std::function<QList<Statement>()>;
    void transaction(Making statements, std::function<void()> done = {}, Failed failed = {});

private:
    // Runs on the connection's thread; returns what is to run afterwards on
    // the application's thread.
    using Work = std::function<std::function<void()>(Connection&)>;

    void post(Work work);
    void runThread();
    // Wraps an outcome so that it runs only while this object lives.
    std::function<void()> guarded(std::function<void()> outcome) const;

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Work> work_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace platform::sql
