#pragma once

#include <QList>
#include <QString>

namespace platform::system {

// Keeps the screen from dimming and locking while the application asks for
// it. On the desktop this holds back the session's screen saver over D-Bus
// (org.freedesktop.ScreenSaver); where no session bus or screen saver answers,
// or the screen saver refuses, the request is logged and the screen follows
// the system's idle rules until the next request to keep it awake.
class KeepAwake {
public:
    static inline const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
    static inline const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");

    // True keeps the screen awake, false returns to the system's idle
    // behaviour. Asking twice for the same changes nothing.
    static void set(bool keepAwake);
    static bool isOn();
    // Whether the screen saver holds an inhibition of ours right now.
    static bool isInhibiting();
    // Every request of the run, in order, so tests can read what was asked.
    static const QList<bool>& requests();
    static void clearRequests();
};

}  // namespace platform::system
