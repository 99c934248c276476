// The sound and video ports through Qt Multimedia and GStreamer, on real
// files: a WAV tone, a Motion-JPEG AVI written here and the FLV of tests/data.

#include "platform/audio/QtSound.h"
#include "platform/display/VideoSurface.h"
#include "platform/media/QtVideoStream.h"
#include "platform/system/FileOpener.h"

#include "support/AudioFiles.h"
#include "support/ChildTest.h"
#include "support/EventPump.h"
#include "support/VideoFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using platform::media::QtVideoStream;
using platform::media::VideoDescription;

// The QFile closes as it goes out of scope, so the bytes are flushed before a player opens the
// returned path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

TEST(MediaPortsTest, ASoundLoadsPlaysToItsEndAndDecodesAt44100)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "tone.wav", toneWave(22050, 1, 0.5));
    platform::audio::QtSound sound;
    bool loaded = false;
    QString error;
    sound.onComplete = [&loaded] { loaded = true; };
    sound.onError = [&error](const QString& e) { error = e; };
    sound.load(path);
    // Waiting for either callback lets a load that fails end the wait at once and show its
    // message, instead of running into the timeout.
    ASSERT_TRUE(pumpUntil([&] { return loaded || !error.isEmpty(); })) << "no answer";
    ASSERT_TRUE(loaded) << error.toStdString();
    EXPECT_NEAR(sound.length(), 500, 30);
    EXPECT_EQ(sound.bytesLoaded(), sound.bytesTotal());
    // Half a second at 22050 Hz is 11025 mono samples; at two bytes each they fill 22050 bytes,
    // and the WAV header comes on top.
    EXPECT_GT(sound.bytesTotal(), 22050);

    // 22050 frames at 44.1 kHz last half a second, so this asks for the whole tone although the
    // file holds only half as many samples.
    const QByteArray samples = sound.extract(22050);
    ASSERT_EQ(samples.size(), 22050 * platform::audio::Sound::bytesPerSample) << "resampled to 44.1 kHz stereo";
    float peak = 0;
    // The bytes are 32-bit floats, left and right in turn. They are copied out with memcpy because
    // a byte buffer may not be read through a float pointer.
    for (qsizetype i = 0; i + 4 <= samples.size(); i += 4) {
        float v;
        std::memcpy(&v, samples.constData() + i, 4);
        peak = std::max(peak, std::abs(v));
    }
    // The expected peak is 8000 / 32768, about 0.244; the tolerance leaves room for what
    // resampling does to the crests.
    EXPECT_NEAR(peak, 8000.0 / 32768, 0.03);

    const auto channel = sound.play(300, 0.5);
    ASSERT_NE(channel, nullptr);
    bool ended = false;
    channel->onComplete = [&ended] { ended = true; };
    EXPECT_TRUE(pumpUntil([&] { return ended; }));
    // The position counts from the start of the sound, not from where playing began, so it cannot
    // end below the 300 ms asked for.
    EXPECT_GE(channel->position(), 300);
}

TEST(MediaPortsTest, AnUnreadableSoundReportsAnError)
{
    QTemporaryDir dir;
    // One path has no file; the other has the right extension but 4000 bytes that are no WAV data.
    // Both must end in an error, and play must then give no channel.
    for (const QString& path : {dir.filePath("missing.wav"), writeFile(dir, "noise.wav", QByteArray(4000, 'x'))}) {
        platform::audio::QtSound sound;
        QString error;
        bool loaded = false;
        sound.onComplete = [&loaded] { loaded = true; };
        sound.onError = [&error](const QString& e) { error = e; };
        sound.load(path);
        EXPECT_TRUE(pumpUntil([&] { return loaded || !error.isEmpty(); })) << path.toStdString();
        EXPECT_FALSE(loaded) << path.toStdString();
        EXPECT_EQ(sound.play(0, 1), nullptr);
    }
}

// What a stream has told so far. A wait on it ends when complete is set or error is no longer
// empty.
struct Played {
    std::optional<VideoDescription> description;
    int frames = 0;
    QImage last;
    bool complete = false;
    QString error;
};

// The callbacks hold a reference to played, so it must stay alive while the stream can still
// report. They replace whatever callbacks the stream had.
void watch(QtVideoStream& stream, Played& played)
{
    stream.onMetaData = [&played](const VideoDescription& d) { played.description = d; };
    stream.onFrame = [&played](const QImage& frame) {
        ++played.frames;
        played.last = frame;
    };
    stream.onComplete = [&played] { played.complete = true; };
    stream.onError = [&played](const QString& e) { played.error = e; };
}

TEST(MediaPortsTest, VideoFilesPlayToTheEndWithTheirDescription)
{
    QTemporaryDir dir;
    const QString avi = writeFile(dir, "clip.avi", videofiles::motionJpegAvi(64, 48, 10, 10));
    const QString flv = QStringLiteral(POST_TEST_DATA "/video/clip.flv");
    for (const QString& path : {avi, flv}) {
        QtVideoStream stream;
        Played played;
        watch(stream, played);
        stream.play(path);
        EXPECT_TRUE(pumpUntil([&] { return played.complete || !played.error.isEmpty(); })) << path.toStdString();
        ASSERT_TRUE(played.error.isEmpty()) << path.toStdString() << ": " << played.error.toStdString();
        ASSERT_TRUE(played.description) << path.toStdString();
        EXPECT_EQ(played.description->width, 64);
        EXPECT_EQ(played.description->height, 48);
        // Ten frames at ten a second make one second; the tolerance is one and a half frames.
        EXPECT_NEAR(played.description->duration, 1, 0.15);
        EXPECT_GT(played.frames, 0);
        EXPECT_EQ(played.last.size(), QSize(64, 48));
        EXPECT_EQ(stream.bytesTotal(), QFileInfo(path).size());
    }
}

// The surface receives its pictures through the stream's single onFrame callback, so a test that
// attaches a surface must not set onFrame itself.
TEST(MediaPortsTest, TheSurfaceShowsTheStreamsLatestFrame)
{
    QTemporaryDir dir;
    const QString avi = writeFile(dir, "clip.avi", videofiles::motionJpegAvi(64, 48, 10, 5));
    QtVideoStream stream;
    platform::display::VideoSurface surface;
    surface.attach(&stream);
    bool complete = false;
    QString error;
    stream.onComplete = [&complete] { complete = true; };
    stream.onError = [&error](const QString& e) { error = e; };
    stream.play(avi);
    EXPECT_TRUE(pumpUntil([&] { return complete || !error.isEmpty(); }));
    EXPECT_EQ(surface.frame().size(), QSize(64, 48));
    // Detaching must empty the callback, or the stream would go on calling into a surface that no
    // longer shows it.
    surface.attach(nullptr);
    EXPECT_FALSE(stream.onFrame);
}

// The player cannot seek yet when the first picture describes the video: a
// seek asked then waits for it instead of being lost.
TEST(MediaPortsTest, ASeekAskedAtTheDescriptionIsKept)
{
    QTemporaryDir dir;
    // Four seconds whose colour walks round the hue circle: at 2 s it is cyan.
    const QString avi = writeFile(dir, "clip.avi", videofiles::motionJpegAvi(64, 48, 10, 40));
    QtVideoStream stream;
    // Stays at -1 if the description never arrives, which the comparison with 2 then shows.
    double timeAsked = -1;
    stream.onMetaData = [&](const platform::media::VideoDescription&) {
        // Paused, the stream rests on the picture it seeks to; playing on, it would walk past
        // cyan.
        stream.pause();
        stream.seek(2);
        // Read inside the callback: the time must already be the one asked for, before the player
        // has got there.
        timeAsked = stream.time();
    };
    QImage last;
    stream.onFrame = [&last](const QImage& frame) { last = frame; };
    stream.play(avi);
    // The limits are wide because JPEG does not keep colours exactly. Before the first frame p is
    // 0, whose green and blue fail the test, so the wait goes on.
    const auto cyan = [&last] {
        const QRgb p = last.isNull() ? 0 : last.pixel(32, 24);
        return qRed(p) < 100 && qGreen(p) > 150 && qBlue(p) > 150;
    };
    EXPECT_TRUE(pumpUntil(cyan));
    EXPECT_EQ(timeAsked, 2);
    EXPECT_NEAR(stream.time(), 2, 0.15);
}

// As where GStreamer's libav plugin is not installed: its decoder is never
// chosen, and the FLV is reported unplayable rather than left hanging.
// GStreamer reads the ranks once, when a process first uses it, and keeps
// them, so this runs in a process of its own (below).
TEST(MediaPortsChild, DISABLED_AnFlvWithoutItsDecoderReportsAnError)
{
    // Fails at once if the test is started directly, without the environment that its parent test
    // sets.
    ASSERT_EQ(qgetenv("GST_PLUGIN_FEATURE_RANK"), "avdec_flashsv:NONE");
    QtVideoStream stream;
    Played played;
    watch(stream, played);
    stream.play(QStringLiteral(POST_TEST_DATA "/video/clip.flv"));
    EXPECT_TRUE(pumpUntil([&] { return played.complete || !played.error.isEmpty(); }));
    EXPECT_FALSE(played.error.isEmpty());
    EXPECT_EQ(played.frames, 0);
}

// The DISABLED_ prefix keeps the child test out of ordinary runs; this test starts it by its full
// name with the decoder's rank set to NONE. The variable has to be in the child's environment from
// the start, since setting it here could come after GStreamer has read the ranks.
TEST(MediaPortsTest, AnFlvWithoutItsDecoderReportsAnError)
{
    QProcess child;
    startChildTest(child, QStringLiteral("MediaPortsChild.DISABLED_AnFlvWithoutItsDecoderReportsAnError"),
                   QStringLiteral("GST_PLUGIN_FEATURE_RANK"), QStringLiteral("avdec_flashsv:NONE"));
    ASSERT_TRUE(child.waitForFinished(60000));
    // A GoogleTest process exits with 0 only if its tests passed; the child's output is shown
    // otherwise, as its own messages name the failing check.
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
}

TEST(MediaPortsTest, AMissingVideoReportsAnError)
{
    QtVideoStream stream;
    Played played;
    watch(stream, played);
    stream.play(QStringLiteral("/nonexistent/clip.avi"));
    EXPECT_TRUE(pumpUntil([&] { return !played.error.isEmpty() || played.complete; }));
    EXPECT_FALSE(played.error.isEmpty());
    EXPECT_FALSE(played.description);
}

TEST(MediaPortsTest, TheFileOpenerHandsOverOnlyFilesOfTheirKind)
{
    QTemporaryDir dir;
    const QString avi = writeFile(dir, "clip.avi", videofiles::motionJpegAvi(16, 16, 10, 1));
    const QString pdf = writeFile(dir, "paper.pdf", "%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n");
    // The name says video but the content is a shell script, so judging by the extension alone
    // would let it through.
    const QString script = writeFile(dir, "clip.mp4", "#!/bin/sh\necho hello\n");
    QDir(dir.path()).mkdir("folder.avi");
    QStringList opened;
    // The handler takes the place of really opening a file and notes what gets as far as being
    // handed over.
    platform::system::FileOpener::setHandler([&opened](const QString& path) {
        opened += QFileInfo(path).fileName();
        return true;
    });
    using Kind = platform::system::FileOpener::Kind;
    // Besides the two good files: each file asked for as the other kind, the script, a folder
    // named like a video, a path with no file, and an empty path.
    const struct {
        QString path;
        Kind kind;
        bool opens;
    } cases[] = {
        {avi, Kind::Video, true},          {pdf, Kind::Pdf, true},
        {avi, Kind::Pdf, false},           {pdf, Kind::Video, false},
        {script, Kind::Video, false},      {dir.filePath("folder.avi"), Kind::Video, false},
        {dir.filePath("none.avi"), Kind::Video, false}, {QString(), Kind::Video, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::system::FileOpener::open(c.path, c.kind), c.opens) << c.path.toStdString();
    // The handler refers to the local list, so it must be taken out before the test returns.
    platform::system::FileOpener::setHandler({});
    // Refused paths must not reach the handler at all, so just the first two cases appear, in the
    // order they were opened.
    EXPECT_EQ(opened, (QStringList{"clip.avi", "paper.pdf"}));
}

} // namespace
