#include "platform/system/KeepAwake.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

#include <optional>

namespace platform::system {

namespace {

Q_LOGGING_CATEGORY(awakeLog, "platform.keepawake")

struct State {
    QList<bool> requests;
    bool wanted = false;
    // The screen saver's cookie of our inhibition, while it holds one.
    std::optional<uint> cookie;
    // An Inhibit call is on its way; its answer decides what comes next.
    bool asking = false;
};

State& state()
{
    static State s;
    return s;
}

QDBusMessage screenSaverCall(const QString& method)
{
    return QDBusMessage::createMethodCall(KeepAwake::service, KeepAwake::path, KeepAwake::service, method);
}

bool screenSaverPresent(QDBusConnection& bus)
{
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(KeepAwake::service);
}

void settle();

void inhibit(QDBusConnection& bus)
{
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    const QString app = QCoreApplication::applicationName();
    call << (app.isEmpty() ? QStringLiteral("post") : app) << QStringLiteral("The application keeps the screen on");
    state().asking = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        state().asking = false;
        const QDBusPendingReply<uint> reply = *done;
        if (reply.isError()) {
            // Asking again at once would ask without end while it keeps refusing;
            // the next request to keep the screen awake asks again.
            qCWarning(awakeLog) << "the screen saver refused to stay off:" << reply.error().message();
            return;
        }
        state().cookie = reply.value();
        settle();
    });
}

void uninhibit(QDBusConnection& bus)
{
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << *state().cookie;
    state().cookie.reset();
    bus.asyncCall(call);
}

// Brings the screen saver in line with what was asked last.
void settle()
{
    State& s = state();
    if (s.asking || s.wanted == s.cookie.has_value())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (s.wanted && !screenSaverPresent(bus)) {
        qCInfo(awakeLog) << "no screen saver answers on the session bus; the screen follows the system's idle rules";
        return;
    }
    if (s.wanted)
        inhibit(bus);
    else
        uninhibit(bus);
}

}  // namespace

void KeepAwake::set(bool keepAwake)
{
    State& s = state();
    s.requests << keepAwake;
    if (s.wanted == keepAwake)
        return;
    s.wanted = keepAwake;
    settle();
}

bool KeepAwake::isOn()
{
    return state().wanted;
}

bool KeepAwake::isInhibiting()
{
    return state().cookie.has_value();
}

const QList<bool>& KeepAwake::requests()
{
    return state().requests;
}

void KeepAwake::clearRequests()
{
    state().requests.clear();
}

}  // namespace platform::system
