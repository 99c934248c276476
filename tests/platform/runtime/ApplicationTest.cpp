/*
 * Checks what an application object tells its listeners when it is activated, invoked, asked to
 * exit, given keys or hit by an uncaught exception. The fixture tests follow one path: listeners
 * on app() write into local variables, a call or a step of the manual clock sets the event off,
 * and the locals are compared. The last two tests stand outside the fixture because they need to
 * control the environment variable or the current runtime themselves, and a second Runtime cannot
 * be made while one is alive.
 */
#include "platform/events/ApplicationEvents.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Timer.h"
#include "support/ManualRuntime.h"

#include <QStringList>

#include <cstdlib>

using namespace platform::runtime;
using namespace platform::events;

class ApplicationTest : public ManualRuntimeTest {
protected:
    Application& app() { return runtime.application(); }
};

TEST_F(ApplicationTest, ActivateAndDeactivateReachListenersByPriority)
{
    QStringList heard;
    // The low-priority listener is added first, so "high" before "low" can come from the
    // priorities 100000 and -5 and not from the order of adding.
    app().addEventListener(Event::DEACTIVATE, [&] { heard << "low"; }, false, -5);
    app().addEventListener(Event::DEACTIVATE, [&] { heard << "high"; }, false, 100000);
    app().addEventListener(Event::ACTIVATE, [&] { heard << "back"; });
    EXPECT_TRUE(app().isActive());
    app().deactivate();
    app().deactivate();  // no change, no event
    EXPECT_FALSE(app().isActive());
    app().activate();
    EXPECT_EQ(heard, QStringList({"high", "low", "back"}));
}

TEST_F(ApplicationTest, InvokeCarriesItsArguments)
{
    QStringList got;
    app().addEventListener(InvokeEvent::INVOKE, [&](InvokeEvent& e) { got = e.arguments(); });
    app().invoke({"post://track", "id=5"});
    EXPECT_EQ(got, QStringList({"post://track", "id=5"}));
}

TEST_F(ApplicationTest, ExitCanBeCancelled)
{
    // Kept in a variable because removeEventListener() below needs the same callback that was
    // added.
    Callback hold([](Event& e) { e.preventDefault(); });
    app().addEventListener(Event::EXITING, hold);
    app().exit(3);
    EXPECT_FALSE(app().exitRequested());
    app().removeEventListener(Event::EXITING, hold);
    app().exit(3);
    // With the listener gone the same call goes through. exit() returns to its caller here and
    // leaves a request and a code behind to be read.
    EXPECT_TRUE(app().exitRequested());
    EXPECT_EQ(app().exitCode(), 3);
}

TEST_F(ApplicationTest, KeysGoToListenersByPriorityAndCanBeCancelled)
{
    QStringList heard;
    app().addEventListener(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) {
        heard << QString("dialog %1").arg(e.keyCode());
        if (e.keyCode() == Keyboard::BACK) {
            // The two calls do different work: preventDefault() makes keyDown() return false, and
            // stopImmediatePropagation() keeps the key from the page listener. ENTER meets
            // neither, so it is heard as "dialog 13" and then "page 13".
            e.preventDefault();
            e.stopImmediatePropagation();
        }
    }, false, 100000000);
    app().addEventListener(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) { heard << QString("page %1").arg(e.keyCode()); });
    app().addEventListener(KeyboardEvent::KEY_UP, [&](KeyboardEvent& e) { heard << QString("up %1").arg(e.charCode()); });
    EXPECT_FALSE(app().keyDown(Keyboard::BACK));
    EXPECT_TRUE(app().keyDown(Keyboard::ENTER, 13));
    EXPECT_TRUE(app().keyUp(Keyboard::A, 'a'));
    EXPECT_EQ(heard, QStringList({QString("dialog %1").arg(Keyboard::BACK), "dialog 13", "page 13", "up 97"}));
}

TEST_F(ApplicationTest, AnErrorThrownByATimerReachesTheHookWithMessageAndStack)
{
    QString message, stack;
    bool isError = false;
    app().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, [&](UncaughtErrorEvent& e) {
        message = e.message();
        stack = e.stack();
        isError = e.isError();
        e.preventDefault();
    });
    // Both timeouts fall within the one advance(30): the throw at 10 must not keep the one at 20
    // from running.
    setTimeout([] { throw Error("broken page"); }, 10);
    int later = 0;
    setTimeout([&] { ++later; }, 20);
    advance(30);
    EXPECT_EQ(message, "broken page");
    EXPECT_TRUE(isError);
    EXPECT_FALSE(stack.isEmpty());
    EXPECT_EQ(later, 1);  // the run goes on

    // A thrown value that is no Error also reaches the hook. Its text becomes the message, and
    // isError, still true from the first throw, has to turn false.
    setTimeout([] { throw QString("a plain text"); }, 1);
    advance(1);
    EXPECT_EQ(message, "a plain text");
    EXPECT_FALSE(isError);
}

TEST_F(ApplicationTest, AnErrorThrownInAFrameReachesTheHook)
{
    QString message;
    app().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, [&](UncaughtErrorEvent& e) {
        message = e.message();
        e.preventDefault();
    });
    // The container is never put on the stage, yet it hears frame events, so its exception rises
    // out of the frame step itself.
    auto shape = platform::display::make<platform::display::Container>();
    shape->addEventListener(Event::ENTER_FRAME, [] { throw std::runtime_error("frame failed"); });
    stepFrames(1);
    EXPECT_EQ(message, "frame failed");
    // guarded() sends what its callable throws to the same hook, using the exception's what() as
    // the message.
    runtime.guarded([] { throw std::logic_error("input failed"); });
    EXPECT_EQ(message, "input failed");
}

TEST(ApplicationDebugger, TheEnvironmentVariableOrTheSettingSwitchesIt)
{
    // A value inherited from the shell would fail the first check, so the variable is cleared
    // first. It is cleared again further down so that setDebugging() alone accounts for the last
    // result.
    unsetenv(Application::DEBUGGER_VARIABLE);
    EXPECT_FALSE(Application().debugging());
    setenv(Application::DEBUGGER_VARIABLE, "1", 1);
    EXPECT_TRUE(Application().debugging());
    unsetenv(Application::DEBUGGER_VARIABLE);
    Application app;
    app.setDebugging(true);
    EXPECT_TRUE(app.debugging());
}

TEST(RuntimeCurrent, OneRuntimeAtATime)
{
    EXPECT_EQ(Runtime::current(), nullptr);
    {
        Runtime r(ClockMode::Manual);
        EXPECT_EQ(Runtime::current(), &r);
        // The failed second construction must leave r in place; current() goes back to null when
        // the block ends r.
        EXPECT_THROW(Runtime(ClockMode::Manual), std::logic_error);
    }
    EXPECT_EQ(Runtime::current(), nullptr);
}
