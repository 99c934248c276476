#include "platform/net/NetworkThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QSemaphore>
#include <QThread>

namespace platform::net {

namespace {

class Thread : public QThread {
public:
    Thread()
    {
        setObjectName(QStringLiteral("network"));
        start();
        // The manager and the home are made on the thread itself, so that
        // they belong to it; works can be posted once they are there.
        ready_.acquire();
    }

    QNetworkAccessManager* manager = nullptr;
    QObject* home = nullptr;

protected:
    void run() override
    {
        QNetworkAccessManager shared;
        QObject owner;
        manager = &shared;
        home = &owner;
        ready_.release();
        exec();
        // The owner goes first: its transfers abort their replies while the
        // manager is still there.
    }

private:
    QSemaphore ready_;
};

Thread* running = nullptr;
bool ended = false;

// Called as the application object goes, on the application's thread.
void end()
{
    ended = true;
    running->quit();
    running->wait();
    delete running;
    running = nullptr;
}

Thread* thread()
{
    if (!running && !ended && QCoreApplication::instance()) {
        running = new Thread;
        qAddPostRoutine(end);
    }
    return running;
}

} // namespace

bool NetworkThread::run(std::function<void()> work)
{
    Thread* t = thread();
    if (!t)
        return false;
    QMetaObject::invokeMethod(t->home, std::move(work), Qt::QueuedConnection);
    return true;
}

QNetworkAccessManager& NetworkThread::manager()
{
    Q_ASSERT(running && QThread::currentThread() == running);
    return *running->manager;
}

QObject* NetworkThread::home()
{
    Q_ASSERT(running && QThread::currentThread() == running);
    return running->home;
}

} // namespace platform::net
