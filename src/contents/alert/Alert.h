#pragma once

#include "TamriskLogger.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::display {
class Stage;
class TextField;
}

namespace contents::alert {

// The platform's message box and the device's vibration, for the shell and
// the developer tools. Messages may hold outside text (the version service's
// answer), so they go to the system's own message box as plain text; no
// script is ever built from them.
class Alert
{
public:
    // The same as show with those values.
    explicit Alert(const QStringList& values);

    // The values joined with ",", line breaks dropped without a space.
    static void show(const QStringList& values);
    // As show, and `closed` once the user has closed the message (at once
    // when it went to the screen debugger or no box can open).
    static void showUntilClosed(const QStringList& values, const std::function<void()>& closed);
    template <typename... Values>
    static void show(const Values&... values)
    {
        show(QStringList{TamriskLogger::text(values)...});
    }

    static constexpr int defaultDuration = 1000;
    static constexpr int pulseDuration = 30;
    static void vibrate(int durationMs = defaultDuration);
    static void vibrateDynamic(const QList<int>& patternMs);
    // The short pulse of taps and page changes.
    static void vibratePuls();

    // From then on show writes into a red field over the whole stage instead
    // of opening a message box.
    static void setScreenDebugger(platform::display::Stage& stage);
    static platform::display::TextField* screenDebugger();

    // The text show makes of the values.
    static QString messageOf(const QStringList& values);

private:
    static inline QPointer<platform::display::TextField> debugField;
};

} // namespace contents::alert
