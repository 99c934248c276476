/*
 * Checks how StageManager fits a 768 by 1024 design to screens of other shapes and moves named
 * clips with the edges of the space gained. A typical case gives the manual runtime's stage a
 * screen size, calls setUp, names clips with add, then reads back rectangles and clip positions.
 * StageManager keeps its state in statics, so the fixture puts flags, listener and extension back
 * after each test. Cases that resize the window later must run frames, since the manual clock does
 * not tick by itself.
 */
#include "stageManager/StageManager.h"

#include "DevicePrefrence.h"
#include "nativeClasses/RecordingExtension.h"
#include "nativeClasses/appDeviceBridge/AppDeviceBridge.h"
#include "platform/display/Clip.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

using nativeClasses::appDeviceBridge::AppDeviceBridge;
using platform::display::Clip;
using platform::display::make;
using platform::display::Ref;
using platform::system::BuildKind;
using stageManager::StageManager;
using stageManager::StageManagerEvent;

class StageManagerTest : public ManualRuntimeTest {
protected:
    // The starting heights are the base of the expected positions below: a part moved by the
    // layout should stand at its start plus an offset.
    Ref<Clip> header = part("header", 0);
    Ref<Clip> footer = part("footer", 900);
    int resized = 0;
    // Kept as a member so that SetUp and TearDown hand the dispatcher the same callback.
    platform::events::Callback countResized = [this] { ++resized; };

    void SetUp() override
    {
        StageManager::eventDispatcher().addEventListener(StageManagerEvent::STAGE_RESIZED, countResized);
    }

    void TearDown() override
    {
        // The callback captures this fixture while the dispatcher is reached through a static
        // call, so a listener left behind would be called on a destroyed object in a later test.
        StageManager::eventDispatcher().removeEventListener(StageManagerEvent::STAGE_RESIZED, countResized);
        // These flags and the assumed platform change the layout, so a value left over from an iOS
        // case would shift the numbers of the next test.
        StageManager::_isIphoneX = false;
        StageManager::showJingleBarOnApp = false;
        StageManager::DebugIPhoneX = false;
        DevicePrefrence::forgetRun();
        AppDeviceBridge::forgetRun();
        platform::system::NativeExtensions::uninstall(AppDeviceBridge::extensionName);
    }

    Ref<Clip> part(const QString& name, double y)
    {
        auto clip = make<Clip>();
        clip->setName(name);
        clip->setY(y);
        return clip;
    }

    // Sets the screen and the view size together, so the layout gets the same size whichever of
    // them it measures. The stage manager learns of a later change only through a size check.
    void showOn(QSizeF pixels)
    {
        platform::display::ScreenInfo screen;
        screen.fullScreen = pixels;
        screen.resolution = pixels;
        stage().setScreen(screen);
        stage().setViewSize(pixels);
    }

    void setUpAndAnchor(QSizeF pixels)
    {
        showOn(pixels);
        stage().addChild(header);
        stage().addChild(footer);
        StageManager::setUp(&stage());
        // The last argument picks the vertical edge: -1 lets the part follow the top, 1 the
        // bottom.
        StageManager::add("header", 0, -1);
        StageManager::add("footer", 0, 1);
    }
};

TEST_F(StageManagerTest, TallScreenGrowsTheStageDownward)
{
    setUpAndAnchor({1080, 1920});

    // The smaller ratio wins: 1080 / 768 = 1.40625 against 1920 / 1024 = 1.875. The height in
    // stage units is then 1920 / 1.40625 = 1365.33, kept as 1365, which is 341 more than the
    // design's 1024.
    EXPECT_DOUBLE_EQ(StageManager::stageScaleFactor(), 1.40625);
    EXPECT_EQ(StageManager::stageRect(), QRectF(0, 0, 768, 1365));
    EXPECT_EQ(StageManager::stageDelta(), QRectF(0, 0, 0, 341));
    // The extra 341 is split evenly above and below the design, so the visible area starts at -341
    // / 2 = -170.5 and the footer moves down by the same amount.
    EXPECT_EQ(StageManager::stageVisibleArea(), QRectF(0, -170.5, 768, 1365));
    EXPECT_EQ(StageManager::stageOldRect(), QRectF(0, 0, 768, 1024));
    EXPECT_DOUBLE_EQ(header->y(), -170.5);
    EXPECT_DOUBLE_EQ(footer->y(), 900 + 170.5);
    EXPECT_EQ(StageManager::topStrip(), nullptr);
    EXPECT_EQ(StageManager::iPhoneXExtra(), 0);
    EXPECT_EQ(stage().scaleMode(), platform::display::ScaleMode::Fit);
}

TEST_F(StageManagerTest, IOSReservesTheStatusBarUnlessFullScreen)
{
    // The shipped descriptor declares the application full screen.
    DevicePrefrence::assumePlatform(BuildKind::IOS, "iPhone OS 16.1");
    // The first half of the test relies on this: no strip is expected because the application
    // counts as full screen.
    ASSERT_TRUE(DevicePrefrence::isFullScreen());
    setUpAndAnchor({1080, 1920});
    EXPECT_EQ(StageManager::stageDelta(), QRectF(0, 0, 0, 341));
    EXPECT_EQ(StageManager::topStrip(), nullptr);

    // Treated as an iOS screen with a status bar; the parts are found again
    // from where they stand.
    header->setY(0);
    footer->setY(900);
    StageManager::DebugIPhoneX = true;
    StageManager::setUp(&stage());
    StageManager::add("header", 0, -1);
    StageManager::add("footer", 0, 1);

    // A strip of 20 at the top and the same amount at the bottom come off the 341, leaving 301.
    // The header stands at -301 / 2 + 20 = -130.5 and the footer moves by 301 / 2 + 20 = 170.5,
    // while the strip itself starts at the true top edge, -170.5.
    EXPECT_EQ(StageManager::stageDelta(), QRectF(0, 20, 0, 301));
    EXPECT_DOUBLE_EQ(StageManager::stageScaleFactor(), 1);
    EXPECT_DOUBLE_EQ(header->y(), -130.5);
    EXPECT_DOUBLE_EQ(footer->y(), 900 + 170.5);
    ASSERT_NE(StageManager::topStrip(), nullptr);
    EXPECT_DOUBLE_EQ(StageManager::topStrip()->y(), -170.5);
    EXPECT_FALSE(StageManager::isIphoneX());
}

TEST_F(StageManagerTest, TallIOSScreenKeepsAreasUnderTwoStrips)
{
    DevicePrefrence::assumePlatform(BuildKind::IOS, "iPhone OS 16.1");
    setUpAndAnchor({1125, 2436});

    EXPECT_TRUE(StageManager::isIphoneX());
    EXPECT_EQ(StageManager::iPhoneXExtra(), 65);
    ASSERT_NE(StageManager::bottomStrip(), nullptr);
    // 2436 / (1125 / 768) is about 1663 units, 639 more than the design, so the true top edge is
    // at -319.5.
    EXPECT_DOUBLE_EQ(StageManager::topStrip()->y(), -319.5);
    EXPECT_DOUBLE_EQ(StageManager::bottomStrip()->y(), 1300.1666666666667);
    // The strips take 108 of the 1663 units, which leaves 1555, and 1555 - 1024 = 531.
    EXPECT_EQ(StageManager::stageRect().height(), 1555);
    EXPECT_DOUBLE_EQ(StageManager::stageDelta().height(), 531);
    // Half of 531 is 265.5. The top strip is the taller one, so both parts sit about 10.83 lower
    // than an even split would put them: -265.5 + 10.83 and 265.5 + 10.83.
    EXPECT_DOUBLE_EQ(header->y(), -254.66666666666666);
    EXPECT_DOUBLE_EQ(footer->y(), 900 + 276.3333333333333);
    // The strips stay on top of everything added later.
    stage().addChild(make<Clip>());
    EXPECT_EQ(stage().getChildAt(stage().numChildren() - 1), StageManager::bottomStrip());
}

TEST_F(StageManagerTest, BarsInsideTheApplicationReserveNothing)
{
    DevicePrefrence::assumePlatform(BuildKind::IOS, "iPhone OS 16.1");
    StageManager::showJingleBarOnApp = true;
    setUpAndAnchor({1125, 2436});
    EXPECT_TRUE(StageManager::isIphoneX());
    EXPECT_EQ(StageManager::iPhoneXExtra(), 0);
    EXPECT_EQ(StageManager::topStrip(), nullptr);
    // Nothing is taken off for strips, so the whole gain of 1663 - 1024 = 639 is left, against 531
    // in the test above.
    EXPECT_DOUBLE_EQ(StageManager::stageDelta().height(), 639);
}

// A name of the form "instance12" counts as no name, so anchoring by it must leave the clip at 50.
TEST_F(StageManagerTest, UnnamedInstancesAndLaterOptions)
{
    auto unnamed = part("instance12", 50);
    stage().addChild(unnamed);
    setUpAndAnchor({1080, 1920});
    StageManager::add("instance12", 0, 1);
    EXPECT_DOUBLE_EQ(unnamed->y(), 50);

    // A second option of the same name decides; a clip added later is found.
    auto menu = part("menu", 100);
    stage().addChild(menu);
    StageManager::lock();
    StageManager::add("menu", 0, 1);
    StageManager::add("menu", 0, -1);
    // While locked, options are only collected and the clip stays put; unLock applies them, and
    // the last one, the top edge, gives 100 - 170.5 = -70.5.
    EXPECT_DOUBLE_EQ(menu->y(), 100);
    StageManager::unLock();
    EXPECT_DOUBLE_EQ(menu->y(), 100 - 170.5);

    auto lateFooter = part("footer", 800);
    stage().addChild(lateFooter);
    // The option outlives the first footer: a second clip of that name is moved as soon as it
    // joins the stage, with no new call to add.
    EXPECT_DOUBLE_EQ(lateFooter->y(), 800 + 170.5);
}

TEST_F(StageManagerTest, ResizedOnlyWhenTheSizeTextChanges)
{
    setUpAndAnchor({1080, 1920});
    EXPECT_EQ(resized, 1);
    // A forced check at an unchanged size must not announce a resize.
    StageManager::controllStageSizes(nullptr, true);
    EXPECT_EQ(resized, 1);

    // The desktop window grows: the next size checks re-anchor the parts.
    showOn({1080, 1080});
    clock().runFrames(3);
    // A square window is limited by its height: 1080 / (1080 / 1024) = 1024 units of width, 256
    // more than 768. No height is gained, so the header returns to 0.
    EXPECT_EQ(resized, 2);
    EXPECT_DOUBLE_EQ(header->y(), 0);
    EXPECT_EQ(StageManager::stageDelta(), QRectF(0, 0, 256, 0));
    showOn({2048, 1024});
    clock().runFrames(3);
    EXPECT_EQ(resized, 3);
    // At 2048 by 1024 the scale is 1, so the width gained is 2048 - 768 = 1280.
    EXPECT_EQ(StageManager::stageDelta(), QRectF(0, 0, 1280, 0));
}

TEST_F(StageManagerTest, PartsBuiltBeforeTheirRootJoinsTheStageFollowTheWindow)
{
    // As the entry class: its parts exist and are named to the stage manager
    // before the class itself is put on the stage, and the window opens later.
    auto root = make<Clip>();
    root->addChild(header);
    auto frame = part("frame", 0);
    frame->addChild(footer);
    root->addChild(frame);
    StageManager::setUp(&stage());
    StageManager::add("header", 0, -1);
    StageManager::add("footer", 0, 1);
    stage().addChild(root);

    showOn({500, 1000});
    clock().runFrames(3);
    // The scale is 500 / 768, so 1000 pixels make 1536 units: 512 extra, 256 on each side. The
    // footer gets its full offset although it sits inside a nested clip.
    EXPECT_EQ(StageManager::stageDelta(), QRectF(0, 0, 0, 512));
    EXPECT_DOUBLE_EQ(header->y(), -256);
    EXPECT_DOUBLE_EQ(footer->y(), 900 + 256);
}

TEST_F(StageManagerTest, DebugSizeLaysOutAsThatScreen)
{
    showOn({768, 1024});
    stage().addChild(footer);
    StageManager::setUp(&stage(), 1080, 1920);
    StageManager::add("footer", 0, 1);
    EXPECT_EQ(StageManager::stageDelta(), QRectF(0, 0, 0, 341));
    EXPECT_DOUBLE_EQ(footer->y(), 900 + 170.5);

    showOn({800, 600});
    clock().runFrames(3);
    // The real window's change is still announced, but the layout goes on using the 1080 by 1920
    // given to setUp.
    EXPECT_EQ(resized, 2);
    EXPECT_EQ(StageManager::stageDelta(), QRectF(0, 0, 0, 341));
}

TEST_F(StageManagerTest, EmptyMeasurementChangesNothing)
{
    setUpAndAnchor({1080, 1920});
    int resizing = 0;
    const platform::events::Callback countResizing([&] { ++resizing; });
    StageManager::eventDispatcher().addEventListener(StageManagerEvent::STAGE_RESIZING, countResizing);
    showOn({0, 1920});
    StageManager::controllStageSizes(nullptr, true);
    StageManager::eventDispatcher().removeEventListener(StageManagerEvent::STAGE_RESIZING, countResizing);
    // The check does begin, as the RESIZING notice shows, but a width of zero ends it before the
    // layout of the earlier size is replaced.
    EXPECT_EQ(resizing, 1);
    EXPECT_EQ(StageManager::stageDelta(), QRectF(0, 0, 0, 341));
}

TEST_F(StageManagerTest, ResolutionControlIsRefused)
{
    try {
        StageManager::setUp(&stage(), 0, 0, false, true);
        FAIL() << "resolution control must be refused";
    } catch (const QString& thrown) {
        // The refusal is thrown as a QString, so a handler for std::exception would not catch it.
        EXPECT_EQ(thrown, QString("activateResolutionControll is not working yet."));
    }
}

TEST_F(StageManagerTest, SampledColoursLiftVeryDarkOnes)
{
    showOn({768, 1024});
    StageManager::setUp(&stage());
    stage().setColor(0x101010);
    // Channels of 0x10 (16) come back as 0x32 (50), while 0x33 (51) below passes unchanged.
    EXPECT_EQ(StageManager::getColorOfPartOfStage(0, 0, 768, 15), 0x323232u);
    stage().setColor(0x333333);
    EXPECT_EQ(StageManager::getColorOfPartOfStage(0, 0, 768, 15), 0x333333u);

    auto band = make<Clip>();
    band->graphics().beginFill(0xC03020);
    band->graphics().drawRect(0, 0, 768, 40);
    stage().addChild(band);
    // The band is 40 high and covers the whole sampled area of 15, so its colour alone decides,
    // not the stage's.
    EXPECT_EQ(StageManager::getColorOfPartOfStage(0, 0, 768, 15), 0xC03020u);
}

TEST_F(StageManagerTest, StatusBarEasesTowardTheTopColourOnAndroid)
{
    DevicePrefrence::assumePlatform(BuildKind::Android, "Linux 4.19 android");
    auto bridge = RecordingExtension::installAs(AppDeviceBridge::extensionName);
    showOn({768, 1024});
    StageManager::setUp(&stage());
    StageManager::setStaticTopColor(0x0000FF);
    // The first pulse eases from white toward the initial black target, then
    // asks for the top colour on the next turn.
    advance(100);
    ASSERT_FALSE(bridge->callsOf("setStatusBarColor").isEmpty());
    // Each step goes a tenth of the way and drops the fraction: 255 * 0.9 = 229.5 gives 229, or
    // 0xE5.
    EXPECT_EQ(bridge->callsOf("setStatusBarColor").first().arguments.at(0).toInteger(), 0xE5E5E5);
    EXPECT_DOUBLE_EQ(bridge->callsOf("setStatusBarColor").first().arguments.at(1).toNumber(), 0.8);
    stepFrames(1);
    // Now toward 0x0000FF: red and green fall from 229 to 206 (0xCE), and blue rises by 2.6 to 231
    // (0xE7).
    EXPECT_EQ(StageManager::currentColor(), 0xCECEE7);
    stepFrames(60);
    // Falling channels reach their target; a rising one stops short of it.
    EXPECT_EQ(StageManager::currentColor(), 0x0000F6);
}
