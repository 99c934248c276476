/*
 * Checks that store screenshots are produced in the sizes that suit the application's orientation,
 * and that a single shot scales its area correctly. The fixture points the home folder at a
 * temporary directory and records opened paths instead of opening them. The generator tests fix an
 * orientation, set up the stage manager, generate, and then list the files by row folder. Both the
 * descriptor and the stage manager are global state, which is why the fixture resets them.
 */
#include "assistant/screenShot/ScreenShotGenerator.h"

#include "DevicePrefrence.h"
#include "LogCapture.h"
#include "assistant/screenShot/ScreenShot.h"
#include "assistant/screenShot/ScreenSizes.h"
#include "platform/display/Shape.h"
#include "platform/files/File.h"
#include "platform/files/Folders.h"
#include "platform/system/FileOpener.h"
#include "platform/system/MessageBox.h"
#include "stageManager/StageManager.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

using assistant::screenShot::ScreenShot;
using assistant::screenShot::ScreenShotGenerator;
using assistant::screenShot::ScreenSizes;
using platform::files::File;

namespace {

// The desktop folder of the test's own: nothing lands on the real desktop.
class ScreenShotGeneratorTest : public ManualRuntimeTest
{
protected:
    // The old values are read in the initialisers, before the body overwrites the environment, so
    // that the destructor can put them back.
    ScreenShotGeneratorTest() : home(qgetenv("HOME")), config(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", desktopHome.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", desktopHome.filePath("config").toUtf8());
        platform::system::MessageBox::clearShown();
        // The handler captures this fixture, so it has to be cleared before the fixture goes away;
        // the destructor does that first.
        platform::system::FileOpener::setHandler([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    ~ScreenShotGeneratorTest() override
    {
        platform::system::FileOpener::setHandler({});
        stageManager::StageManager::forgetRun();
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", config);
        DevicePrefrence::forgetRun();
    }
    static void fixOrientation(const QString& ratio)
    {
        // What earlier tests left behind is dropped before the new descriptor is assumed.
        DevicePrefrence::forgetRun();
        DevicePrefrence::assumeDescriptor("<application><id>org.example.shop</id><initialWindow><aspectRatio>" + ratio
                                          + "</aspectRatio></initialWindow></application>");
    }
    QStringList shotsIn(const QString& row) const
    {
        return QDir(platform::files::Folders::desktop() + "/ScreenShots/" + row).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir desktopHome;
    QByteArray home;
    QByteArray config;
    QStringList opened;
};

} // namespace

TEST_F(ScreenShotGeneratorTest, WithoutTheStageManagerNothingIsMade)
{
    ScreenShotGenerator::appleStoreShot();
    EXPECT_EQ(platform::system::MessageBox::shown(),
              QStringList{"You should set StageManger to be able to generate screenShots"});
    // Without a stage manager the call ends in a message, and not even the output folder is
    // created.
    EXPECT_FALSE(File(platform::files::Folders::desktop()).child("ScreenShots").exists());
}

TEST_F(ScreenShotGeneratorTest, APortraitApplicationTakesOnlyTheUprightSizes)
{
    // Stops the test before anything is written if the desktop folder does not resolve inside the
    // temporary directory.
    ASSERT_TRUE(platform::files::Folders::desktop().startsWith(desktopHome.path()));
    fixOrientation("portrait");
    stageManager::StageManager::setUp(&stage());
    // The manual clock's value turns up in the file names, so 53211 here gives names such as
    // 640X1136_53211.jpg.
    advance(53211);
    ScreenShotGenerator::appleStoreShot();
    EXPECT_EQ(shotsIn("4-inch (iPhone SE)"), (QStringList{"640X1096_53211.jpg", "640X1136_53211.jpg"}));
    EXPECT_EQ(shotsIn("9.7-inch (iPad, iPad mini)").size(), 4);
    int files = 0;
    for (const ScreenSizes& row : ScreenSizes::all())
        files += int(shotsIn(row.name).size());
    // The total over every row catches sizes of the wrong orientation that the two rows checked
    // above would not show.
    EXPECT_EQ(files, 16);
    const QImage shot(platform::files::Folders::desktop() + "/ScreenShots/4-inch (iPhone SE)/640X1136_53211.jpg");
    EXPECT_EQ(shot.size(), QSize(640, 1136));
    // One run opens the folder exactly once, and with its canonical path, so symbolic links in the
    // temporary path are resolved before comparing.
    EXPECT_EQ(opened, QStringList{QDir(platform::files::Folders::desktop() + "/ScreenShots").canonicalPath()});
}

TEST_F(ScreenShotGeneratorTest, ALandscapeApplicationTakesOnlyTheWideSizes)
{
    fixOrientation("landscape");
    stageManager::StageManager::setUp(&stage());
    ScreenShotGenerator::appleStoreShot();
    const QStringList se = shotsIn("4-inch (iPhone SE)");
    ASSERT_EQ(se.size(), 2);
    // Entries are sorted by name, so the 600 high picture comes before the 640 high one.
    EXPECT_TRUE(se[0].startsWith("1136X600_"));
    EXPECT_TRUE(se[1].startsWith("1136X640_"));
}

TEST_F(ScreenShotGeneratorTest, AShotStretchesTheAreaOverTheWholePicture)
{
    stage().setColor(0x00FF00);
    auto square = platform::display::make<platform::display::Shape>();
    square->graphics().beginFill(0xFF0000);
    square->graphics().drawRect(10, 10, 10, 10);
    stage().addChild(square);
    const QString file = desktopHome.filePath("one.jpg");
    // The area (10, 10, 20, 10) drawn into 40 x 10: the red square fills the left half.
    const auto bitmap = ScreenShot::shot(stage(), QRectF(10, 10, 20, 10), 40, 10, file);
    // The horizontal scale is 40 / 20 = 2 and the vertical one 1. Pixel x = 5 therefore samples x
    // = 12.5 on the stage, inside the square, and x = 35 samples 27.5, where the stage colour
    // shows, with full alpha.
    EXPECT_EQ(bitmap.pixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(bitmap.pixel(35, 5), 0xFF00FF00u);
    EXPECT_FALSE(bitmap.transparent());
    const QImage saved(file);
    ASSERT_FALSE(saved.isNull());
    // JPEG is lossy, so the saved file is compared by size, while exact colours are checked on the
    // returned bitmap.
    EXPECT_EQ(saved.size(), QSize(40, 10));
}
