/*
 * Checks how FuncManager queues, chains, lists and wraps functions. Frames and time move only when
 * a test steps them, so each assertion can look at the state between two calls.
 */
#include "velqor/FuncManager.h"

#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

using platform::events::Callback;
using velqor::FuncManager;

using FuncManagerTest = ManualRuntimeTest;

TEST_F(FuncManagerTest, FrameQueueRunsOneFunctionPerFrameInOrderAndDropsOneThatThrows)
{
    QStringList ran;
    // The middle function throws to show that a failure uses up its own frame and is not tried
    // again, while "c" still runs on the next one.
    FuncManager::callAsyncOnFrame([&ran] { ran << "a"; }, [] { throw std::runtime_error("broken"); },
                                  [&ran] { ran << "c"; });
    EXPECT_TRUE(ran.isEmpty());
    stepFrames();
    EXPECT_EQ(ran, QStringList{"a"});
    stepFrames(); // the thrown error goes to the runtime's hook
    EXPECT_EQ(ran, QStringList{"a"});
    stepFrames();
    EXPECT_EQ(ran, (QStringList{"a", "c"}));
    stepFrames();
    EXPECT_EQ(ran, (QStringList{"a", "c"}));
}

TEST_F(FuncManagerTest, CallbackListsRunOnceEachAndKeepLateAdditionsForNextTime)
{
    int count = 0;
    const Callback once([&count] { ++count; });
    // The same Callback added twice is kept once: 1 from it and 10 from the next entry make 11.
    FuncManager::addFuncToList(once, 7);
    FuncManager::addFuncToList(once, 7);
    FuncManager::addFuncToList(Callback([&count] {
                                   count += 10;
                                   FuncManager::addFuncToList(Callback([&count] { count += 100; }), 7);
                               }),
                               7);
    FuncManager::callFuncList(7);
    EXPECT_EQ(count, 11);
    // Only the function added during the first run is left in the list, so 11 + 100 = 111.
    FuncManager::callFuncList(7);
    EXPECT_EQ(count, 111);
    FuncManager::callFuncList(8); // no list: nothing
}

TEST_F(FuncManagerTest, CallFunctionToleratesNoneAndPassesWhatIsDeclared)
{
    FuncManager::callFunction(Callback(), 1);
    int got = 0;
    FuncManager::callFunction(Callback([&got](int value) { got = value; }), 5);
    EXPECT_EQ(got, 5);
    // A function that declares no parameter is still called; the 5 is dropped.
    FuncManager::callFunction(Callback([&got] { got = -1; }), 5);
    EXPECT_EQ(got, -1);
}

TEST_F(FuncManagerTest, ChainCallsTheNextThirtyMillisecondsAfterThePrevious)
{
    QStringList ran;
    FuncManager::callAsync([&ran] { ran << "1"; }, [&ran] { ran << "2"; }, [&ran] { ran << "3"; });
    // The first function runs inside the call itself; only the later ones wait.
    EXPECT_EQ(ran, QStringList{"1"});
    advance(29);
    EXPECT_EQ(ran, QStringList{"1"});
    advance(1);
    EXPECT_EQ(ran, (QStringList{"1", "2"}));
    advance(30);
    EXPECT_EQ(ran, (QStringList{"1", "2", "3"}));
}

TEST_F(FuncManagerTest, CreatedFunctionPassesItsValueWhateverItIsCalledWith)
{
    QString got;
    const Callback made = FuncManager::create(Callback([&got](const QString& value) { got = value; }), QString("fixed"));
    // Both arguments are ignored, even the 42 that would not fit the QString parameter.
    made(42, "ignored");
    EXPECT_EQ(got, QStringLiteral("fixed"));
}
