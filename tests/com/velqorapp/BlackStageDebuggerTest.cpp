#include "com/velqorapp/BlackStageDebugger.h"

#include "DevicePrefrence.h"
#include "LogCapture.h"
#include "nativeClasses/RecordingExtension.h"
#include "nativeClasses/appDeviceBridge/AppDeviceBridge.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

using com::velqorapp::BlackStageDebugger;
using nativeClasses::appDeviceBridge::AppDeviceBridge;
using platform::system::BuildKind;

class BlackStageDebuggerTest : public ManualRuntimeTest {
protected:
    void TearDown() override
    {
        platform::system::NativeExtensions::uninstall(AppDeviceBridge::extensionName);
        AppDeviceBridge::forgetRun();
        DevicePrefrence::forgetRun();
    }
};

TEST_F(BlackStageDebuggerTest, EveryReturnAfterTheFirstDepartureRunsTheWorkaround)
{
    DevicePrefrence::assumePlatform(BuildKind::Android, "Linux 4.19 android");
    AppDeviceBridge::forgetRun();
    auto bridge = RecordingExtension::installAs(AppDeviceBridge::extensionName);
    BlackStageDebugger::setUp(&stage(), nullptr);

    runtime.application().activate();
    EXPECT_TRUE(bridge->callsOf("solveBlackScreenProblem").isEmpty());
    for (int i = 0; i < 2; ++i) {
        runtime.application().deactivate();
        runtime.application().activate();
    }
    EXPECT_EQ(bridge->callsOf("solveBlackScreenProblem").size(), 2);
}

TEST_F(BlackStageDebuggerTest, OnTheDesktopItOnlyLogs)
{
    AppDeviceBridge::forgetRun();
    auto bridge = RecordingExtension::installAs(AppDeviceBridge::extensionName);
    LogCapture log;
    BlackStageDebugger::setUp(&stage(), nullptr);
    runtime.application().deactivate();
    runtime.application().activate();
    EXPECT_TRUE(bridge->callsOf("solveBlackScreenProblem").isEmpty());
    ASSERT_FALSE(log.captured().isEmpty());
    EXPECT_TRUE(log.captured().first().startsWith("Black screen problem didn't see on Android 5+. The device OS is : "));
}
