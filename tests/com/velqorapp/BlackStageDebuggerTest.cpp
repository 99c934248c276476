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
    // The extension, the bridge and the assumed platform are process-wide, so they are removed
    // here to keep them out of the next test.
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
    // The bridge's remembered state is cleared before the recorder is installed, so this test
    // starts without anything kept from an earlier run.
    AppDeviceBridge::forgetRun();
    auto bridge = RecordingExtension::installAs(AppDeviceBridge::extensionName);
    BlackStageDebugger::setUp(&stage(), nullptr);

    // An activation with no departure before it must not trigger the workaround; only the two full
    // round trips below count.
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
    // Capturing starts before the set-up, so messages from the set-up itself are included, and the
    // first of them is the one checked.
    LogCapture log;
    BlackStageDebugger::setUp(&stage(), nullptr);
    runtime.application().deactivate();
    runtime.application().activate();
    EXPECT_TRUE(bridge->callsOf("solveBlackScreenProblem").isEmpty());
    ASSERT_FALSE(log.captured().isEmpty());
    EXPECT_TRUE(log.captured().first().startsWith("Black screen problem didn't see on Android 5+. The device OS is : "));
}

TEST_F(BlackStageDebuggerTest, TheStageIsTurnedAwayAndBackBehindABlackStage)
{
    using platform::display::StageOrientation;
    auto root = platform::display::make<platform::display::Container>();
    stage().addChild(root);
    stage().setColor(0x336699);
    stage().setOrientation(StageOrientation::Default);
    BlackStageDebugger::setUp(&stage(), root.get());
    // The turn is a separate mode that needs the stage and root handed over by the set-up.
    BlackStageDebugger::activateRotateAndRestore();

    runtime.application().deactivate();
    runtime.application().activate();
    EXPECT_FALSE(root->visible());
    EXPECT_EQ(stage().color(), 0x000000u);
    advance(100);
    // Only a change is required here; the exact direction depends on how the application stands
    // and is covered by the table test.
    const StageOrientation away = stage().orientation();
    EXPECT_NE(away, StageOrientation::Default);
    // Back in the foreground again before the end: the turn starts over and
    // still ends on the stage's own colour.
    runtime.application().deactivate();
    runtime.application().activate();
    // The second return came 100 ms after the first. Had the first run's steps continued, the
    // stage would have turned back 200 ms from here, so still being away after 299 ms shows that
    // the wait was restarted.
    advance(299);
    EXPECT_EQ(stage().orientation(), away);
    advance(1);
    EXPECT_EQ(stage().orientation(), BlackStageDebugger::turnedBack(StageOrientation::Default,
                                                                    DevicePrefrence::isPortrait()));
    // The root stays hidden for another 500 ms after the turn back, which keeps the rotation out
    // of sight.
    advance(499);
    EXPECT_FALSE(root->visible());
    advance(1);
    EXPECT_TRUE(root->visible());
    // The second return found the stage already black, so the colour remembered from the first one
    // must not be overwritten by it.
    EXPECT_EQ(stage().color(), 0x336699u);
}

TEST(BlackStageDebuggerTurns, EachOrientationTurnsAwayAndBackAsTheApplicationStands)
{
    using platform::display::StageOrientation;
    // In each row the away orientation differs from both the starting one and the one returned to,
    // so a real turn takes place. Turning back restores the start, with two exceptions: Unknown
    // ends at Default, and Default in a landscape application ends at RotatedRight.
    const struct {
        StageOrientation from;
        bool portrait;
        StageOrientation away, back;
    } cases[] = {
        {StageOrientation::Unknown, true, StageOrientation::RotatedRight, StageOrientation::Default},
        {StageOrientation::Unknown, false, StageOrientation::UpsideDown, StageOrientation::Default},
        {StageOrientation::UpsideDown, true, StageOrientation::RotatedLeft, StageOrientation::UpsideDown},
        {StageOrientation::RotatedLeft, false, StageOrientation::UpsideDown, StageOrientation::RotatedLeft},
        {StageOrientation::RotatedRight, true, StageOrientation::UpsideDown, StageOrientation::RotatedRight},
        {StageOrientation::Default, true, StageOrientation::RotatedLeft, StageOrientation::Default},
        {StageOrientation::Default, false, StageOrientation::UpsideDown, StageOrientation::RotatedRight},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BlackStageDebugger::turnedAway(c.from, c.portrait), c.away) << int(c.from) << c.portrait;
        EXPECT_EQ(BlackStageDebugger::turnedBack(c.from, c.portrait), c.back) << int(c.from) << c.portrait;
    }
}
