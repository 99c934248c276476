/*
 * Checks NativeMediaPlayer from the choice of an address to the end of the native view. With
 * several addresses separated by "|", the player may first run a BandwidthTester; the tests feed
 * that tester by hand and see which address is loaded. Other tests move the clock, step frames,
 * turn the device or send notices as the extension would, and then compare the recorded calls. The
 * player's settings and support are static, so the fixture resets them when a test ends.
 */
#include "nativeClasses/player/NativeMediaPlayer.h"

#include "DevicePrefrence.h"
#include "LogCapture.h"
#include "contents/Contents.h"
#include "nativeClasses/RecordingExtension.h"
#include "platform/system/KeepAwake.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

using nativeClasses::player::BandwidthTester;
using nativeClasses::player::NativeMediaPlayer;
using platform::data::Value;
using platform::system::Orientation;
using platform::system::Orientations;

namespace {

// The fake answers createView with this number; it comes back as the first argument of later calls
// and as the text of each notice.
constexpr qint64 view = 7;
const QString low = QStringLiteral("https://video.example/low.mp4");
const QString high = QStringLiteral("https://video.example/high.mp4");

// A player of 300 x 150 at (100, 200) on a phone whose screen has twice the
// stage's pixels, over a recording media-player extension.
class NativeMediaPlayerTest : public ManualRuntimeTest {
protected:
    std::shared_ptr<RecordingExtension> service = RecordingExtension::installAs(NativeMediaPlayer::serviceClass);
    std::shared_ptr<RecordingExtension> options = RecordingExtension::installAs(NativeMediaPlayer::optionsClass);
    std::shared_ptr<RecordingExtension> events = RecordingExtension::installAs(NativeMediaPlayer::eventClass);
    platform::display::Ref<NativeMediaPlayer> player;

    NativeMediaPlayerTest()
    {
        DevicePrefrence::assumePlatform(platform::system::BuildKind::Android, "Linux 4.19 Android 12");
        DevicePrefrence::setScreen({1080, 1920, 480});
        platform::display::ScreenInfo screen;
        screen.fullScreen = QSizeF(1536, 2048);
        stage().setScreen(screen);
        service->answers.insert("createView", view);
        service->answers.insert("load", true);
        service->answers.insert("position", 42.5);
        options->answers.insert("build", "OPTIONS");
        // The values on the right are the codes that notice has to send; the player learns them
        // from this table.
        events->answers.insert("constants", Value::Object{{"LOADING", "loading"},
                                                          {"READY", "ready"},
                                                          {"COMPLETE", "complete"},
                                                          {"TAP", "tap"},
                                                          {"FULL_SCREEN_ENTERED", "fullScreenOn"},
                                                          {"FULL_SCREEN_LEFT", "fullScreenOff"}});
        service->now = [this] { return clock().elapsed(); };
        NativeMediaPlayer::setUp();
        // Starts with an empty list, so that requests() shows only what this test's player asked
        // for.
        platform::system::KeepAwake::clearRequests();
        player = platform::display::make<NativeMediaPlayer>(300, 150);
        player->setX(100);
        player->setY(200);
        stage().addChild(player);
    }
    ~NativeMediaPlayerTest() override
    {
        // A test may have taken the player off the stage itself. Otherwise it is removed here,
        // before the fakes are uninstalled, so that closing it still reaches the recorded service.
        if (player->parent() != nullptr)
            stage().removeChild(player.get());
        for (const QString& name : {NativeMediaPlayer::serviceClass, NativeMediaPlayer::optionsClass,
                                    NativeMediaPlayer::eventClass})
            platform::system::NativeExtensions::uninstall(name);
        NativeMediaPlayer::forgetRun();
        Orientations::forgetRun();
        DevicePrefrence::forgetRun();
    }

    // The addresses in the order they were loaded. Argument 0 is the view, so the address is
    // argument 1.
    QStringList loaded() const
    {
        QStringList addresses;
        for (const auto& call : service->callsOf("load"))
            addresses << call.arguments.at(1).toText();
        return addresses;
    }
    // The resize calls as rectangles in screen pixels; x, y, width and height follow the view
    // number in argument 0.
    QList<QRect> resizes() const
    {
        QList<QRect> rects;
        for (const auto& call : service->callsOf("resize"))
            rects << QRect(int(call.arguments.at(1).toInteger()), int(call.arguments.at(2).toInteger()),
                           int(call.arguments.at(3).toInteger()), int(call.arguments.at(4).toInteger()));
        return rects;
    }
    // Plays the extension: the code says what happened, and the view number, sent as text, says to
    // which view.
    void notice(const char* code) { service->onStatus(QString::fromLatin1(code), QString::number(view)); }
    // Lets the running bandwidth test measure this many kbit/s in each of its seconds.
    void measure(const QList<int>& kbits)
    {
        BandwidthTester* tester = player->bandwidthTester();
        // An ASSERT in a helper leaves only the helper, so after a failure here the test itself
        // goes on.
        ASSERT_NE(tester, nullptr);
        tester->connection().onStatus(200);
        qint64 bytes = 0;
        for (int speed : kbits) {
            // One kbit/s is 1000 / 8 = 125 bytes in a second. For example, 401 becomes 50125
            // bytes, which the tester turns back into exactly 401. The sum grows because progress
            // reports the total so far.
            bytes += qint64(speed) * 125;
            tester->connection().onProgress(bytes, -1);
            advance(BandwidthTester::sampleMs);
        }
    }
};

TEST_F(NativeMediaPlayerTest, OneAddressPlaysAtOnceOverTheElementsScreenRectangle)
{
    player->playVideo(low);

    // With a single address there is nothing to choose, so no test runs and the load happens
    // within playVideo.
    EXPECT_EQ(player->bandwidthTester(), nullptr);
    EXPECT_EQ(loaded(), QStringList{low});
    const auto build = options->callsOf("build");
    ASSERT_EQ(build.size(), 1);
    EXPECT_EQ(build.first().arguments.first(),
              (Value(Value::Object{{"viewport", Value::Array{200, 400, 600, 300}},
                                   {"autoPlay", true},
                                   {"controls", true},
                                   {"backgroundAudio", false},
                                   {"backgroundColor", qint64(0xFF000000)}})));
    EXPECT_EQ(service->callsOf("createView").first().arguments, Value::Array{"OPTIONS"});
    EXPECT_EQ(platform::system::KeepAwake::requests(), QList<bool>{true});

    const auto& box = player->graphics().figures();
    ASSERT_EQ(box.size(), 1u);
    // The player draws one box of its own, and its colour has an alpha of 0, so it takes up the
    // area without being seen.
    EXPECT_EQ(box.front().brush->color(), QColor::fromRgba(qRgba(0x22, 0x22, 0x22, 0)));
}

TEST_F(NativeMediaPlayerTest, WithoutATestAPhonePlaysTheSecondAddressAndATabletTheFirst)
{
    NativeMediaPlayer::checkBandWidth = false;
    for (const auto& [screen, expected] : {std::pair{DevicePrefrence::Screen{1080, 1920, 480}, low},
                                           std::pair{DevicePrefrence::Screen{1536, 2048, 264}, high}}) {
        DevicePrefrence::setScreen(screen);
        service->calls.clear();
        // The faster variant is listed first. A phone takes the second address and a tablet the
        // first, and both load within this call, without any time passing.
        player->playVideo(high + "|" + low);
        EXPECT_EQ(player->bandwidthTester(), nullptr);
        EXPECT_EQ(loaded(), QStringList{expected});
    }
}

TEST_F(NativeMediaPlayerTest, TheMeasuredSpeedChoosesTheAddress)
{
    const QString middle = QStringLiteral("https://video.example/middle.mp4");
    struct Case {
        QString addresses;
        QList<int> kbits;
        QString expected;
    };
    // The mean of the samples decides, so 400, 320 and 240 count as 320. The limits are exclusive:
    // 401 is enough for the first address and 400 is not, while 128 is too slow for the middle
    // one.
    const Case cases[] = {
        {high + "|" + middle + "|" + low, {401, 401, 401}, high},
        {high + "|" + middle + "|" + low, {400, 320, 240}, middle},
        {high + "|" + middle + "|" + low, {400, 400, 400}, middle},
        {high + "|" + middle + "|" + low, {128, 128, 128}, low},
        // Too slow for two variants: the last one still plays.
        {high + "|" + low, {100, 100, 100}, low},
    };
    for (const Case& c : cases) {
        // One player runs all the cases, so the loads of the case before have to be cleared.
        service->calls.clear();
        player->playVideo(c.addresses);
        measure(c.kbits);
        EXPECT_EQ(loaded(), QStringList{c.expected}) << c.kbits.first();
    }
}

TEST_F(NativeMediaPlayerTest, ATestFileDoneEarlyPlaysTheBestAndTestsAgainTenSecondsAfterTheLoad)
{
    player->playVideo(high + "|" + low);
    BandwidthTester* first = player->bandwidthTester();
    ASSERT_NE(first, nullptr);
    first->connection().onStatus(200);
    // Completion before any sample gives the top result of 10000 kbit/s, so the first address is
    // loaded without waiting out the three seconds.
    first->connection().onComplete({200, {}});
    EXPECT_EQ(loaded(), QStringList{high});

    // Until the last millisecond the old tester stays in place; the next one brings a new tester,
    // which shows that the interval counts from the load.
    advance(NativeMediaPlayer::nextTestMs - 1);
    EXPECT_EQ(player->bandwidthTester(), first);
    advance(1);
    ASSERT_NE(player->bandwidthTester(), first);
    // A slower connection now: the second address, from where the video was.
    measure({200, 200, 200});
    EXPECT_EQ(loaded(), (QStringList{high, low}));
    // Loading another address starts from the beginning, so the old position, 42.5, has to be
    // sought again. That waits for the ready notice plus a delay.
    notice("ready");
    advance(NativeMediaPlayer::seekDelayMs);
    ASSERT_EQ(service->callsOf("seek").size(), 1);
    EXPECT_EQ(service->callsOf("seek").first().arguments, (Value::Array{view, 42.5}));
}

TEST_F(NativeMediaPlayerTest, ATestThatNeverConnectsPlaysTheDefaultAddressAfterFiveSeconds)
{
    player->playVideo(high + "|" + low);
    // No status is sent to the tester, so the connection never opens. Just before the limit
    // nothing may be loaded; at the limit the phone's default, the second address, is.
    advance(NativeMediaPlayer::testOpenLimitMs - 1);
    EXPECT_TRUE(loaded().isEmpty());
    advance(1);
    EXPECT_EQ(loaded(), QStringList{low});
}

TEST_F(NativeMediaPlayerTest, AChosenQualityLoadsAtOnceAndSeeksASecondAfterReady)
{
    NativeMediaPlayer::checkBandWidth = false;
    player->playVideo(high + "|" + low);
    service->calls.clear();

    // Qualities count from 1, so 2 means the second address. The calls were cleared just before,
    // which keeps the load made by playVideo out of the comparison.
    player->loadVideoWithQuality(2);
    EXPECT_EQ(loaded(), QStringList{low});
    notice("ready");
    // The notice alone must not seek; the call may come only once the full delay has passed.
    advance(NativeMediaPlayer::seekDelayMs - 1);
    EXPECT_TRUE(service->callsOf("seek").isEmpty());
    advance(1);
    EXPECT_EQ(service->callsOf("seek").first().arguments, (Value::Array{view, 42.5}));
}

TEST_F(NativeMediaPlayerTest, ACoveredViewShrinksToNothingUntilItIsFree)
{
    player->playVideo(low);
    auto cover = platform::display::make<platform::display::Container>();
    cover->graphics().beginFill(0xFFFFFF);
    // Covers the whole stage of 768 x 1024, and it is added after the player and so lies above it.
    cover->graphics().drawRect(0, 0, 768, 1024);

    // These frames must send no resize, as the view was created at the right place; the list below
    // would otherwise have a third entry.
    stepFrames(2);
    stage().addChild(cover);
    stepFrames(2);
    stage().removeChild(cover.get());
    stepFrames(2);

    // Covering sends an empty rectangle instead of destroying the view, so playback is kept and
    // only the place has to be restored.
    EXPECT_EQ(resizes(), (QList<QRect>{QRect(0, 0, 0, 0), QRect(200, 400, 600, 300)}));
}

TEST_F(NativeMediaPlayerTest, FullScreenByHandCoversThePageAndLeavesBackToTheElement)
{
    // Full screen by hand fills this rectangle: 768 x 1024 doubles to 1536 x 2048 pixels.
    contents::Contents::config().setStageRect(QRectF(0, 0, 768, 1024));
    player->playVideo(low);
    QStringList heard;
    platform::events::Callback record = [&heard](platform::events::Event* event) { heard << event->type(); };
    // Listens on the stage, not on the player, so the events have to travel up from the player to
    // be heard.
    stage().addEventListener(NativeMediaPlayer::FULL_SCREEN, record);
    stage().addEventListener(NativeMediaPlayer::VIDEO_FRAME, record);

    player->changeFullScreen();
    EXPECT_TRUE(player->isFullScreen);
    // Frames in full screen must not pull the view back to the element's own rectangle.
    stepFrames(2);
    player->changeFullScreen();

    EXPECT_EQ(heard, (QStringList{"fullScreen", "videoFrame"}));
    // The return to the element is sent by the second changeFullScreen itself, as no frame is
    // stepped after it.
    EXPECT_EQ(resizes(), (QList<QRect>{QRect(0, 0, 1536, 2048), QRect(200, 400, 600, 300)}));
    // The callback refers to the local list, which is gone by the time the fixture removes the
    // player from the stage.
    stage().removeEventListener(NativeMediaPlayer::FULL_SCREEN, record);
    stage().removeEventListener(NativeMediaPlayer::VIDEO_FRAME, record);
}

TEST_F(NativeMediaPlayerTest, TurningThePhoneSidewaysEntersFullScreenAndUprightLeavesIt)
{
    player->playVideo(low);
    Orientations::assumeDevice(Orientation::RotatedLeft);
    // A turn is noticed by polling, so one poll interval has to pass before the extension is asked
    // for full screen.
    advance(NativeMediaPlayer::orientationPollMs);
    EXPECT_EQ(service->callsOf("setFullScreen").last().arguments, (Value::Array{view, true}));

    // The extension's answer. With it the player counts as full screen and the stage is turned: a
    // device rotated left needs the stage rotated right.
    notice("fullScreenOn");
    EXPECT_TRUE(player->isFullScreen);
    EXPECT_EQ(Orientations::stage(), Orientation::RotatedRight);

    Orientations::assumeDevice(Orientation::Default);
    advance(NativeMediaPlayer::orientationPollMs);
    EXPECT_EQ(service->callsOf("setFullScreen").last().arguments, (Value::Array{view, false}));
    // Leaving takes the same two steps, and this notice brings the flag and the stage's
    // orientation back.
    notice("fullScreenOff");
    EXPECT_FALSE(player->isFullScreen);
    EXPECT_EQ(Orientations::stage(), Orientation::Default);
}

TEST_F(NativeMediaPlayerTest, TheViewPausesInTheBackgroundAndTheEndIsAnnounced)
{
    player->playVideo(low);
    bool ended = false;
    platform::events::Callback end = [&ended] { ended = true; };
    stage().addEventListener(NativeMediaPlayer::COMPLETE, end);

    runtime.application().deactivate();
    runtime.application().activate();
    notice("complete");

    EXPECT_EQ(service->callsOf("pause").size(), 1);
    // The single play call belongs to the activation. Starting a video makes none, since the view
    // is built with autoPlay.
    EXPECT_EQ(service->callsOf("play").size(), 1);
    EXPECT_TRUE(ended);
    stage().removeEventListener(NativeMediaPlayer::COMPLETE, end);
}

TEST_F(NativeMediaPlayerTest, ClosingOrLeavingTheStageLetsTheDeviceSleepAndDestroysTheView)
{
    player->playVideo(low);
    LogCapture log;
    // Leaving the stage is all it takes to close the player: the view is destroyed and the request
    // to stay awake is withdrawn.
    stage().removeChild(player.get());

    EXPECT_EQ(service->callsOf("destroy").size(), 1);
    EXPECT_EQ(platform::system::KeepAwake::requests(), (QList<bool>{true, false}));
    EXPECT_TRUE(log.contains("Hide the player"));
    EXPECT_FALSE(player->isOpen());
    try {
        // Off the stage there is no place for a view, so this must throw a QString. If it returns,
        // FAIL on the next line reports it.
        player->playVideo(low);
        FAIL() << "a player off the stage plays nothing";
    } catch (const QString& fault) {
        EXPECT_EQ(fault, "Add the player to the stage first");
    }
}

TEST_F(NativeMediaPlayerTest, AVideoThatCannotBeFoundIsLogged)
{
    // The extension answers false for a file it cannot find. The load is still attempted and
    // recorded, and the failure shows up only in the log.
    service->answers.insert("load", false);
    LogCapture log;
    player->playVideo(QStringLiteral("/nowhere/clip.mp4"));
    EXPECT_EQ(loaded(), QStringList{"/nowhere/clip.mp4"});
    EXPECT_TRUE(log.contains("Could not find video."));
}

TEST_F(NativeMediaPlayerTest, WithoutTheExtensionThereIsNoSupport)
{
    // The fixture's setUp found all three classes. This reset lets the setUp below look again, and
    // one missing class is then enough to lose support.
    NativeMediaPlayer::forgetRun();
    platform::system::NativeExtensions::uninstall(NativeMediaPlayer::optionsClass);
    LogCapture log;
    NativeMediaPlayer::setUp();
    EXPECT_FALSE(NativeMediaPlayer::isSupports);
    EXPECT_TRUE(log.contains("The native media player extension is not part of this application"));
}

} // namespace
