/*
 * Checks how DevicePrefrence fits a developer's desktop window to the stage and works out the
 * scale factor from it. setUp() only arranges the fitting; the next activation carries it out
 * once, on the window that OverlayHost knows by then. The scale factor compares the window's
 * present size with the size kept as its base. Platform, window and debugging flag are shared
 * state, so the fixture sets them first and each test changes what it needs.
 */
#include "dataManager/FreshStores.h"

#include "DevicePrefrence.h"
#include "platform/native/NativeWindow.h"
#include "platform/native/OverlayHost.h"

#include <QWidget>

#include <gtest/gtest.h>

using platform::native::NativeWindow;
using platform::native::OverlayHost;
using platform::system::BuildKind;

namespace {

// A developer run on the desktop whose stage is small enough to fit any screen.
class WindowFittingTest : public FreshStoresTest
{
protected:
    WindowFittingTest()
    {
        DevicePrefrence::assumePlatform(BuildKind::Desktop, "Linux 6.1");
        runtime.application().setDebugging(true);
        stage().setStageSize({300, 200});
        window.resize(600, 400);
    }
    ~WindowFittingTest() override
    {
        // OverlayHost keeps a pointer to the member window, so it is cleared before that member is
        // destroyed.
        OverlayHost::setWindow(nullptr);
        DevicePrefrence::forgetRun();
    }
    void reactivate()
    {
        runtime.application().deactivate();
        runtime.application().activate();
    }

    QWidget window;
};

TEST_F(WindowFittingTest, TheWindowTakesTheStagesShapeCentredOnTheScreenAtTheNextActivation)
{
    OverlayHost::setWindow(&window);
    DevicePrefrence::setUp();
    EXPECT_EQ(window.size(), QSize(600, 400));
    EXPECT_EQ(DevicePrefrence::StageScaleFactor(), 1);

    // Ahead of every other listener of the activation.
    QSize seenByOthers;
    // Listens at priority 99999 and still finds the window fitted, so the fitting runs at a higher
    // priority than that.
    const platform::events::Callback other = [&] { seenByOthers = window.size(); };
    runtime.application().addEventListener(platform::events::Event::ACTIVATE, other, false, 99999);
    reactivate();
    runtime.application().removeEventListener(platform::events::Event::ACTIVATE, other);
    EXPECT_EQ(seenByOthers, QSize(300, 200));
    const QSize screen = NativeWindow::screenSize();
    ASSERT_GE(screen.width(), 500);  // room for the stage and the margin of 200
    ASSERT_GE(screen.height(), 400);
    EXPECT_EQ(window.size(), QSize(300, 200));
    // On a 1920 by 1080 screen this is (1920 - 300) / 2 = 810 and (1080 - 200) / 2 = 440.
    EXPECT_EQ(window.pos(), QPoint((screen.width() - 300) / 2, (screen.height() - 200) / 2));
    // Against the size before the fitting.
    EXPECT_DOUBLE_EQ(DevicePrefrence::StageScaleFactor(), 0.5);

    // Once: a later activation leaves a window the user resized alone.
    window.resize(250, 200);
    reactivate();
    EXPECT_EQ(window.size(), QSize(250, 200));

    // Fitted again from the stage's own size, then made half as wide.
    window.resize(300, 200);
    DevicePrefrence::DetectApplicationSizes();
    EXPECT_EQ(DevicePrefrence::StageScaleFactor(), 1);
    // The width ratio is 150/300 = 0.5 and the height ratio 200/200 = 1; the smaller one is the
    // factor.
    window.resize(150, 200);
    EXPECT_DOUBLE_EQ(DevicePrefrence::StageScaleFactor(), 0.5);
}

TEST_F(WindowFittingTest, WithoutAWindowTheFittingWaitsForTheNextActivation)
{
    DevicePrefrence::setUp();
    reactivate();
    // An activation without a window does not use up the one fitting, so the window given
    // afterwards is still fitted.
    EXPECT_EQ(DevicePrefrence::StageScaleFactor(), 1);
    OverlayHost::setWindow(&window);
    reactivate();
    EXPECT_EQ(window.size(), QSize(300, 200));
}

TEST_F(WindowFittingTest, OnlyDeveloperRunsOnTheDesktopFitTheirWindow)
{
    OverlayHost::setWindow(&window);
    runtime.application().setDebugging(false);
    // Forgets what the constructor assumed, so the desktop has to be assumed again before the
    // sizes are detected.
    DevicePrefrence::forgetRun();
    DevicePrefrence::assumePlatform(BuildKind::Desktop, "Linux 6.1");
    DevicePrefrence::DetectApplicationSizes();
    EXPECT_EQ(window.size(), QSize(600, 400));

    runtime.application().setDebugging(true);
    DevicePrefrence::assumePlatform(BuildKind::Android, "Linux 4.19 Android 12");
    DevicePrefrence::DetectApplicationSizes();
    EXPECT_EQ(window.size(), QSize(600, 400));
    EXPECT_EQ(DevicePrefrence::StageScaleFactor(), 1);
}

TEST_F(WindowFittingTest, PlacingTheWindowLeavesTheValuesGivenAsMinusOne)
{
    OverlayHost::setWindow(&window);
    window.move(10, 20);
    // The order is x, y, width, height. From (10, 20) and 600 by 400 only y and width change,
    // which gives (10, 70) and 320 by 400.
    DevicePrefrence::setNativeWindowSizeAndPositino(-1, 70, 320, -1);
    EXPECT_EQ(window.pos(), QPoint(10, 70));
    EXPECT_EQ(window.size(), QSize(320, 400));
}

} // namespace
