/*
 * Checks how VideoManaerAsist opens a native video picker and takes over the choice, with
 * RecordingExtension playing the native side. Support needs both an installed extension and the
 * Android platform; the first two tests each leave one out. The last follows the whole path, from
 * the browse call through a status event to the static fields and the callback.
 */
#include "VideoManaerAsist.h"

#include "DevicePrefrence.h"
#include "LogCapture.h"
#include "nativeClasses/RecordingExtension.h"

#include <gtest/gtest.h>

namespace {

class VideoManaerAsistTest : public ::testing::Test {
protected:
    // Extensions, static fields and the assumed platform outlive a test, so they are dropped here.
    // TearDown also runs after a failed ASSERT has ended the test body.
    void TearDown() override
    {
        platform::system::NativeExtensions::uninstall(VideoManaerAsist::pickerClass);
        platform::system::NativeExtensions::uninstall(VideoManaerAsist::eventClass);
        VideoManaerAsist::forgetRun();
        DevicePrefrence::forgetRun();
    }
};

TEST_F(VideoManaerAsistTest, WithoutTheExtensionThereIsNoSupport)
{
    LogCapture log;
    EXPECT_FALSE(VideoManaerAsist::isSupports());
    EXPECT_TRUE(log.contains("The video manager native is not added"));
    bool called = false;
    VideoManaerAsist::loadVideoFromGallery([&called] { called = true; });
    EXPECT_TRUE(log.contains("Video gallery not supports"));
    EXPECT_FALSE(called);
}

TEST_F(VideoManaerAsistTest, OffAndroidTheExtensionIsNotUsed)
{
    auto picker = RecordingExtension::installAs(VideoManaerAsist::pickerClass);
    LogCapture log;
    EXPECT_FALSE(VideoManaerAsist::isSupports());
    EXPECT_TRUE(log.contains("VideoManager is not supporting on this device"));
    VideoManaerAsist::loadVideoFromGallery([] {});
    // An installed picker is not enough: off Android the request ends before it reaches the native
    // side.
    EXPECT_TRUE(picker->callsOf("browseForVideo").isEmpty());
}

TEST_F(VideoManaerAsistTest, OnAndroidAChoiceFillsTheFieldsAndCallsBack)
{
    DevicePrefrence::assumePlatform(platform::system::BuildKind::Android, "Linux 5.10 Android 13");
    auto picker = RecordingExtension::installAs(VideoManaerAsist::pickerClass);
    auto events = RecordingExtension::installAs(VideoManaerAsist::eventClass);
    // Gives the status text that means a selection; the test sends the same "videoSelected" later.
    events->answers.insert("constants", platform::data::Value::Object{{"SELECTED", "videoSelected"}});
    picker->answers.insert("selection", platform::data::Value::Object{{"id", 12},
                                                                       {"url", "content://media/12"},
                                                                       {"rawPath", "/sdcard/DCIM/v.mp4"},
                                                                       {"resultCode", -1},
                                                                       {"title", "v.mp4"}});
    ASSERT_TRUE(VideoManaerAsist::isSupports());
    int calls = 0;
    VideoManaerAsist::loadVideoFromGallery([&calls] { ++calls; });
    EXPECT_EQ(picker->callsOf("browseForVideo").size(), 1);
    // Any other status must leave the callback alone, so the count is still 0 here.
    picker->onStatus("cancelled", "");
    EXPECT_EQ(calls, 0) << "only a selection calls back";
    // The event carries no details, so the values checked below come from the picker's "selection"
    // answer.
    picker->onStatus("videoSelected", "");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(VideoManaerAsist::id, 12);
    EXPECT_EQ(VideoManaerAsist::url, "content://media/12");
    EXPECT_EQ(VideoManaerAsist::rawPath, "/sdcard/DCIM/v.mp4");
    EXPECT_EQ(VideoManaerAsist::resultCode, -1);
    EXPECT_EQ(VideoManaerAsist::title, "v.mp4");
}

} // namespace
