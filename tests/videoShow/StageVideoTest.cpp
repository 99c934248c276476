/*
 * Checks how a video item on the stage drives a web view laid over it: what the view is given to
 * load, when it is attached and which rectangle it covers. The fixture puts a 320 by 180 item in a
 * holder at (40, 100), records the views that are made and catches the paths handed to the
 * system's file opener. A test loads an address, then changes the stage or taps, and reads the
 * newest view. After a parent moves or a cover comes or goes, frames have to be stepped before the
 * view is checked.
 */
#include "videoShow/StageVideo.h"

#include "DevicePrefrence.h"
#include "LogCapture.h"
#include "platform/display/Shape.h"
#include "platform/system/FileOpener.h"
#include "support/ManualRuntime.h"
#include "support/QtPrinters.h"
#include "support/RecordingWebView.h"
#include "support/VideoFiles.h"

#include <QFile>
#include <QTemporaryDir>

using platform::display::make;
using videoShow::StageVideo;

namespace {

class StageVideoTest : public ManualRuntimeTest {
protected:
    void SetUp() override
    {
        holder = make<platform::display::Container>();
        holder->setX(40);
        holder->setY(100);
        stage().addChild(holder);
        video = make<StageVideo>(320, 180);
        holder->addChild(video);
        platform::system::FileOpener::setHandler([this](const QString& path) {
            opened += path;
            return true;
        });
    }
    void TearDown() override
    {
        // The handler is set through a static function and captures this fixture, so an empty one
        // takes its place before the fixture goes. A later call would otherwise reach a destroyed
        // object.
        platform::system::FileOpener::setHandler({});
        DevicePrefrence::forgetRun();
    }
    // The QFile closes when the function returns, so the content is on disk before a test loads
    // the path. WriteOnly truncates, so a second call rewrites the same clip.avi.
    QString videoFile()
    {
        const QString path = files.filePath("clip.avi");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(videofiles::motionJpegAvi(16, 16, 10, 1));
        return path;
    }

    RecordingWebViews views;
    QTemporaryDir files;
    platform::display::Ref<platform::display::Container> holder;
    platform::display::Ref<StageVideo> video;
    QStringList opened;
};

TEST_F(StageVideoTest, AnOnlineVideoPlaysInItsOwnPageOverTheItem)
{
    // The address holds two choices parted by a bar. The first is taken: high.mp4 goes into the
    // page and into correctedURL, while low.mp4 stays out of the page.
    video->loadThiwVideo("https://media.example.org/high.mp4|https://media.example.org/low.mp4");
    ASSERT_EQ(views.made().size(), 1u);
    RecordingWebView& view = views.last();
    EXPECT_EQ(view.engine, platform::web::Engine::System) << "the desktop's own engine";
    ASSERT_EQ(view.loads.size(), 1u);
    EXPECT_TRUE(view.lastHtml().contains("<source src=\"https://media.example.org/high.mp4\" type=\"video/mp4\">"));
    EXPECT_FALSE(view.lastHtml().contains("low.mp4"));
    EXPECT_TRUE(view.loads.back().baseUrl.isEmpty()) << "no origin, so no file access";
    EXPECT_FALSE(view.requestAllowed(QUrl("file:///etc/passwd")));
    EXPECT_TRUE(view.requestAllowed(QUrl("https://media.example.org/high.mp4")));
    EXPECT_TRUE(view.isAttached());
    EXPECT_EQ(view.viewPort(), QRect(40, 100, 320, 180));
    EXPECT_EQ(video->correctedURL, "https://media.example.org/high.mp4");
}

TEST_F(StageVideoTest, OffTheStageTheViewWaitsForTheItemToArrive)
{
    // This item has no parent while it loads, so its view exists but is not attached until
    // addChild.
    auto later = make<StageVideo>(100, 50);
    later->loadThiwVideo("http://media.example.org/a.mp4");
    EXPECT_FALSE(views.last().isAttached());
    stage().addChild(later);
    EXPECT_TRUE(views.last().isAttached());
    stage().removeChild(later.get());
    EXPECT_TRUE(views.last().isDisposed()) << "leaving the display unloads it";
}

TEST_F(StageVideoTest, AMovedParentIsFollowedAtTheNextFrame)
{
    video->loadThiwVideo("http://media.example.org/a.mp4");
    holder->setX(140);
    stepFrames();
    EXPECT_EQ(views.last().viewPort(), QRect(140, 100, 320, 180));
}

TEST_F(StageVideoTest, ACoverHidesTheViewUntilItGoes)
{
    video->loadThiwVideo("http://media.example.org/a.mp4");
    // The shape fills 768 by 1024 and is added to the stage after the holder, so it lies in front
    // of the video. The view is expected to be detached meanwhile and to return with its old
    // rectangle.
    auto dialog = make<platform::display::Shape>();
    dialog->graphics().beginFill(0xFFFFFF);
    dialog->graphics().drawRect(0, 0, 768, 1024);
    auto cover = make<platform::display::Container>();
    cover->addChild(dialog);
    stage().addChild(cover);
    stepFrames();
    EXPECT_FALSE(views.last().isAttached());
    stage().removeChild(cover.get());
    stepFrames();
    EXPECT_TRUE(views.last().isAttached());
    EXPECT_EQ(views.last().viewPort(), QRect(40, 100, 320, 180));
}

TEST_F(StageVideoTest, OnTheDesktopTheStageIsMappedIntoTheWindow)
{
    stage().setViewSize({384, 1024});
    video->loadThiwVideo("http://media.example.org/a.mp4");
    // Half the width: scale 0.5, centred down the taller window.
    EXPECT_EQ(views.last().viewPort(), QRect(20, 256 + 50, 160, 90));
}

TEST_F(StageVideoTest, ALocalVideoIsOpenedByTheSystemOnATouch)
{
    for (const auto kind : {platform::system::BuildKind::Desktop, platform::system::BuildKind::Android}) {
        DevicePrefrence::assumePlatform(kind, kind == platform::system::BuildKind::Android ? "Linux Android 13"
                                                                                           : "Linux 6.1");
        opened.clear();
        const QString path = videoFile();
        video->loadThiwVideo(path);
        EXPECT_TRUE(views.last().loads.empty());
        EXPECT_FALSE(views.last().isAttached()) << "nothing shown";
        EXPECT_TRUE(video->handCursor());
        // The point is the middle of the item: 40 + 160 across and 100 + 90 down. The opener is
        // expected to get the canonical path, with symbolic links resolved.
        tap({200, 190});
        EXPECT_EQ(opened, QStringList{QFileInfo(path).canonicalFilePath()});
    }
}

// The name ends in mp4 in both cases, so the name alone must not be enough: one file holds a shell
// script and the other does not exist. Each leaves one line in the log, hence the count of 2.
TEST_F(StageVideoTest, ALocalFileThatIsNoVideoIsNotOpened)
{
    LogCapture log;
    const QString path = files.filePath("notes.mp4");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n");
    // Closing flushes the buffered text, so the load finds the script's bytes and not an empty
    // file.
    file.close();
    video->loadThiwVideo(path);
    tap({200, 190});
    video->loadThiwVideo(files.filePath("missing.mp4"));
    tap({200, 190});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(log.captured().filter("The video file can not be opened").size(), 2);
}

TEST_F(StageVideoTest, OnIOSTheWebViewShowsALocalFileItself)
{
    DevicePrefrence::assumePlatform(platform::system::BuildKind::IOS, "iPhone OS 16.1");
    const QString path = videoFile();
    video->loadThiwVideo(path);
    ASSERT_EQ(views.last().loads.size(), 1u);
    EXPECT_EQ(views.last().loads.back().url, QUrl::fromLocalFile(path));
    EXPECT_EQ(views.last().engine, platform::web::Engine::Default);
    EXPECT_TRUE(views.last().isAttached());
}

TEST_F(StageVideoTest, AnAddressThatIsNotAWebAddressShowsNothing)
{
    LogCapture log;
    // The scheme is right but the host between the slashes is empty, which is enough to refuse the
    // address.
    video->loadThiwVideo("http:///no-host.mp4");
    EXPECT_TRUE(views.last().loads.empty());
    EXPECT_FALSE(views.last().isAttached());
    EXPECT_FALSE(log.captured().filter("The video address is not a web address").isEmpty());
}

} // namespace
