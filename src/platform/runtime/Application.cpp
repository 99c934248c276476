/*
 * Keeps the application's lifecycle state and turns each call on it into an event for the
 * listeners. dispatchEvent returns false when a listener cancelled the event, and exit, the key
 * methods and the error report take their outcome from that. State is changed before the lifecycle
 * events go out, so listeners already see the new one.
 */
#include "platform/runtime/Application.h"

#include "platform/events/ApplicationEvents.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/runtime/Error.h"

#include <QtGlobal>

#include <cstdio>

namespace platform::runtime {

using events::Event;

namespace {
bool debuggerFromEnvironment()
{
    // Case and surrounding blanks do not matter, and "yes" counts too; an unset variable reads as
    // empty and leaves the mode off.
    const QByteArray v = qgetenv(Application::DEBUGGER_VARIABLE).trimmed().toLower();
    return v == "1" || v == "true" || v == "yes";
}
}  // namespace

Application::Application() : debugging_(debuggerFromEnvironment()) {}

void Application::activate()
{
    // The object starts out active, so a first activate() sends nothing until deactivate() has
    // been called.
    if (active_)
        return;
    active_ = true;
    dispatchEvent(Event(Event::ACTIVATE));
}

void Application::deactivate()
{
    if (!active_)
        return;
    active_ = false;
    dispatchEvent(Event(Event::DEACTIVATE));
}

void Application::invoke(const QStringList& arguments)
{
    dispatchEvent(events::InvokeEvent(arguments));
}

void Application::exit(int code)
{
    if (!dispatchEvent(Event(Event::EXITING, false, true)))
        return;
    // Both fields are set before the signal, so a directly connected slot can read them.
    exitRequested_ = true;
    exitCode_ = code;
    emit exitAccepted(code);
}

bool Application::keyDown(unsigned keyCode, unsigned charCode)
{
    return dispatchEvent(events::KeyboardEvent(events::KeyboardEvent::KEY_DOWN, keyCode, charCode));
}

bool Application::keyUp(unsigned keyCode, unsigned charCode)
{
    return dispatchEvent(events::KeyboardEvent(events::KeyboardEvent::KEY_UP, keyCode, charCode));
}

void Application::reportUncaughtError(std::exception_ptr thrown)
{
    const ThrownValue value = describe(thrown);
    events::UncaughtErrorEvent event(value.message, value.stack, value.isError);
    if (dispatchEvent(event)) {
        const QByteArray text = (QStringLiteral("Uncaught error: ") + value.message +
                                 (value.stack.isEmpty() ? QString() : QLatin1Char('\n') + value.stack))
                                    .toLocal8Bit();
        std::fprintf(stderr, "%s\n", text.constData());
    }
}

}  // namespace platform::runtime
