/*
 * Reads, writes and deletes single secrets by handing runJob a small factory that builds the
 * matching Qt Keychain job. The job is created, run and destroyed on a fresh thread with its own
 * event loop, and the caller waits for that thread to end, so the outcome and the captured
 * references need no lock. The check for a running service stands apart: it only questions the
 * session bus and starts no job.
 */
#include "platform/secrets/SecretService.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <functional>
#include <memory>

Q_LOGGING_CATEGORY(lcSecretService, "platform.secrets")

namespace platform::secrets {

namespace {

const QString busName = QStringLiteral("org.freedesktop.secrets");

QString serviceName()
{
    // Part of what an entry is filed under, so a changed application name no longer finds the
    // secrets stored before.
    const QString app = QCoreApplication::applicationName();
    return app.isEmpty() ? QStringLiteral("post") : app;
}

// Runs the job made by `make` on a thread of its own until it finishes or the
// guard time passes; `done` reads the finished job on that thread.
SecretService::Outcome runJob(const std::function<QKeychain::Job*()>& make,
                              const std::function<void(QKeychain::Job&)>& done = {})
{
    // Stays Failed unless the job reports otherwise, so a timeout and an error look the same to
    // the caller.
    SecretService::Outcome outcome = SecretService::Outcome::Failed;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        QEventLoop loop;
        std::unique_ptr<QKeychain::Job> job(make());
        // The unique_ptr owns the job; if it also deleted itself after finishing, it would be
        // freed twice.
        job->setAutoDelete(false);
        // With no secure store at hand the job fails instead of keeping the secret in plain text.
        job->setInsecureFallback(false);
        bool finished = false;
        QObject::connect(job.get(), &QKeychain::Job::finished, &loop, [&] {
            finished = true;
            loop.quit();
        });
        // Quits the loop without setting `finished`, which is how a timeout is told from an answer
        // below.
        QTimer::singleShot(SecretService::guardMs, &loop, &QEventLoop::quit);
        job->start();
        loop.exec();
        if (!finished) {
            qCWarning(lcSecretService) << "the secret store did not answer in time";
            return;
        }
        if (job->error() == QKeychain::NoError) {
            outcome = SecretService::Outcome::Done;
            if (done)
                done(*job);
        } else if (job->error() == QKeychain::EntryNotFound) {
            outcome = SecretService::Outcome::NotFound;
        } else {
            qCWarning(lcSecretService) << "the secret store failed:" << job->errorString();
        }
    }));
    thread->start();
    // The thread's lambda refers to locals of this call, so returning before it ends would leave
    // them dangling.
    thread->wait();
    return outcome;
}

} // namespace

bool SecretService::answers()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || bus.interface() == nullptr)
        return false;
    QDBusConnectionInterface* daemon = bus.interface();
    if (daemon->isServiceRegistered(busName).value())
        return true;
    return daemon->activatableServiceNames().value().contains(busName);
}

SecretService::Outcome SecretService::read(const QString& name, QString* secret)
{
    return runJob(
        [&] {
            auto* job = new QKeychain::ReadPasswordJob(serviceName());
            job->setKey(name);
            // Runs only on Done; after NotFound or Failed `*secret` keeps its old value.
            return job;
        },
        [&](QKeychain::Job& job) { *secret = static_cast<QKeychain::ReadPasswordJob&>(job).textData(); });
}

SecretService::Outcome SecretService::write(const QString& name, const QString& secret)
{
    return runJob([&] {
        auto* job = new QKeychain::WritePasswordJob(serviceName());
        job->setKey(name);
        job->setTextData(secret);
        return job;
    });
}

SecretService::Outcome SecretService::remove(const QString& name)
{
    return runJob([&] {
        auto* job = new QKeychain::DeletePasswordJob(serviceName());
        job->setKey(name);
        return job;
    });
}

} // namespace platform::secrets
