/*
 * Follows NativeCameraUI from a capture request to one of its two callbacks. A test calls capture,
 * checks what was asked of the fake camera, then plays the device by sending a notice through
 * onStatus and looks at the counters and at the static fileByte. Authorisation, cancelling, a
 * missing file and an absent extension are each covered, and a short test at the end checks the
 * camera roll's support.
 */
#include "nativeClasses/cameraUI/NativeCameraUI.h"

#include "DevicePrefrence.h"
#include "LogCapture.h"
#include "nativeClasses/cameraUI/CameraExtension.h"
#include "nativeClasses/nativeCameraRoll/NativeCameraRoll.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

using nativeClasses::cameraUI::NativeCameraUI;
using platform::data::Value;
using platform::system::BuildKind;
using platform::system::NativeExtensions;

namespace {

// The runtime base comes first, so it exists before the fakes are installed and is destroyed after
// they are removed.
class NativeCameraUITest : public ManualRuntimeTest, public CameraExtension {
protected:
    int done = 0;
    int failed = 0;

    NativeCameraUITest() { DevicePrefrence::assumePlatform(BuildKind::Android, "Linux 4.19 Android 12"); }
    ~NativeCameraUITest() override { DevicePrefrence::forgetRun(); }

    void capture()
    {
        NativeCameraUI::captureVideo([this] { ++done; }, [this] { ++failed; });
    }
};

TEST_F(NativeCameraUITest, WhenAuthorisedTheCameraRecordsAtOnceAndHandsOverTheFile)
{
    // The copy quality is 0 on Android and 1 on iOS, while the other options stay the same. No
    // notice arrives inside the loop, so done is still 0 after both launches.
    for (const auto& [kind, os, copyQuality] : {std::tuple{BuildKind::Android, "Linux 4.19 Android 12", 0},
                                                std::tuple{BuildKind::IOS, "iPhone OS 17.1", 1}}) {
        DevicePrefrence::assumePlatform(kind, os);
        options->calls.clear();
        capture();
        EXPECT_EQ(options->callsOf("build").last().arguments.first(),
                  (Value(Value::Object{{"cameraRollCopyQuality", copyQuality},
                                       {"videoQuality", "low"},
                                       {"videoMaximumDuration", 60}})));
        EXPECT_EQ(camera->callsOf("launch").last().arguments, (Value::Array{"video", "OPTIONS"}));
    }

    EXPECT_EQ(done, 0);
    camera->onStatus("captured", recorded("moving pictures"));
    ASSERT_NE(NativeCameraUI::fileByte, nullptr);
    EXPECT_EQ(*NativeCameraUI::fileByte, "moving pictures");
    EXPECT_EQ(done, 1);
    // No capture was started since the last notice, so this one must call nothing back: done stays
    // at 1.
    camera->onStatus("captured", recorded("again"));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(failed, 0);
}

TEST_F(NativeCameraUITest, ACancelOrAMissingFileTellsTheCaller)
{
    // An earlier value tells the two failures apart: a cancel leaves it in place, a missing file
    // clears it to null.
    NativeCameraUI::fileByte = std::make_shared<QByteArray>("earlier video");
    LogCapture log;
    capture();
    camera->onStatus("cancelled", "");
    EXPECT_TRUE(log.contains("user cancel"));
    EXPECT_EQ(*NativeCameraUI::fileByte, "earlier video");
    EXPECT_EQ(failed, 1);

    capture();
    camera->onStatus("captured", missingFile());
    EXPECT_EQ(NativeCameraUI::fileByte, nullptr);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(done, 0);
}

TEST_F(NativeCameraUITest, WithoutAuthorisationTheStatusDecidesAndOnlyAnAuthorisationStartsTheCamera)
{
    camera->answers.insert("hasAuthorisation", false);
    struct Case {
        const char* status;
        bool asks;
        const char* change; // the authorisation-changed notice that follows, if any
        bool launches;
        int failures;
    };
    // The first three statuses send a request, and the notice that follows decides. With
    // "restricted" the capture fails at once, so the later "authorised" finds nothing waiting and
    // must not launch the camera.
    const Case cases[] = {
        {"undetermined", true, "authorised", true, 0},
        {"explain", true, "denied", false, 1},
        {"authorised", true, "authorised", true, 0},
        {"denied", false, nullptr, false, 1},
        {"restricted", false, "authorised", false, 1},
        {"unknown", false, nullptr, false, 1},
    };
    for (const Case& c : cases) {
        camera->calls.clear();
        failed = 0;
        camera->answers.insert("authorisationStatus", c.status);
        capture();
        EXPECT_EQ(camera->callsOf("requestAuthorisation").size(), c.asks ? 1 : 0) << c.status;
        if (c.change)
            camera->onStatus("authorisationChanged", c.change);
        EXPECT_EQ(camera->callsOf("launch").size(), c.launches ? 1 : 0) << c.status;
        EXPECT_EQ(failed, c.failures) << c.status;
    }
}

TEST_F(NativeCameraUITest, SupportIsAskedAgainUntilTheExtensionIsThere)
{
    // One missing class is enough to lose support, even though the camera class is still
    // installed, and a capture then fails at once without any notice.
    NativeExtensions::uninstall(NativeCameraUI::qualityClass);
    EXPECT_FALSE(NativeCameraUI::isSupport());
    capture();
    EXPECT_EQ(failed, 1);

    constants(NativeCameraUI::qualityClass, {{"LOW", "low"}});
    camera->answers.insert("isSupported", true);
    EXPECT_TRUE(NativeCameraUI::isSupport());
    // The yes given just before must not be remembered.
    camera->answers.insert("isSupported", false);
    EXPECT_FALSE(NativeCameraUI::isSupport());
}

TEST(NativeCameraRoll, ClaimsSupportOnEveryPlatform)
{
    for (const BuildKind kind : {BuildKind::Desktop, BuildKind::Android, BuildKind::IOS}) {
        DevicePrefrence::assumePlatform(kind, "any");
        EXPECT_TRUE(nativeClasses::nativeCameraRoll::NativeCameraRoll::isSupport());
    }
    // There is no fixture here to undo the assumed platform.
    DevicePrefrence::forgetRun();
}

} // namespace
