#include "platform/files/MainThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

#include <sched.h>

namespace platform::files {

void MainThread::post(std::function<void()> task)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
}

void MainThread::runInBackground(Work work)
{
    QThreadPool::globalInstance()->start([work = std::move(work)] { post(work()); });
}

void MainThread::runInOrder(Work work)
{
    // Kept for the whole run: making a thread for each work costs more than
    // most works do.
    static QThreadPool& line = []() -> QThreadPool& {
        static QThreadPool pool;
        pool.setMaxThreadCount(1);
        pool.setExpiryTimeout(-1);
        return pool;
    }();
    line.start([work = std::move(work)] {
        // Woken for each work, a thread of the normal class would take the
        // processor from the application's thread that woke it; a batch
        // thread gets the same share of time but never cuts in.
        static thread_local const bool batch = [] {
            const sched_param none{};
            return sched_setscheduler(0, SCHED_BATCH, &none) == 0;
        }();
        (void)batch;
        post(work());
    });
}

void MainThread::runInBackground(Work work, std::weak_ptr<void> guard)
{
    runInBackground([work = std::move(work), guard = std::move(guard)]() -> std::function<void()> {
        return [done = work(), guard] {
            if (!guard.expired())
                done();
        };
    });
}

} // namespace platform::files
