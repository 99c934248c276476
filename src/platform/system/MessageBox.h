#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform::system {

// The platform's alert box. On the desktop a native message box that does
// not block the event loop, showing its text as plain text (it may come from
// outside); offscreen (headless runs, tests) the text is logged instead. Every
// text shown during the run is kept, so tests can read what was shown.
class MessageBox {
public:
    // `closed` is called once the user has closed the box; offscreen, where
    // no box opens, at once.
    static void show(const QString& text, const std::function<void()>& closed = {});
    static const QStringList& shown();
    static void clearShown();
};

}  // namespace platform::system
