/*
 * Passes messages between threads through state that all handles share. Until receive() has made
 * an endpoint, send() stores messages in a queue; afterwards it posts them to the endpoint's
 * thread as queued calls. One mutex orders sending, receiving and closing.
 */
#include "platform/workers/Channel.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <deque>

namespace platform::workers {

struct Channel::Shared {
    explicit Shared(const QString& n) : name(n) {}
    ~Shared()
    {
        if (!endpoint)
            return;
        // A thread that has finished runs no more deferred deletes, and no
        // code of its own touches the endpoint any more.
        const QThread* home = endpoint->thread();
        if (!home || home->isFinished())
            delete endpoint.data();
        else
            endpoint->deleteLater();
    }

    // Runs on the receiving thread.
    static void deliver(const std::shared_ptr<Shared>& shared, const Message& message)
    {
        // Closing is checked again here, so messages already posted are dropped too. The lock is
        // released before the handler runs, so the handler may itself send or close on this
        // channel.
        if (!shared->isClosed())
            shared->handler(message);
    }

    bool isClosed()
    {
        QMutexLocker lock(&mutex);
        return closed;
    }

    // Called with the mutex held.
    void post(const std::shared_ptr<Shared>& self, Message message)
    {
        // The call holds a reference to the shared state, which therefore outlives every handle
        // while messages are under way.
        QMetaObject::invokeMethod(
            endpoint.data(), [self, message = std::move(message)] { deliver(self, message); },
            Qt::QueuedConnection);
    }

    const QString name;
    QMutex mutex;
    QPointer<QObject> endpoint; // lives on the receiving thread
    std::function<void(const Message&)> handler;
    std::deque<Message> waiting;
    bool closed = false;
};

Channel::Channel(const QString& name) : shared_(std::make_shared<Shared>(name)) {}

QString Channel::name() const { return shared_->name; }

void Channel::send(const Message& message)
{
    // Copied before locking, so a large message does not hold up other threads.
    Message copy = deepCopy(message);
    QMutexLocker lock(&shared_->mutex);
    if (shared_->closed)
        return;
    if (shared_->endpoint)
        shared_->post(shared_, std::move(copy));
    else
        shared_->waiting.push_back(std::move(copy));
}

void Channel::receive(std::function<void(const Message&)> handler)
{
    QMutexLocker lock(&shared_->mutex);
    if (shared_->endpoint)
        shared_->endpoint->deleteLater();
    shared_->handler = std::move(handler);
    // A QObject belongs to the thread that creates it, which makes the caller's thread the
    // receiving one.
    shared_->endpoint = new QObject;
    // Emptied under the lock, so no concurrent send can overtake an older message.
    while (!shared_->waiting.empty()) {
        shared_->post(shared_, std::move(shared_->waiting.front()));
        shared_->waiting.pop_front();
    }
}

void Channel::close()
{
    QMutexLocker lock(&shared_->mutex);
    shared_->closed = true;
    shared_->waiting.clear();
}

} // namespace platform::workers
