/*
 * Covers how DeviceImage reads, records and picks videos, and how it draws a still picture from
 * one. Scripted streams and cameras stand where the devices would be, so a test decides when a
 * video is described, delivers a frame, fails or is cancelled. Time for the stills moves only
 * through advance(), which lets the tests pin the delay exactly. The last test uses the desktop's
 * real stream instead. Results are static and are expected to be cleared when a job starts, so
 * tests plant earlier ones first.
 */
#include "DeviceImageFixture.h"

#include "DevicePrefrence.h"
#include "LogCapture.h"
#include "VideoManaerAsist.h"
#include "nativeClasses/cameraUI/CameraExtension.h"
#include "support/ScriptedVideo.h"
#include "support/VideoFiles.h"
#include "platform/media/QtVideoStream.h"

#include <gtest/gtest.h>

using platform::files::File;
using platform::media::CaptureKind;
using platform::system::BuildKind;

namespace {

// Video jobs, with scripted video streams for the still picture's view.
class DeviceImageVideoTest : public DeviceImageTest
{
protected:
    DeviceImageVideoTest() { ScriptedVideoStream::install(); }
    ~DeviceImageVideoTest() override
    {
        ScriptedVideoStream::uninstall();
        // The picker and the run state of VideoManaerAsist are static, so they are taken back here
        // and do not reach the next test.
        platform::system::NativeExtensions::uninstall(VideoManaerAsist::pickerClass);
        VideoManaerAsist::forgetRun();
    }

    static bool noResults()
    {
        return !DeviceImage::videoBytes && !DeviceImage::imageBytes && !DeviceImage::imageBitmapData;
    }
    static void earlierPicture()
    {
        DeviceImage::imageBytes = QByteArray("earlier picture");
        DeviceImage::imageBitmapData = platform::graphics::Bitmap(4, 4);
    }
    // The latest stream still in use. The list must not be empty, so call it only after a still
    // has been started and before its view is released.
    static ScriptedVideoStream& stream() { return *ScriptedVideoStream::made().back(); }
};

// Tests of this class run with the camera extension present, those of DeviceImageVideoTest without
// it.
class DeviceImageVideoCameraTest : public DeviceImageVideoTest, public CameraExtension
{
};

TEST_F(DeviceImageVideoTest, AVideoFileIsReadIntoTheVideoBytesAlone)
{
    earlierPicture();
    DeviceImage::loadVideo(counted(), write(QStringLiteral("clip.mp4"), "moving pictures"));
    // Checked before any events are pumped: the old picture goes when the job starts, not when the
    // file has been read.
    EXPECT_FALSE(DeviceImage::imageBytes || DeviceImage::imageBitmapData);
    ASSERT_TRUE(called());
    EXPECT_EQ(DeviceImage::videoBytes, QByteArray("moving pictures"));
    EXPECT_TRUE(ScriptedVideoStream::made().empty()) << "reading a video makes no still of it";

    DeviceImage::loadVideo(counted(), File(dir.path()).child(QStringLiteral("gone.mp4")));
    ASSERT_TRUE(called(2));
    EXPECT_TRUE(noResults()) << "the earlier video is not passed off as this one";
}

TEST_F(DeviceImageVideoCameraTest, TheCameraExtensionRecordsBeforeTheCameraScreen)
{
    const auto screen = installCamera();
    earlierPicture();
    DeviceImage::getVideoCamera(counted());
    EXPECT_FALSE(DeviceImage::imageBytes || DeviceImage::imageBitmapData);
    EXPECT_EQ(camera->callsOf("launch").size(), 1);
    // Both ways to record are available here, and the camera screen must stay untouched.
    EXPECT_TRUE(screen->launches.isEmpty());
    camera->onStatus("captured", recorded("moving pictures"));
    ASSERT_TRUE(called());
    EXPECT_EQ(DeviceImage::videoBytes, QByteArray("moving pictures"));

    // A cancel, and a recording whose file is gone, end with nothing.
    for (const bool cancel : {true, false}) {
        const int before = calls;
        // Planted anew in each round, so that an ending without a video has something to clear.
        DeviceImage::videoBytes = QByteArray("earlier video");
        DeviceImage::getVideoCamera(counted());
        if (cancel)
            camera->onStatus("cancelled", "");
        else
            camera->onStatus("captured", missingFile());
        ASSERT_TRUE(called(before + 1)) << cancel;
        EXPECT_TRUE(noResults()) << cancel;
    }
}

TEST_F(DeviceImageVideoTest, WithoutTheExtensionTheCameraScreenRecordsAfterItsPermission)
{
    DeviceImage::videoBytes = QByteArray("earlier video");
    DeviceImage::getVideoCamera(counted());
    EXPECT_EQ(calls, 1) << "no camera at all: at once";
    EXPECT_TRUE(noResults());

    const auto camera = installCamera();
    DeviceImage::getVideoCamera(counted());
    // The camera must not open before the permission is answered.
    EXPECT_FALSE(camera->isOpen());
    camera->permissionState.answer(true);
    EXPECT_EQ(camera->launches, QList<CaptureKind>{CaptureKind::Video});
    // The camera may hand over a stream, as here, or a file, as below; both must end up as plain
    // bytes in videoBytes.
    camera->choose(ScriptedStream::media("streamed video", true));
    ASSERT_TRUE(called(2));
    EXPECT_EQ(DeviceImage::videoBytes, QByteArray("streamed video"));
    EXPECT_FALSE(DeviceImage::imageBytes || DeviceImage::imageBitmapData) << "a video is not decoded as a picture";

    // The permission was granted above, so this time the camera can be used without another
    // answer.
    DeviceImage::getVideoCamera(counted());
    camera->choose(write(QStringLiteral("recorded.mp4"), "filed video"));
    ASSERT_TRUE(called(3));
    EXPECT_EQ(DeviceImage::videoBytes, QByteArray("filed video"));

    DeviceImage::getVideoCamera(counted());
    camera->cancel();
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(noResults());
}

TEST_F(DeviceImageVideoTest, TheCameraRollStandByEndsAVideoPickWithoutACallback)
{
    EXPECT_FALSE(DeviceImage::isVideoFromGallerySupports());
    // The check turns true once the platform counts as Android and the picker extension is
    // installed.
    DevicePrefrence::assumePlatform(BuildKind::Android, "Linux 5.10 Android 13");
    const auto picker = RecordingExtension::installAs(VideoManaerAsist::pickerClass);
    EXPECT_TRUE(DeviceImage::isVideoFromGallerySupports());

    earlierPicture();
    DeviceImage::loadVideoFromGallery(counted(), write(QStringLiteral("clip.mp4"), "moving pictures"));
    // Since no callback is expected there is nothing to wait for; pending events are run so that a
    // wrong one would be counted.
    pumpPending();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(DeviceImage::imageBytes || DeviceImage::imageBitmapData || DeviceImage::videoBytes);
    EXPECT_TRUE(picker->callsOf("browseForVideo").isEmpty()) << "the stand-by comes first";
}

TEST_F(DeviceImageVideoTest, AStillIsDrawnFromTheMiddleOfThePausedVideoASecondAfterItSettles)
{
    DeviceImage::captureVideoDemo(counted(), QByteArray("moving pictures"));
    ASSERT_EQ(ScriptedVideoStream::made().size(), 1u);
    // The bytes are written to a temporary file, and the stream is given its path.
    const File first(stream().address());
    EXPECT_EQ(first.readAll(), QByteArray("moving pictures"));

    // A length of 9 has its middle at 4.5, and the seek goes to the whole second 4.
    stream().describe(640, 480, 9);
    // The video must end up paused after the seek, or the picture could move on before it is
    // drawn.
    EXPECT_EQ(stream().calls, (QStringList{"play " + first.nativePath(), "pause", "pause", "seek 4", "pause"}));
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(Qt::red);
    stream().frame(frame);
    // Stopping one millisecond short and then adding it shows that the still comes at a full
    // second and no earlier.
    advance(999);
    EXPECT_EQ(calls, 0);
    advance(1);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(DeviceImage::imageBitmapData);
    // The 640 x 480 frame is drawn at half size, and the pixel checked next is its centre.
    EXPECT_EQ(DeviceImage::imageBitmapData->rect().size(), QSize(320, 240));
    EXPECT_EQ(DeviceImage::imageBitmapData->pixel(160, 120), 0xFFFF0000u);
    EXPECT_EQ(decodedSize(*DeviceImage::imageBytes), QSize(320, 240));
    EXPECT_TRUE(ScriptedVideoStream::made().empty()) << "the view lets the video go";
    EXPECT_TRUE(first.exists());

    // The next still replaces the temporary file; a view without a picture
    // yet gives the white ground.
    DeviceImage::captureVideoDemo(counted());
    // The file outlived its view above and is removed only now, as the next still starts. No bytes
    // were passed, so the video kept in videoBytes is used again.
    EXPECT_FALSE(first.exists());
    ASSERT_EQ(ScriptedVideoStream::made().size(), 1u);
    EXPECT_NE(stream().address(), first.nativePath());
    EXPECT_EQ(File(stream().address()).readAll(), QByteArray("moving pictures"));
    stream().describe(640, 480, 9);
    // No frame was delivered this time, so the wait ends with nothing but the ground to draw.
    advance(1000);
    ASSERT_EQ(calls, 2);
    EXPECT_EQ(DeviceImage::imageBitmapData->pixel(160, 120), 0xFFFFFFFFu);
}

TEST_F(DeviceImageVideoTest, ANewStillUnloadsTheViewOfTheOneBefore)
{
    int firstCalls = 0;
    DeviceImage::captureVideoDemo([&firstCalls] { ++firstCalls; }, QByteArray("first video"));
    stream().describe(640, 480, 9);
    DeviceImage::captureVideoDemo(counted(), QByteArray("second video"));
    // Only one stream is left, so starting the second still released the first one's view.
    ASSERT_EQ(ScriptedVideoStream::made().size(), 1u);
    EXPECT_EQ(File(stream().address()).readAll(), QByteArray("second video"));
    // The first video had been described, so its second would end here; the new one has not, so
    // neither callback may run.
    advance(1000);
    EXPECT_EQ(firstCalls + calls, 0);
    stream().describe(640, 480, 9);
    advance(1000);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(DeviceImageVideoTest, AVideoThatCannotBeShownOrIsMissingEndsTheStillWithoutAPicture)
{
    earlierPicture();
    LogCapture log;
    // The fixture cleared videoBytes, so there is no earlier video to fall back on.
    DeviceImage::captureVideoDemo(counted());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.contains("No video loaded yet"));
    EXPECT_TRUE(noResults());
    EXPECT_TRUE(ScriptedVideoStream::made().empty());

    earlierPicture();
    DeviceImage::captureVideoDemo(counted(), QByteArray("not a video"));
    stream().fail(QStringLiteral("unknown format"));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.contains("The video cannot be shown, so it has no still picture"));
    EXPECT_FALSE(DeviceImage::imageBytes || DeviceImage::imageBitmapData);
    EXPECT_EQ(DeviceImage::videoBytes, QByteArray("not a video")) << "the video is kept";
    // Lets work that is due at once run before checking that the stream is gone, as it need not be
    // released within fail() itself.
    advance(0);
    EXPECT_TRUE(ScriptedVideoStream::made().empty());
}

TEST_F(DeviceImageVideoTest, OnIOSTheStillIsADarkGreySquareAtOnce)
{
    DevicePrefrence::assumePlatform(BuildKind::IOS, "iPhone OS 16.1");
    DeviceImage::captureVideoDemo(counted(), QByteArray("moving pictures"));
    EXPECT_EQ(calls, 1);
    // No stream is made on this platform, so the square has a fixed size and does not depend on
    // the video.
    EXPECT_TRUE(ScriptedVideoStream::made().empty());
    ASSERT_TRUE(DeviceImage::imageBitmapData);
    EXPECT_EQ(DeviceImage::imageBitmapData->rect().size(), QSize(200, 200));
    EXPECT_EQ(DeviceImage::imageBitmapData->pixel(100, 100), 0xFF222222u);
    EXPECT_EQ(decodedSize(*DeviceImage::imageBytes), QSize(200, 200));
}

// The desktop's own stream, which shows the test each picture that comes after
// a seek, so that the test holds the clock until the middle of the video is there.
class SeekWatchedStream : public platform::media::QtVideoStream
{
public:
    void seek(double seconds) override
    {
        QtVideoStream::seek(seconds);
        // The handler set before is kept inside the new one, so the view still gets its frames. It
        // is wrapped after the seek is issued, and sinceSeek stays null until a frame arrives
        // through it.
        onFrame = [this, shown = onFrame](const QImage& frame) {
            sinceSeek = frame;
            if (shown)
                shown(frame);
        };
    }
    QImage sinceSeek;
};

// The colour of the middle frame of the video below: cyan.
bool isCyan(quint32 pixel)
{
    // Wide limits, since JPEG and scaling shift the colours a little.
    return qRed(pixel) < 100 && qGreen(pixel) > 150 && qBlue(pixel) > 150;
}

TEST_F(DeviceImageTest, TheDesktopStreamGivesTheStillOfTheVideosMiddle)
{
    // The view owns the stream and this pointer only watches it, so it must not be used once the
    // still is drawn; the second wait below leaves it alone.
    SeekWatchedStream* stream = nullptr;
    platform::media::VideoStreams::install([&stream] {
        auto made = std::make_unique<SeekWatchedStream>();
        stream = made.get();
        return made;
    });
    // A failed ASSERT returns from the function early. This destructor still runs then and removes
    // the factory, which refers to a local variable.
    struct PlatformStreams {
        ~PlatformStreams() { platform::media::VideoStreams::install({}); }
    } restore;

    // Four seconds whose colour walks round the hue circle.
    DeviceImage::captureVideoDemo(counted(), videofiles::motionJpegAvi(64, 48, 10, 40));
    // The clock is not advanced here, so the one-second delay cannot run out before the real
    // decoder has delivered the middle picture. Pixel 32, 24 is the centre of the 64 x 48 video.
    ASSERT_TRUE(pumpUntil([&] {
        return stream && !stream->sinceSeek.isNull() && isCyan(stream->sinceSeek.pixel(32, 24));
    })) << "the seek to the middle shows its picture";
    // Time now moves in steps of 100 with events pumped in between, so about ten rounds cover the
    // second.
    ASSERT_TRUE(pumpUntil([this] {
        advance(100);
        return calls > 0;
    }));
    ASSERT_TRUE(DeviceImage::imageBitmapData);
    // The small video is enlarged to the same 320 x 240 that the larger one was reduced to.
    EXPECT_EQ(DeviceImage::imageBitmapData->rect().size(), QSize(320, 240));
    const quint32 middle = DeviceImage::imageBitmapData->pixel(160, 120);
    EXPECT_TRUE(isCyan(middle)) << std::hex << middle;
}

} // namespace
