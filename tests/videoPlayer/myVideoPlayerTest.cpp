/*
 * Tests the player against a scripted stream that records its calls as text, such as "seek 9", so
 * no real decoding takes place. A test starts a file through the static playeMyVideo, then
 * describes the stream's size and length, which is what brings the controls up. From there it
 * moves the clock, taps or drags, and compares the recorded calls, the button frames and the
 * keep-awake requests. The surface, the stream and the current player are shared by all players,
 * so each test installs and clears them afresh.
 */
#include "videoPlayer/myVideoPlayer.h"

#include "LogCapture.h"
#include "platform/files/Folders.h"
#include "platform/system/KeepAwake.h"
#include "support/ManualRuntime.h"
#include "support/QtPrinters.h"
#include "support/ScriptedVideo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

using platform::display::make;
using platform::system::KeepAwake;
using videoPlayer::myVideoPlayer;

namespace {

// Gives each test a player on the stage and two small files. Their content is not real video; they
// only have to exist, since the scripted stream supplies size and length.
class MyVideoPlayerTest : public ManualRuntimeTest {
protected:
    void SetUp() override
    {
        ScriptedVideoStream::install();
        // Requests left by an earlier test would otherwise show up in the exact lists compared
        // below.
        KeepAwake::clearRequests();
        // Each test its own folder: ctest runs them side by side.
        QDir().mkpath(platform::files::Folders::storage());
        storageFolder = std::make_unique<QTemporaryDir>(platform::files::Folders::storage() + "/videoPlayerTest-XXXXXX");
        ASSERT_TRUE(storageFolder->isValid());
        folder = storageFolder->path();
        for (const char* name : {"a.flv", "b.flv"}) {
            QFile file(folder + "/" + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("FLV");
        }
        // A QString is not a std::exception, so it is caught here to put its text into the failure
        // message.
        try {
            player = make<myVideoPlayer>();
        } catch (const QString& fault) {
            FAIL() << fault.toStdString();
        }
        stage().addChild(player);
    }
    void TearDown() override
    {
        // The players go first, while the scripted stream is still installed and the folder still
        // exists.
        player.reset();
        second.reset();
        storageFolder.reset();
        ScriptedVideoStream::uninstall();
        KeepAwake::set(false);
    }
    // The latest stream made. One must exist already, so call this only after a video has been
    // started.
    ScriptedVideoStream& stream() { return *ScriptedVideoStream::made().back(); }
    // Plays a.flv and describes it.
    void playDescribed(double duration = 10, double width = 640, double height = 480)
    {
        // Until describe() runs the controls stay hidden, and a test could not tap them.
        myVideoPlayer::playeMyVideo(folder + "/a.flv");
        stream().describe(width, height, duration);
    }
    QPointF centreOf(platform::display::DisplayObject* part) { return part->getBounds(&stage()).center(); }
    // True only if all four parts are visible, so a false result does not prove that every one is
    // hidden.
    bool controlsShown() const
    {
        return player->play_mc->visible() && player->sound_mc->visible() && player->seek_mc->visible() &&
               player->seek_line_mc->visible();
    }

    std::unique_ptr<QTemporaryDir> storageFolder;
    QString folder;
    platform::display::Ref<myVideoPlayer> player;
    platform::display::Ref<myVideoPlayer> second;
};

TEST_F(MyVideoPlayerTest, PlaysTheFirstVariantAndShowsTheControlsOnceDescribed)
{
    LogCapture log;
    EXPECT_FALSE(controlsShown());
    // The variants are separated by "|"; the log keeps the whole text while the stream gets only
    // the first path, in canonical form.
    myVideoPlayer::playeMyVideo(folder + "/a.flv|" + folder + "/b.flv");
    ASSERT_EQ(ScriptedVideoStream::made().size(), 1u);
    EXPECT_EQ(stream().address(), QFileInfo(folder + "/a.flv").canonicalFilePath());
    EXPECT_TRUE(log.contains("play this video :  " + folder + "/a.flv|" + folder + "/b.flv"));
    EXPECT_FALSE(controlsShown());
    stream().describe(640, 480, 10);
    EXPECT_TRUE(controlsShown());
    // Frame 2 of play_mc means playing and 1 paused; for sound_mc, 1 is sound on and 2 muted.
    EXPECT_EQ(player->play_mc->currentFrame(), 2);
    EXPECT_EQ(player->sound_mc->currentFrame(), 1);
}

TEST_F(MyVideoPlayerTest, OnlyFilesOfTheApplicationAndWebAddressesPlay)
{
    // An existing file in the data folder, given both as a full path and as a path starting with
    // "Data/". Existing is not enough, though: a "Data/" path that climbs out with ".." is
    // refused, and so is a folder.
    const QString inData = platform::files::Folders::data() + "/screens/kit.xml";
    const struct {
        QString target;
        bool plays;
    } cases[] = {
        {QUrl::fromLocalFile(folder + "/b.flv").toString(), true},
        {"http://media.example.org/v.flv", true},
        {"HTTPS://media.example.org/v.flv", true},
        {"Data/screens/kit.xml", true},
        {inData, true},
        {folder + "/missing.flv", false},
        {"/etc/hostname", false},
        {"Data/../../../../../../etc/hostname", false},
        {folder, false},
        {"", false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // The count is compared before and after, because streams started by earlier cases are
        // already in it.
        const int before = ScriptedVideoStream::count();
        myVideoPlayer::playeMyVideo(c.target);
        EXPECT_EQ(ScriptedVideoStream::count() > before, c.plays) << c.target.toStdString();
        EXPECT_EQ(log.contains("VIDEO IS NOT EXISTED!!"), !c.plays) << c.target.toStdString();
    }
}

TEST_F(MyVideoPlayerTest, TheVideoFitsTheBackgroundCentred)
{
    // The background is 768 wide. The smaller of 768 / 640 = 1.2 and 400 / 480 = 0.833 sets the
    // scale, so the video is 533.333 by 400, with 117.333 free on each side.
    player->back_mc->setHeight(400);
    playDescribed(10, 640, 480);
    const auto& vid = myVideoPlayer::vid;
    EXPECT_NEAR(vid->width(), 533.333, 1e-3);
    EXPECT_DOUBLE_EQ(vid->height(), 400);
    EXPECT_NEAR(vid->x(), 117.333, 1e-3);
    EXPECT_DOUBLE_EQ(vid->y(), 0);
    EXPECT_NEAR(768 - vid->x() - vid->width(), 117.333, 1e-3);
}

TEST_F(MyVideoPlayerTest, PlayNearTheEndStartsAgainFromTheStart)
{
    playDescribed(10);
    // 1.5 s of the 10 s are left, inside the last 2 s, so the next play starts over.
    advance(8500);
    tap(centreOf(player->play_mc));
    EXPECT_EQ(player->play_mc->currentFrame(), 1);
    EXPECT_FALSE(stream().isPlaying());
    tap(centreOf(player->back_mc));
    // mid(1) skips the call that opened the stream. The seek has to come before the resume, or the
    // old ending would play for a moment.
    EXPECT_EQ(stream().calls.mid(1), (QStringList{"pause", "seek 0", "resume"}));
    EXPECT_EQ(player->play_mc->currentFrame(), 2);

    // Earlier than the last 2 s it resumes where it was.
    advance(3000);
    // Only 3 s have played since the restart, so this pause and resume need no seek.
    tap(centreOf(player->play_mc));
    tap(centreOf(player->play_mc));
    EXPECT_EQ(stream().calls.mid(4), (QStringList{"pause", "resume"}));
}

TEST_F(MyVideoPlayerTest, TheEndLeavesThePlayerPaused)
{
    playDescribed(5);
    advance(5000);
    EXPECT_EQ(player->play_mc->currentFrame(), 1);
    EXPECT_EQ(stream().calls.back(), "pause");
}

TEST_F(MyVideoPlayerTest, DraggingTheKnobToTheEndSeeksToOneSecondBeforeIt)
{
    playDescribed(10);
    auto* bar = player->seek_line_mc;
    stage().pointerDown(centreOf(player->seek_mc));
    EXPECT_TRUE(player->seeking);
    // The pointer goes 50 past the bar's end, but the knob stops at the end. The seek follows on
    // the next frame, not in the move itself.
    stage().pointerMove({bar->x() + bar->width() + 50, 480});
    stepFrames();
    EXPECT_DOUBLE_EQ(player->seek_mc->x(), bar->x() + bar->width());
    EXPECT_EQ(stream().calls.back(), "seek 9");
    // A quarter of 10 s is 2.5 s, which is sent as the whole second 2.
    stage().pointerMove({bar->x() + bar->width() / 4, 480});
    stepFrames();
    EXPECT_EQ(stream().calls.back(), "seek 2");
    const int calls = int(stream().calls.size());
    stepFrames();
    EXPECT_EQ(stream().calls.size(), calls) << "a knob already under the pointer does nothing";
    // Released far from the knob, to show that the drag ends wherever the pointer is.
    stage().pointerUp({0, 0});
    EXPECT_FALSE(player->seeking);
}

TEST_F(MyVideoPlayerTest, TheKnobFollowsThePlayedTimeEveryFrame)
{
    for (const double fps : {24.0, 30.0, 60.0}) {
        stage().setFrameRate(fps);
        playDescribed(8);
        auto* bar = player->seek_line_mc;
        // Two seconds' worth of frames at each rate, 48, 60 or 120, so the knob should stand a
        // quarter of the way along the 8 s bar.
        clock().runFrames(int(fps) * 2);
        const double time = stream().time();
        EXPECT_NEAR(time, 2, 0.05) << fps;
        EXPECT_NEAR(player->seek_mc->x(), bar->x() + bar->width() * time / 8, 1e-9) << fps;
    }
}

TEST_F(MyVideoPlayerTest, TheSoundButtonMutesAndRestores)
{
    playDescribed();
    tap(centreOf(player->sound_mc));
    EXPECT_EQ(stream().volume(), 0);
    EXPECT_EQ(player->sound_mc->currentFrame(), 2);
    tap(centreOf(player->sound_mc));
    EXPECT_EQ(stream().volume(), 1);
    EXPECT_EQ(player->sound_mc->currentFrame(), 1);
}

TEST_F(MyVideoPlayerTest, ASecondPlayerTakesTheSurface)
{
    playDescribed();
    auto* surface = myVideoPlayer::vid.get();
    EXPECT_EQ(surface->parent(), player.get());
    // Making the second player is enough to turn ME over to it; the surface changes hands only
    // when it plays.
    second = make<myVideoPlayer>();
    stage().addChild(second);
    EXPECT_EQ(myVideoPlayer::ME, second.get());
    // From here vid is another object than surface: the old one has no parent, and the new one
    // sits in the second player.
    myVideoPlayer::playeMyVideo(folder + "/b.flv");
    EXPECT_EQ(surface->parent(), nullptr);
    EXPECT_EQ(myVideoPlayer::vid->parent(), second.get());
    EXPECT_EQ(ScriptedVideoStream::made().size(), 1u) << "one stream for all players";
    stage().removeChild(player.get());
    EXPECT_TRUE(stream().isOpen()) << "the first player leaves the second's stream alone";
}

TEST_F(MyVideoPlayerTest, TheDeviceStaysAwakeOnlyWhilePlaying)
{
    playDescribed(5);
    // A start first withdraws the request and then makes it again, hence false before true.
    EXPECT_EQ(KeepAwake::requests(), QList<bool>({false, true}));
    tap(centreOf(player->play_mc));
    EXPECT_FALSE(KeepAwake::isOn()) << "pause";
    tap(centreOf(player->play_mc));
    EXPECT_TRUE(KeepAwake::isOn());
    advance(5000);
    EXPECT_FALSE(KeepAwake::isOn()) << "end";
    // Playing again after the end, so that the new start below interrupts a running video.
    tap(centreOf(player->play_mc));
    KeepAwake::clearRequests();
    myVideoPlayer::playeMyVideo(folder + "/b.flv");
    EXPECT_EQ(KeepAwake::requests(), QList<bool>({false, true})) << "a new start";
    stage().removeChild(player.get());
    EXPECT_FALSE(KeepAwake::isOn()) << "removal";
    EXPECT_FALSE(stream().isOpen());
}

TEST_F(MyVideoPlayerTest, AnUnplayableVideoIsLoggedAndKeepsTheControlsHidden)
{
    LogCapture log;
    myVideoPlayer::playeMyVideo(folder + "/a.flv");
    // The failure arrives before any description, so the controls never had a reason to appear.
    stream().fail("no decoder for video/x-flv");
    EXPECT_FALSE(controlsShown());
    EXPECT_FALSE(KeepAwake::isOn());
    EXPECT_FALSE(log.captured().filter("The video cannot be played").isEmpty());
    myVideoPlayer::close();
    EXPECT_FALSE(stream().isOpen());
}

} // namespace
