/*
 * Saves pictures to a scripted gallery from each kind of source: a bitmap, encoded bytes, a local
 * path or file address, and a web address served by a local server. The gallery records what it
 * was given, so the tests compare its list with the number of callbacks. Whatever the outcome, a
 * save that was not overtaken must call back once. Permission is set before saving, because it
 * decides whether a save goes on, waits or ends.
 */
#include "DeviceImageFixture.h"

#include "LogCapture.h"

#include "support/StandIn.h"

#include <gtest/gtest.h>

using platform::graphics::encodePng;
using Status = platform::media::PermissionStatus;

TEST_F(DeviceImageTest, OnTheDesktopASaveLogsThatItIsNotSupportedAndCallsBack)
{
    LogCapture log;
    // The fixture installs no gallery, so the save ends inside the call and the count is read
    // without pumping.
    DeviceImage::saveImageToGallery(DeviceImage::Bitmap(20, 20), counted());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.contains(QStringLiteral("save not supports")));
}

TEST_F(DeviceImageTest, BitmapsBytesAndLocalFilesGoToTheGallery)
{
    auto gallery = installGallery();
    gallery->permissionState.current = Status::Granted;
    const QByteArray png = encodePng(cornerPicture(60, 40));
    const platform::files::File file = write(QStringLiteral("saved.png"), png);
    // The bytes must be decoded and the last two, both plain text, read from disk first; only the
    // bitmap is ready as it is.
    const DeviceImage::Picture pictures[] = {DeviceImage::Bitmap(60, 40), png, file.nativePath(),
                                             file.url().toString()};
    for (const DeviceImage::Picture& picture : pictures) {
        const int before = calls;
        DeviceImage::saveImageToGallery(picture, counted());
        ASSERT_TRUE(called(before + 1)) << picture.index();
        // Callbacks and added pictures both start at zero and grow by one per round, so one number
        // serves for both.
        ASSERT_EQ(gallery->added.size(), before + 1) << picture.index();
        EXPECT_EQ(gallery->added.last().rect().size(), QSize(60, 40)) << picture.index();
    }
}

TEST_F(DeviceImageTest, ASaveThatCannotGoOnStillCallsBackWithNothingSaved)
{
    auto gallery = installGallery();
    // With permission granted, a failure in the table can only come from the picture itself.
    gallery->permissionState.current = Status::Granted;
    const struct {
        const char* name;
        DeviceImage::Picture picture;
        QString logged;
    } cases[] = {
        {"undecodable bytes", QByteArray("GIF89a but not really"), QStringLiteral("File cannot load")},
        {"undecodable file", write(QStringLiteral("page.png"), "<html/>").nativePath(), QStringLiteral("File cannot load")},
        {"missing file", QString(dir.path() + "/missing.png"), QStringLiteral("Unable to read")},
        {"another scheme", QStringLiteral("ftp://files.example.com/a.png"), QStringLiteral("only files and http")},
        {"a script address", QStringLiteral("javascript:alert(1)"), QStringLiteral("only files and http")},
    };
    for (const auto& c : cases) {
        LogCapture log;
        calls = 0;
        DeviceImage::saveImageToGallery(c.picture, counted());
        ASSERT_TRUE(called()) << c.name;
        EXPECT_FALSE(log.captured().filter(c.logged).isEmpty()) << c.name;
    }
    EXPECT_TRUE(gallery->added.isEmpty());

    LogCapture log;
    calls = 0;
    gallery->permissionState.current = Status::Unknown;
    DeviceImage::saveImageToGallery(DeviceImage::Bitmap(4, 4), counted());
    // The save has been waiting for this answer; a refusal ends it on the spot, so no events are
    // pumped.
    gallery->permissionState.answer(false);
    EXPECT_EQ(calls, 1);
    gallery->permissionState.current = Status::Granted;
    // Permission is there now, but the gallery itself refuses to add, which must call back too.
    gallery->adding = false;
    DeviceImage::saveImageToGallery(DeviceImage::Bitmap(4, 4), counted());
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.contains(QStringLiteral("save not supports")));
    EXPECT_TRUE(gallery->added.isEmpty());
}

TEST_F(DeviceImageTest, ANewerSaveTakesOverTheCallback)
{
    auto gallery = installGallery();
    gallery->permissionState.current = Status::Granted;
    int older = 0;
    // Bytes need decoding, which finishes only once events are pumped, so the bitmap saved next
    // overtakes them and calls back at once.
    DeviceImage::saveImageToGallery(encodePng(cornerPicture(300, 300)), [&] { ++older; });
    DeviceImage::saveImageToGallery(DeviceImage::Bitmap(4, 4), counted());
    EXPECT_EQ(calls, 1);
    LogCapture log;
    // The older job reports its drop only while events are pumped, so a log opened after both
    // saves still catches it.
    ASSERT_TRUE(pumpUntil([&] { return log.captured().join('\n').contains(QStringLiteral("dropped")); }));
    EXPECT_EQ(older, 0);
    // The one picture added is the newer bitmap; a dropped save must not reach the gallery either.
    EXPECT_EQ(gallery->added.size(), 1);
}

namespace {

// Saves from web addresses, served by the stand-in.
class DeviceImageDownloadTest : public DeviceImageTest
{
protected:
    DeviceImageDownloadTest()
    {
        // The old values are kept for the destructor, and both variables point to temporary
        // directories before the server starts.
        previousData_ = qgetenv("XDG_DATA_HOME");
        previousHome_ = qgetenv("HOME");
        qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
        qputenv("HOME", home_.path().toUtf8());
        server.start();
    }
    ~DeviceImageDownloadTest() override
    {
        // This body runs before the members are destroyed, so the variables are changed back while
        // the temporary directories still exist.
        qputenv("XDG_DATA_HOME", previousData_);
        qputenv("HOME", previousHome_);
    }

    StandIn server;

private:
    QTemporaryDir dataHome_, home_;
    QByteArray previousData_, previousHome_;
};

} // namespace

TEST_F(DeviceImageDownloadTest, APictureAtAWebAddressIsDownloadedThenSaved)
{
    ASSERT_TRUE(server.isRunning());
    auto gallery = installGallery();
    gallery->permissionState.current = Status::Granted;
    const QByteArray photo =
        platform::files::File(StandIn::defaultFixtures() + QStringLiteral("/offline/photo.png")).readAll().value_or("");
    const QSize size = decodedSize(photo);
    // If the fixture picture cannot be read, the bytes are empty and the size invalid, and the
    // test stops here instead of comparing against nothing.
    ASSERT_TRUE(size.isValid());

    DeviceImage::saveImageToGallery(server.url(QStringLiteral("/offline/photo.png")).toString(), counted());
    ASSERT_TRUE(called());
    ASSERT_EQ(gallery->added.size(), 1);
    EXPECT_EQ(gallery->added[0].rect().size(), size);

    LogCapture log;
    DeviceImage::saveImageToGallery(server.url(QStringLiteral("/offline/none.png")).toString(), counted());
    ASSERT_TRUE(called(2));
    // A failed download still calls back and names the address in the log, while the gallery keeps
    // only the first picture.
    EXPECT_TRUE(log.contains("The picture to save could not be downloaded from "
                             + server.url(QStringLiteral("/offline/none.png")).toString()));
    EXPECT_EQ(gallery->added.size(), 1);
}
