/*
 * Picking a picture from camera or gallery is driven through scripted devices that the tests open,
 * answer and cancel by hand. A request clears the shared static results, asks for permission where
 * needed, opens the device, then reads and fits the picture before calling back. The callback has
 * no arguments, so the tests read the results from the static fields. Failures and cancels call
 * back too, with those fields empty.
 */
#include "DeviceImageFixture.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

using platform::graphics::encodeJpeg;
using platform::graphics::encodePng;
using platform::media::CaptureKind;
using Status = platform::media::PermissionStatus;

TEST_F(DeviceImageTest, OnTheDesktopCameraAndGalleryReadTheirFallbackFile)
{
    EXPECT_FALSE(DeviceImage::isSupported());
    // The file holds PNG data under a jpg name, so it has to be recognised by its content.
    const platform::files::File desktop = write(QStringLiteral("images.jpg"), encodePng(cornerPicture(400, 300)));
    DeviceImage::getCameraImage(counted(), 200, 200, desktop);
    ASSERT_TRUE(called());
    // The picture is fitted into the box with its proportions kept: 400 x 300 into 200 x 200 gives
    // 200 x 150.
    EXPECT_EQ(DeviceImage::imageBitmapData->rect().size(), QSize(200, 150));

    DeviceImage::loadImageFromGallery(counted(), QRectF(0, 0, 10, 10), 100, 100, desktop);
    EXPECT_FALSE(DeviceImage::imageBitmapData); // cleared while the file is read
    ASSERT_TRUE(called(2));
    EXPECT_EQ(DeviceImage::imageBitmapData->rect().size(), QSize(100, 75));

    // Without a fallback: the callback at once, with nothing.
    DeviceImage::videoBytes = QByteArray("earlier video");
    DeviceImage::getCameraImage(counted());
    // Counted without waiting: with no file to read, the callback runs inside the call.
    EXPECT_EQ(calls, 3);
    DeviceImage::loadImageFromGallery(counted());
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(DeviceImage::imageBytes || DeviceImage::imageBitmapData || DeviceImage::videoBytes);

    // A gallery that cannot browse counts as none.
    installGallery()->browsing = false;
    // With a gallery installed that cannot browse, the desktop file is read as before.
    DeviceImage::loadImageFromGallery(counted(), std::nullopt, 100, 100, desktop);
    ASSERT_TRUE(called(5));
    EXPECT_TRUE(DeviceImage::imageBitmapData);
}

TEST_F(DeviceImageTest, ACameraPhotoArrivesAsAFileOrAStreamAndIsFitted)
{
    auto camera = installCamera();
    // Permission is already granted, so the camera opens within the call and no question has to be
    // answered.
    camera->permissionState.current = Status::Granted;
    EXPECT_TRUE(DeviceImage::isSupported());
    const QByteArray photo = encodeJpeg(cornerPicture(1600, 1200), 85);

    DeviceImage::getCameraImage(counted(), 400, 400);
    ASSERT_TRUE(camera->isOpen());
    EXPECT_EQ(camera->launches, QList<CaptureKind>{CaptureKind::Still});
    camera->choose(write(QStringLiteral("shot.jpg"), photo));
    ASSERT_TRUE(called());
    EXPECT_EQ(DeviceImage::imageBitmapData->rect().size(), QSize(400, 300));

    // The stream may deliver its data at once or later, and both ways must end in the same
    // picture.
    for (const bool asynchronous : {false, true}) {
        calls = 0;
        DeviceImage::getCameraImage(counted());
        camera->choose(ScriptedStream::media(photo, asynchronous));
        ASSERT_TRUE(called()) << asynchronous;
        // No size was passed, so the default limits apply and 1600 x 1200 is reduced to 1024 x
        // 768.
        EXPECT_EQ(DeviceImage::imageBitmapData->rect().size(), QSize(1024, 768)) << asynchronous;
    }

    // Without the decode step the stream's bytes come as they are.
    DeviceImage::autoResize = false;
    calls = 0;
    DeviceImage::getCameraImage(counted());
    camera->choose(ScriptedStream::media(photo, false));
    // The stream is not asynchronous and nothing is decoded, so the callback has already run when
    // choose returns.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(*DeviceImage::imageBytes, photo);
    EXPECT_FALSE(DeviceImage::imageBitmapData);
}

TEST_F(DeviceImageTest, TheCameraAsksItsPermissionFirst)
{
    auto camera = installCamera();
    const QByteArray photo = encodeJpeg(cornerPicture(80, 60), 85);

    DeviceImage::getCameraImage(counted());
    ASSERT_TRUE(camera->permissionState.isAsking());
    // The camera stays closed while the question is open; the granting answer opens it.
    EXPECT_FALSE(camera->isOpen());
    camera->permissionState.answer(true);
    ASSERT_TRUE(camera->isOpen());
    camera->choose(ScriptedStream::media(photo, false));
    ASSERT_TRUE(called());

    // Granted now: no second question.
    DeviceImage::getCameraImage(counted());
    EXPECT_EQ(camera->permissionState.questions, 1);
    EXPECT_TRUE(camera->isOpen());
    camera->cancel();
    // A cancel counts as an end of the request and calls back as well.
    EXPECT_EQ(calls, 2);

    // A platform that asks no permission launches at once.
    camera->asksPermission = false;
    // The refusal is set on purpose: it must have no effect when the platform asks no permission.
    camera->permissionState.current = Status::Denied;
    DeviceImage::getCameraImage(counted());
    EXPECT_TRUE(camera->isOpen());
}

TEST_F(DeviceImageTest, ARefusalAQuestionInProgressOrACancelCallsBackWithNothing)
{
    auto camera = installCamera();
    // All three results are checked together, since a value left from an earlier request would
    // look like a new picture.
    const auto noResults = [] {
        return !DeviceImage::imageBytes && !DeviceImage::imageBitmapData && !DeviceImage::videoBytes;
    };
    {
        LogCapture log;
        DeviceImage::getCameraImage(counted());
        camera->permissionState.answer(false);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(log.contains(QStringLiteral("Use had no permission to open camera")));
        // The refused request called back without ever launching the camera.
        EXPECT_TRUE(camera->launches.isEmpty());
    }
    {
        LogCapture log;
        camera->permissionState.request([](bool) {}); // someone else's question is open
        DeviceImage::videoBytes = QByteArray("video");
        // The open question belongs to someone else, so this request does not wait for its answer
        // but ends at once with a log line.
        DeviceImage::getCameraImage(counted());
        EXPECT_EQ(calls, 2);
        EXPECT_TRUE(log.contains(QStringLiteral("another request is in progress")));
        EXPECT_TRUE(noResults());
        // Closes the other question and leaves permission granted, so the next request opens the
        // camera and there is something to cancel.
        camera->permissionState.answer(true);
    }
    // Earlier values are planted so that the empty results after the cancel show they were
    // cleared.
    DeviceImage::imageBytes = QByteArray("earlier");
    DeviceImage::videoBytes = QByteArray("video");
    DeviceImage::getCameraImage(counted());
    camera->cancel();
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(noResults());
}

TEST_F(DeviceImageTest, TheGalleryPickerAsksItsPermissionAndKeepsItsAnchor)
{
    auto gallery = installGallery();
    const QByteArray picture = encodePng(cornerPicture(300, 200));
    const QRectF anchor(10, 20, 30, 40);

    DeviceImage::loadImageFromGallery(counted(), anchor, 150, 150);
    ASSERT_TRUE(gallery->permissionState.isAsking());
    gallery->permissionState.answer(true);
    ASSERT_TRUE(gallery->isOpen());
    gallery->choose(write(QStringLiteral("picked.png"), picture));
    ASSERT_TRUE(called());
    EXPECT_EQ(DeviceImage::imageBitmapData->rect().size(), QSize(150, 100));

    // No anchor is passed this time; the list checked below shows that the previous one was used
    // again.
    DeviceImage::loadImageFromGallery(counted());
    gallery->choose(ScriptedStream::media(picture, true));
    ASSERT_TRUE(called(2));
    EXPECT_EQ(gallery->anchors, (QList<std::optional<QRectF>>{anchor, anchor}));

    LogCapture log;
    // The earlier answer had granted access; this makes the next request ask again.
    gallery->permissionState.current = Status::Denied;
    DeviceImage::loadImageFromGallery(counted());
    gallery->permissionState.answer(false);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(DeviceImage::imageBitmapData);
    EXPECT_TRUE(log.contains(QStringLiteral("Use had no permission to open camera")));
    // Still two anchors: the refused request never opened the picker.
    EXPECT_EQ(gallery->anchors.size(), 2);
}

TEST_F(DeviceImageTest, ALateAnswerForAnEarlierPickIsDropped)
{
    auto gallery = installGallery();
    auto camera = installCamera();
    camera->permissionState.current = Status::Granted;
    int older = 0;
    // The pick now waits for its permission answer, and the photo request on the next line takes
    // its place.
    DeviceImage::loadImageFromGallery([&] { ++older; });
    DeviceImage::getCameraImage(counted());
    LogCapture log;
    gallery->permissionState.answer(true); // the pick's question, answered after the photo began
    // The permission is granted, but the request behind it is no longer the current one, so the
    // picker must not open over the camera.
    EXPECT_FALSE(gallery->isOpen());
    EXPECT_TRUE(log.captured().join('\n').contains(QStringLiteral("dropped")));
    camera->choose(ScriptedStream::media(encodePng(cornerPicture(40, 30)), false));
    ASSERT_TRUE(called());
    // The replaced request's callback is never called, not even with empty results.
    EXPECT_EQ(older, 0);
}
