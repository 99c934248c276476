/*
 * Loads generated pictures through DeviceImage and reads the outcome from its shared results,
 * imageBytes and imageBitmapData. The usual step passes counted() as the callback, pumps events
 * with called() until it has run, and only then looks at the results. Turns are recognised by
 * where the red corner ends up. The results stay set from one step to the next within a test, so
 * later steps build on what earlier ones left and the order matters.
 */
#include "DeviceImageFixture.h"

#include "BitmapEffects.h"
#include "LogCapture.h"

#include "support/ExifJpeg.h"

#include <gtest/gtest.h>

using exifJpeg::withOrientation;
using platform::graphics::encodeJpeg;
using platform::graphics::encodePng;

TEST_F(DeviceImageTest, TheDecodeStepTurnsUprightAndTestsTheLimitOnThePictureAsStored)
{
    // The first row turns 800 x 600 into 600 x 800 and then fits it into 400 x 300: the height is
    // the tighter side, 300 / 800 = 0.375, and 600 * 0.375 = 225. The second row is tested as 1000
    // x 700, before the turn, so it keeps its full size as 700 x 1000.
    const struct {
        const char* name;
        QByteArray bytes;
        double width, height;
        // Without force, a single given size does not shrink the picture, as the last row shows; a
        // turn is still made.
        bool force;
        QSize size;
        Corner corner;
        // True wherever the picture was turned or scaled, since the stored bytes no longer match
        // it then.
        bool reencoded;
    } cases[] = {
        {"turned and fitted", withOrientation(cornerPicture(800, 600), 6), 400, 300, true, {225, 300}, Corner::TopRight, true},
        {"turned, not too large as stored", withOrientation(cornerPicture(1000, 700), 6), DeviceImage::none,
         DeviceImage::none, true, {700, 1000}, Corner::TopRight, true},
        {"upright and small enough", encodeJpeg(cornerPicture(800, 600), 85), DeviceImage::none, DeviceImage::none, true,
         {800, 600}, Corner::TopLeft, false},
        {"PNG fitted into the default limit", encodePng(cornerPicture(2000, 1000)), DeviceImage::none,
         DeviceImage::none, true, {1024, 512}, Corner::TopLeft, true},
        {"only the width given: the default height", encodePng(cornerPicture(2000, 1000)), 500, DeviceImage::none,
         true, {500, 250}, Corner::TopLeft, true},
        {"not forced, no sizes: only turned", withOrientation(cornerPicture(2000, 1500), 3), DeviceImage::none,
         DeviceImage::none, false, {2000, 1500}, Corner::BottomRight, true},
        {"not forced, one size: not fitted", encodePng(cornerPicture(2000, 1000)), 500, DeviceImage::none, false,
         {2000, 1000}, Corner::TopLeft, false},
    };
    for (const auto& c : cases) {
        calls = 0;
        DeviceImage::resizeLoadedImage(counted(), c.width, c.height, c.bytes, c.force);
        ASSERT_TRUE(called()) << c.name;
        // Ends the test on an empty result, before the lines below dereference it.
        ASSERT_TRUE(DeviceImage::imageBitmapData && DeviceImage::imageBytes) << c.name;
        const DeviceImage::Bitmap& picture = *DeviceImage::imageBitmapData;
        EXPECT_EQ(picture.rect().size(), c.size) << c.name;
        EXPECT_EQ(redCorner(picture), c.corner) << c.name;
        // An untouched picture must come back with its own bytes, so a needless second lossy
        // encoding would fail the other branch.
        if (c.reencoded) // the JPEG of the very picture, at quality 70
            EXPECT_EQ(*DeviceImage::imageBytes, BitmapEffects::createJPG(picture, 70)) << c.name;
        else
            EXPECT_EQ(*DeviceImage::imageBytes, c.bytes) << c.name;
    }
}

TEST_F(DeviceImageTest, OrientationsTellNoExifFromNoEntryAndOnlyThreeOfThemTurn)
{
    const QImage picture = cornerPicture(80, 60);
    // This JPEG has an EXIF block whose one entry is not the orientation, which must read as 0.
    // Having no EXIF at all reads as 9, the same for a plain JPEG, a PNG and bytes that are no
    // picture.
    const QByteArray noEntry = exifJpeg::insert(
        encodeJpeg(picture, 90), exifJpeg::segment(0xE1, exifJpeg::exifBody(exifJpeg::tiff(false, {{0x0100, 4, 1, 80}}))));
    EXPECT_EQ(DeviceImage::getOrientation(withOrientation(picture, 6)), 6u);
    EXPECT_EQ(DeviceImage::getOrientation(noEntry), 0u);
    EXPECT_EQ(DeviceImage::getOrientation(encodeJpeg(picture, 90)), 9u);
    EXPECT_EQ(DeviceImage::getOrientation(encodePng(picture)), 9u);
    EXPECT_EQ(DeviceImage::getOrientation(QByteArray("not a picture")), 9u);

    // 3 is a half turn, 6 a quarter turn clockwise and 8 a quarter turn the other way. The
    // remaining values listed, mirrored ones among them, must leave the picture as stored.
    const struct {
        quint16 orientation;
        Corner corner;
    } turns[] = {{3, Corner::BottomRight}, {6, Corner::TopRight}, {8, Corner::BottomLeft}, {1, Corner::TopLeft},
                 {2, Corner::TopLeft},     {5, Corner::TopLeft},  {7, Corner::TopLeft},    {0, Corner::TopLeft}};
    for (const auto& t : turns) {
        calls = 0;
        const QByteArray bytes = withOrientation(picture, t.orientation);
        DeviceImage::resizeLoadedImage(counted(), DeviceImage::none, DeviceImage::none, bytes, false);
        ASSERT_TRUE(called()) << t.orientation;
        EXPECT_EQ(redCorner(*DeviceImage::imageBitmapData), t.corner) << t.orientation;
        // This checks both directions: turned pictures must have new bytes, and unturned ones must
        // keep exactly the bytes they came with.
        EXPECT_EQ(*DeviceImage::imageBytes == bytes, t.corner == Corner::TopLeft) << t.orientation;
    }
}

TEST_F(DeviceImageTest, TheDecodeStepWithoutBytesOrWithBrokenOnesStillCallsBack)
{
    LogCapture log;
    // The fixture has cleared imageBytes, so there is nothing to fall back on, and the callback
    // runs inside the call without pumping.
    DeviceImage::resizeLoadedImage(counted());
    EXPECT_EQ(calls, 1); // at once
    EXPECT_TRUE(log.contains(QStringLiteral("No image loaded yet")));

    // A later step without bytes takes those the last one left: the 100 x 75 JPEG.
    DeviceImage::resizeLoadedImage(counted(), 100, 100, encodePng(cornerPicture(400, 300)));
    ASSERT_TRUE(called(2));
    DeviceImage::resizeLoadedImage(counted(), 50, 50);
    ASSERT_TRUE(called(3));
    // Halving 100 x 75 gives 50 x 37.5, and the half pixel is cut off.
    EXPECT_EQ(DeviceImage::imageBitmapData->rect().size(), QSize(50, 37));

    DeviceImage::resizeLoadedImage(counted(), DeviceImage::none, DeviceImage::none, QByteArray("<svg onload=x>"));
    ASSERT_TRUE(called(4));
    EXPECT_TRUE(log.contains(QStringLiteral("File cannot load")));
    // Both results were still set from the step before, so this shows that a failed decode empties
    // them.
    EXPECT_FALSE(DeviceImage::imageBytes);
    EXPECT_FALSE(DeviceImage::imageBitmapData);
}

TEST_F(DeviceImageTest, LoadFileFitsALargerPictureOrHandsTheBytesOverUntouched)
{
    const QByteArray large = encodePng(cornerPicture(2000, 1000));
    DeviceImage::loadFile(counted(), write(QStringLiteral("large.png"), large));
    ASSERT_TRUE(called());
    EXPECT_EQ(DeviceImage::imageBitmapData->rect().size(), QSize(1024, 512));
    // Bytes and bitmap must describe the same scaled picture.
    EXPECT_EQ(decodedSize(*DeviceImage::imageBytes), QSize(1024, 512));

    // Without the decode step the bytes come as read, the bitmap stays.
    DeviceImage::autoResize = false;
    const QByteArray small = encodeJpeg(cornerPicture(40, 30), 80);
    DeviceImage::loadFile(counted(), write(QStringLiteral("small.jpg"), small));
    ASSERT_TRUE(called(2));
    EXPECT_EQ(*DeviceImage::imageBytes, small);
    // The bitmap still belongs to large.png here, while the bytes are those of the 40 x 30 JPEG.
    EXPECT_EQ(DeviceImage::imageBitmapData->rect().size(), QSize(1024, 512));
    // A width given brings the decode step back.
    DeviceImage::loadFile(counted(), write(QStringLiteral("large.png"), large), 300);
    ASSERT_TRUE(called(3));
    // autoResize is still false, so it is the width of 300 alone that causes the fitting.
    EXPECT_EQ(DeviceImage::imageBitmapData->rect().size(), QSize(300, 150));
}

TEST_F(DeviceImageTest, AFileThatCannotBeReadOrDecodedEndsWithNoPicture)
{
    DeviceImage::loadFile(counted(), write(QStringLiteral("first.png"), encodePng(cornerPicture(40, 30))));
    ASSERT_TRUE(called());
    ASSERT_TRUE(DeviceImage::imageBitmapData);

    // One file exists but holds no picture, the other does not exist, so decoding and reading each
    // fail once.
    for (const platform::files::File& bad :
         {write(QStringLiteral("notes.jpg"), "<script>alert(1)</script>"), platform::files::File(dir.path()).child("missing.png")}) {
        LogCapture log;
        // A bitmap is planted so that its absence afterwards proves the failed load cleared it.
        DeviceImage::imageBitmapData = DeviceImage::Bitmap(4, 4);
        const int before = calls;
        DeviceImage::loadFile(counted(), bad);
        ASSERT_TRUE(called(before + 1)) << bad.name().toStdString();
        EXPECT_FALSE(DeviceImage::imageBytes) << bad.name().toStdString();
        EXPECT_FALSE(DeviceImage::imageBitmapData) << bad.name().toStdString();
        // Exactly one message per failure: a file that cannot be read must not be reported as
        // undecodable as well.
        EXPECT_EQ(log.captured().filter(QRegularExpression("File cannot load|Unable to read")).size(), 1);
    }
}

TEST_F(DeviceImageTest, ANewerJobTakesOverAndTheOlderCompletionIsDropped)
{
    LogCapture log;
    int older = 0;
    int newer = 0;
    // No events are pumped between the two calls, so the second job starts before the first can
    // complete.
    DeviceImage::loadFile([&] { ++older; }, write(QStringLiteral("old.png"), encodePng(cornerPicture(2000, 1000))));
    DeviceImage::resizeLoadedImage([&] { ++newer; }, 10, 10, encodePng(cornerPicture(40, 40)));
    // Waiting for the drop message as well keeps the captured counters alive until the older job
    // has ended.
    ASSERT_TRUE(pumpUntil([&] { return newer == 1 && log.captured().join('\n').contains("dropped"); }));
    // Gives a late older callback the chance to show up before the count is read.
    pumpPending();
    EXPECT_EQ(older, 0);
    EXPECT_EQ(newer, 1);
    EXPECT_EQ(DeviceImage::imageBitmapData->rect().size(), QSize(10, 10));
}

TEST(DeviceImageNames, PicturesAreToldByTheirExtension)
{
    using platform::files::File;
    for (const char* picture : {"a.JPG", "b.jpeg", "c.png", "d.Gif", "/x/y/photo.JPEG"})
        EXPECT_TRUE(DeviceImage::isImage(File(picture))) << picture;
    // Only the end of the last path part counts: "jpg" has no dot, f.jpg.txt ends in txt, and the
    // .png of a folder says nothing about the file in it.
    for (const char* other : {"e.bmp", "jpg", "f.jpg.txt", "g", "/folder.png/file"})
        EXPECT_FALSE(DeviceImage::isImage(File(other))) << other;
}
