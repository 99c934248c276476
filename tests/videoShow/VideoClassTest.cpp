/*
 * Drives a video view through a scripted stream, so that a test decides when the description, a
 * picture or an error arrives. The fixture turns the view's events into short texts, which the
 * tests compare as ordered lists next to the calls the stream has recorded. The usual path is to
 * load an address, describe the video with its width, height and duration in seconds, and then use
 * the controls, which have no effect on the stream before the description. On iOS an mp4 goes to a
 * web view instead, and no stream is made.
 */
#include "videoShow/VideoClass.h"
#include "videoShow/VideoEvents.h"

#include "DevicePrefrence.h"
#include "LogCapture.h"
#include "support/ManualRuntime.h"
#include "support/QtPrinters.h"
#include "support/RecordingWebView.h"
#include "support/ScriptedVideo.h"

using videoShow::VideoClass;
using videoShow::VideoEvents;

namespace {

class VideoClassTest : public ManualRuntimeTest {
protected:
    void SetUp() override
    {
        // Installed before the view is made, so that the streams it opens are scripted ones.
        // TearDown goes the other way round and lets go of the view first.
        ScriptedVideoStream::install();
        view = platform::display::make<VideoClass>(640, 240);
        stage().addChild(view);
        for (const QString& type :
             {VideoEvents::VIDEO_LOADED, VideoEvents::VIDEO_NOT_FOUND, VideoEvents::VIDEO_STATUS_CHANGED})
            view->addEventListener(type, [this](platform::events::Event* e) {
                const auto* v = dynamic_cast<VideoEvents*>(e);
                // A status event is recorded with its state, for example "VIDEO_STATUS_CHANGED
                // playing"; the other two types are recorded by name alone.
                events += v->type() + (v->type() == VideoEvents::VIDEO_STATUS_CHANGED
                                           ? (v->statusPlay ? " playing" : " paused")
                                           : QString());
            });
    }
    void TearDown() override
    {
        view.reset();
        ScriptedVideoStream::uninstall();
        DevicePrefrence::forgetRun();
    }
    // Gives the newest stream. The list must not be empty, so a test has to load an address before
    // it calls this.
    ScriptedVideoStream& stream() { return *ScriptedVideoStream::made().back(); }

    platform::display::Ref<VideoClass> view;
    QStringList events;
};

TEST_F(VideoClassTest, TheDescriptionFitsTheFourByThreeSurfaceAndReports)
{
    view->loadThiwVideo("http://media.example.org/v.mp4");
    EXPECT_EQ(stream().address(), "http://media.example.org/v.mp4");
    EXPECT_FALSE(view->isLoaded());
    stream().describe(640, 480, 9);
    EXPECT_EQ(events, (QStringList{"VIDEO_LOADED", "VIDEO_STATUS_CHANGED playing"}));
    // The view is 640 by 240 and the video 640 by 480. The height limits the scale to 0.5, so the
    // picture is 320 by 240 and starts at (640 - 320) / 2 = 160.
    EXPECT_DOUBLE_EQ(view->videoObject->x(), 160);
    EXPECT_DOUBLE_EQ(view->videoObject->y(), 0);
    EXPECT_DOUBLE_EQ(view->videoObject->width(), 320);
    EXPECT_DOUBLE_EQ(view->videoObject->height(), 240);
    EXPECT_TRUE(view->videoObject->smoothing());
    EXPECT_TRUE(view->isLoaded());
}

TEST_F(VideoClassTest, WithoutAutoPlayTheFirstPictureShowsAndTheVideoStops)
{
    view->loadThiwVideo("clip.flv", false, 400, 300);
    stream().describe(320, 240, 9);
    // Without auto play a paused status comes before VIDEO_LOADED as well as after it, whereas the
    // auto play case above gives a single status, after the loading.
    EXPECT_EQ(events, (QStringList{"VIDEO_STATUS_CHANGED paused", "VIDEO_LOADED", "VIDEO_STATUS_CHANGED paused"}));
    EXPECT_FALSE(stream().isPlaying());
    EXPECT_DOUBLE_EQ(view->videoObject->width(), 400) << "the given size replaces W and H";
}

TEST_F(VideoClassTest, SeekGoesToWholeSecondsOfTheDuration)
{
    view->loadThiwVideo("http://media.example.org/v.mp4");
    view->setSeek(0.5);
    EXPECT_TRUE(stream().calls.filter("seek").isEmpty()) << "every control waits for the duration";
    EXPECT_EQ(view->seek(), 0);
    stream().describe(640, 480, 9);
    // The fraction is held between 0 and 1, multiplied by the 9 seconds and cut to a whole number:
    // 0.5 gives 4.5 and so 4, 1.7 counts as 1 and gives 9, and -1 gives 0. The last case has to be
    // the one that lands on 0, because the check after the loop counts three seconds of play from
    // there.
    const struct {
        double fraction;
        QString call;
    } cases[] = {{0.5, "seek 4"}, {1.7, "seek 9"}, {-1, "seek 0"}};
    for (const auto& c : cases) {
        view->setSeek(c.fraction);
        EXPECT_EQ(stream().calls.back(), c.call) << c.fraction;
    }
    advance(3000);
    EXPECT_NEAR(view->seek(), 3.0 / 9, 1e-9);
}

TEST_F(VideoClassTest, PlayAndPauseAlwaysReportTheState)
{
    view->loadThiwVideo("http://media.example.org/v.mp4");
    view->pause();
    view->play();
    // Both calls report, yet the state stays "playing" after pause() too, since the stream has no
    // description yet.
    EXPECT_EQ(events, (QStringList{"VIDEO_STATUS_CHANGED playing", "VIDEO_STATUS_CHANGED playing"}))
        << "before the description nothing changes";
    events.clear();
    stream().describe(640, 480, 9);
    view->pause();
    EXPECT_FALSE(view->statusPlay());
    view->play();
    EXPECT_TRUE(view->statusPlay());
    // The first two events come from the description itself, VIDEO_LOADED and a status, and are
    // skipped. In the list of calls the first entry is the "play" with the address.
    EXPECT_EQ(events.mid(2), (QStringList{"VIDEO_STATUS_CHANGED paused", "VIDEO_STATUS_CHANGED playing"}));
    EXPECT_EQ(stream().calls.mid(1), (QStringList{"pause", "resume"}));
}

TEST_F(VideoClassTest, TheEndGoesBackToTheStartPaused)
{
    view->loadThiwVideo("http://media.example.org/v.mp4");
    stream().describe(640, 480, 5);
    // The clock reaches the full duration of 5 seconds. The stream is then sent back to 0 before
    // it is paused, so a later play() starts from the beginning.
    advance(5000);
    EXPECT_EQ(stream().calls.mid(1), (QStringList{"seek 0", "pause"}));
    EXPECT_FALSE(view->statusPlay());
}

TEST_F(VideoClassTest, AStreamErrorIsReportedAsNotFound)
{
    LogCapture log;
    view->loadThiwVideo("missing.flv");
    stream().fail("Resource not found");
    // The text is matched letter by letter, so its spelling has to stay the same as in the log
    // message.
    EXPECT_TRUE(log.contains("File dose not exists"));
    EXPECT_EQ(events, QStringList{"VIDEO_NOT_FOUND"});
}

TEST_F(VideoClassTest, OnIOSAnAddressWithoutMp4UsesTheStream)
{
    DevicePrefrence::assumePlatform(platform::system::BuildKind::IOS, "iPhone OS 16.1");
    view->loadThiwVideo("http://media.example.org/v.flv");
    ASSERT_EQ(ScriptedVideoStream::made().size(), 1u);
    EXPECT_EQ(stream().calls, QStringList{"play http://media.example.org/v.flv"});
}

TEST_F(VideoClassTest, OnIOSAnMp4GoesToAWebViewWhereTheControlsChangeNothing)
{
    RecordingWebViews views;
    LogCapture log;
    DevicePrefrence::assumePlatform(platform::system::BuildKind::IOS, "iPhone OS 16.1");
    // The first address shows that the ending is matched without regard to case, the second that a
    // given extension stands in for a missing one, and the third that a local path which does not
    // exist is still loaded, with a line in the log.
    const struct {
        QString address;
        std::optional<QString> extension;
        QUrl loaded;
    } cases[] = {
        {"http://media.example.org/V.MP4", std::nullopt, QUrl("http://media.example.org/V.MP4")},
        {"http://media.example.org/v?id=3", QString("mp4"), QUrl("http://media.example.org/v?id=3")},
        {"/missing/clip.mp4", std::nullopt, QUrl("/missing/clip.mp4")},
    };
    for (const auto& c : cases) {
        view->loadThiwVideo(c.address, true, NAN, NAN, c.extension);
        ASSERT_FALSE(views.made().empty());
        EXPECT_EQ(views.last().loads.back().url, c.loaded) << c.address.toStdString();
        EXPECT_TRUE(views.last().isAttached());
        EXPECT_TRUE(view->videoIsOnTheStage);
    }
    // None of the three loads may have fallen back to a stream.
    EXPECT_TRUE(ScriptedVideoStream::made().empty());
    EXPECT_TRUE(log.contains("****The video location may be wrong :  /missing/clip.mp4"));
    events.clear();
    view->play();
    view->setSeek(0.5);
    // Two calls leave a single event: play() reports the state, which stays paused, and setSeek()
    // reports nothing.
    EXPECT_EQ(events, QStringList{"VIDEO_STATUS_CHANGED paused"}) << "the page's player plays, not the view";
    views.last().picture = QImage(640, 240, QImage::Format_RGB32);
    views.last().picture.fill(Qt::green);
    // With a web view the bitmap is taken from the view's own picture, so the pixel is the opaque
    // green set above.
    EXPECT_EQ(view->createBitmap().pixel(5, 5), 0xFF00FF00u);
    stage().removeChild(view.get());
    EXPECT_TRUE(views.last().isDisposed());
}

TEST_F(VideoClassTest, TheBitmapIsBlackWithThePictureInTheMiddle)
{
    view->loadThiwVideo("http://media.example.org/v.mp4");
    stream().describe(640, 480, 9);
    QImage red(64, 48, QImage::Format_RGB32);
    red.fill(Qt::red);
    stream().frame(red);
    // The bitmap has the size of the view, 640 by 240, and the picture covers x from 160 to 480.
    // The pixel at x = 10 is therefore in the black band on the left, and the one at x = 320 in
    // the middle of the red picture.
    const platform::graphics::Bitmap picture = view->createBitmap();
    EXPECT_EQ(picture.width(), 640);
    EXPECT_EQ(picture.height(), 240);
    EXPECT_EQ(picture.pixel(10, 120), 0xFF000000u);
    EXPECT_EQ(picture.pixel(320, 120), 0xFFFF0000u);
}

TEST_F(VideoClassTest, LeavingTheDisplayClosesTheStream)
{
    view->loadThiwVideo("http://media.example.org/v.mp4");
    // A frame is delivered first, so that the empty frame at the end proves that leaving the stage
    // cleared it.
    stream().frame(QImage(8, 8, QImage::Format_RGB32));
    stage().removeChild(view.get());
    EXPECT_FALSE(stream().isOpen());
    EXPECT_TRUE(view->videoObject->frame().isNull());
}

TEST_F(VideoClassTest, ASecondLoadReplacesTheStream)
{
    view->loadThiwVideo("http://media.example.org/a.mp4");
    view->loadThiwVideo("http://media.example.org/b.mp4");
    // After two loads there is still a single stream in the list. It carries the second address,
    // and its frames reach the video object.
    ASSERT_EQ(ScriptedVideoStream::made().size(), 1u);
    QImage frame(8, 8, QImage::Format_RGB32);
    stream().frame(frame);
    EXPECT_EQ(view->videoObject->frame().size(), QSize(8, 8));
    EXPECT_EQ(stream().address(), "http://media.example.org/b.mp4");
}

TEST_F(VideoClassTest, OnlineMeansAWebScheme)
{
    // The scheme has to be the whole first part of the address, in either case of letters. "http"
    // inside a path or a file name does not count, nor does a longer word such as "httpx".
    const struct {
        const char* address;
        bool online;
    } cases[] = {{"http://a.example/v.mp4", true}, {"HTTPS://a.example/v.mp4", true},
                 {"/data/http/v.mp4", false},      {"file:///tmp/http.mp4", false},
                 {"httpx://a.example", false}};
    for (const auto& c : cases)
        EXPECT_EQ(VideoClass::isOnline(c.address), c.online) << c.address;
}

} // namespace
