/*
 * Checks how AppDeviceBridge spaces out status bar colours and hands its other calls on, with a
 * recording fake in place of the native extension. The fake stamps each call with the manual
 * clock, so a test makes a change, advances time and compares the recorded pairs of colour and
 * moment. The bridge is used through static methods, so forgetRun keeps one test's state out of
 * the next.
 */
#include "nativeClasses/appDeviceBridge/AppDeviceBridge.h"

#include "nativeClasses/RecordingExtension.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

using nativeClasses::appDeviceBridge::AppDeviceBridge;

class AppDeviceBridgeTest : public ManualRuntimeTest {
protected:
    std::shared_ptr<RecordingExtension> bridge;

    void SetUp() override
    {
        AppDeviceBridge::forgetRun();
        bridge = RecordingExtension::installAs(AppDeviceBridge::extensionName);
        bridge->now = [this] { return clock().elapsed(); };
        // Moves the clock off zero, the moment a fake reports by default, so the first change of a
        // test is stamped 1000.
        advance(1000);
    }

    void TearDown() override
    {
        platform::system::NativeExtensions::uninstall(AppDeviceBridge::extensionName);
        AppDeviceBridge::forgetRun();
    }

    // (colour, moment) of each change that reached the extension.
    QList<std::pair<qint64, qint64>> applied() const
    {
        QList<std::pair<qint64, qint64>> changes;
        for (const auto& call : bridge->callsOf("setStatusBarColor"))
            changes.append({call.arguments.at(0).toInteger(), call.at});
        return changes;
    }
};

TEST_F(AppDeviceBridgeTest, ACallSoonAfterAChangeWaitsOutTheRest)
{
    AppDeviceBridge::setStatusBarColor(0x111111);
    advance(30);
    // Made at 1030 but applied at 1060: a change has to keep 60 ms from the one before it.
    AppDeviceBridge::setStatusBarColor(0x222222);
    advance(100);
    EXPECT_EQ(applied(), (QList<std::pair<qint64, qint64>>{{0x111111, 1000}, {0x222222, 1060}}));
}

TEST_F(AppDeviceBridgeTest, TheLastColourOfABurstWins)
{
    AppDeviceBridge::setStatusBarColor(0x111111);
    for (unsigned colour : {0xAA0000u, 0x00BB00u, 0x0000CCu}) {
        advance(10);
        // The calls at 1010, 1020 and 1030 all fall within 60 ms of the first change. Each
        // replaces the waiting colour without putting off its moment, so only the last is applied,
        // at 1060.
        AppDeviceBridge::setStatusBarColor(colour);
    }
    advance(100);
    EXPECT_EQ(applied(), (QList<std::pair<qint64, qint64>>{{0x111111, 1000}, {0x0000CC, 1060}}));
}

TEST_F(AppDeviceBridgeTest, WithoutTheExtensionNothingHappens)
{
    platform::system::NativeExtensions::uninstall(AppDeviceBridge::extensionName);
    AppDeviceBridge::forgetRun();
    EXPECT_FALSE(AppDeviceBridge::isSupported());
    AppDeviceBridge::setStatusBarColor(0x111111);
    AppDeviceBridge::solveBackButton();
    EXPECT_EQ(AppDeviceBridge::phoneNumber(), std::nullopt);
    advance(100);
    // The fixture still holds the fake after the uninstall, so a call that reached it would show
    // here.
    EXPECT_TRUE(bridge->calls.isEmpty());
}

TEST_F(AppDeviceBridgeTest, QueriesAndWorkaroundsGoToTheExtension)
{
    bridge->answers.insert("phoneNumber", "09120000000");
    EXPECT_EQ(AppDeviceBridge::phoneNumber(), QString("09120000000"));
    AppDeviceBridge::solveBackButton();
    EXPECT_EQ(bridge->callsOf("solveBackButton").size(), 1);

    // Support is asked again on every call.
    bridge->answers.insert("isSupported", false);
    EXPECT_FALSE(AppDeviceBridge::isSupported());
    AppDeviceBridge::solveBackButton();
    EXPECT_EQ(bridge->callsOf("solveBackButton").size(), 1);
}
