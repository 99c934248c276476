/*
 * Queues database work and runs it on one worker thread, which alone touches the Connection. Each
 * request becomes a closure that does the work there and returns a second closure carrying the
 * outcome, which is posted to the application's thread. The mutex covers the queue and the
 * stopping flag, and is not held while work runs.
 */
#include "platform/sql/AsyncConnection.h"

#include "platform/files/MainThread.h"

namespace platform::sql {

AsyncConnection::~AsyncConnection()
{
    {
        // Set under the lock, so the worker cannot miss the wake-up between testing its condition
        // and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // Not joinable when nothing was ever posted, since the first post starts the thread.
    if (thread_.joinable())
        thread_.join();
}

void AsyncConnection::open(const QString& path, const OpenOptions& options)
{
    post([this, path, options](Connection& connection) -> std::function<void()> {
        Error error;
        // The handlers are looked up when the outcome runs, so one set after this call but before
        // then is still used.
        if (connection.open(path, options, &error))
            return [this] {
                if (onOpen)
                    onOpen();
            };
        return [this, error] {
            if (onError)
                onError(error);
        };
    });
}

void AsyncConnection::execute(const Statement& statement, Done done, Failed failed)
{
    post([statement, done = std::move(done), failed = std::move(failed)](Connection& connection)
             -> std::function<void()> {
        Error error;
        if (auto rows = connection.execute(statement, &error))
            return [done, rows = std::move(*rows)] {
                if (done)
                    done(rows);
            };
        return [failed, error] {
            if (failed)
                failed(error);
        };
    });
}

void AsyncConnection::transaction(const QList<Statement>& statements, std::function<void()> done, Failed failed)
{
    transaction([statements] { return statements; }, std::move(done), std::move(failed));
}

void AsyncConnection::transaction(Making statements, std::function<void()> done, Failed failed)
{
    post([statements = std::move(statements), done = std::move(done), failed = std::move(failed)](
             Connection& connection) -> std::function<void()> {
        Error error;
        // An empty `done` is returned as it is; runThread skips empty outcomes.
        if (connection.transaction(statements(), &error))
            return done;
        return [failed, error] {
            if (failed)
                failed(error);
        };
    });
}

void AsyncConnection::post(Work work)
{
    {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
        // The new thread's first step is to take this mutex, so it waits until the lock is
        // released and then finds the work queued.
        if (!thread_.joinable())
            thread_ = std::thread([this] { runThread(); });
    }
    wake_.notify_one();
}

void AsyncConnection::runThread()
{
    // Lives on this thread's stack, so it is destroyed here, after the last work has run.
    Connection connection;
    for (;;) {
        Work work;
        bool stopping = false;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !work_.empty(); });
            // Empty after the wait means stopping. With two works left at that moment, both still
            // run and the third pass returns.
            if (work_.empty())
                return;
            work = std::move(work_.front());
            work_.pop_front();
            stopping = stopping_;
        }
        // Once the connection is going nobody hears the outcome, and at the
        // end of the process the application's event loop may be gone.
        auto outcome = work(connection);
        if (outcome && !stopping)
            files::MainThread::post(guarded(std::move(outcome)));
    }
}

std::function<void()> AsyncConnection::guarded(std::function<void()> outcome) const
{
    // Holds only a weak reference: a shared one would keep the token alive and the check would
    // always pass. The object must be destroyed on the application's thread, or it could go
    // between the check and the call.
    return [outcome = std::move(outcome), alive = std::weak_ptr<int>(alive_)] {
        if (!alive.expired())
            outcome();
    };
}

} // namespace platform::sql
