#pragma once

#include "platform/events/EventDispatcher.h"

#include <QStringList>

#include <exception>

namespace platform::runtime {

// The application object: its lifecycle (activate, deactivate, invoke, exit),
// the keys pressed while it has the focus and the hook for uncaught errors.
// Listeners take part with their priorities like any other listener.
//
// Events: ACTIVATE, DEACTIVATE, EXITING (cancelable), InvokeEvent::INVOKE,
// KeyboardEvent::KEY_DOWN and KEY_UP (cancelable), UncaughtErrorEvent.
class Application : public events::EventDispatcher {
    Q_OBJECT
public:
    // The environment variable that switches the debugger mode on ("1" or "true").
    static constexpr const char* DEBUGGER_VARIABLE = "POST_DEBUGGER";

    Application();

    // In the foreground and taking input.
    bool isActive() const { return active_; }
    // Each sends its event when the state changes.
    void activate();
    void deactivate();

    // A call of the application with arguments (at start, or through its URI scheme).
    void invoke(const QStringList& arguments);

    // Sends EXITING; unless a listener cancels it, asks the event loop to end.
    void exit(int code = 0);
    bool exitRequested() const { return exitRequested_; }
    int exitCode() const { return exitCode_; }

    // Key input; true when no listener cancelled the key's default action.
    bool keyDown(unsigned keyCode, unsigned charCode = 0);
    bool keyUp(unsigned keyCode, unsigned charCode = 0);

    // Sends an UncaughtErrorEvent; when no listener cancels it, the error goes
    // to the standard error output.
    void reportUncaughtError(std::exception_ptr thrown);

    // Under a debugger the system rethrows errors that it would otherwise log.
    // On when the environment variable says so or when set.
    bool debugging() const { return debugging_; }
    void setDebugging(bool on) { debugging_ = on; }

signals:
    void exitAccepted(int code);

private:
    bool active_ = true;
    bool debugging_;
    bool exitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace platform::runtime
