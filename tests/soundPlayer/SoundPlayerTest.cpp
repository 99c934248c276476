/*
 * Runs the static sound player on scripted sounds and a hand-driven clock, and checks its
 * channels, volumes and events. Each test starts and ends with forgetRun, since the player's
 * entries and settings would otherwise pass to the next one. The player has to be set up before
 * sounds are added; a sound then has to finish loading before it gets a channel. Fades move by one
 * step every 100 ms, which is why the tests advance in such ticks.
 */
#include "soundPlayer/SoundPlayer.h"
#include "soundPlayer/SoundPlayerEvent.h"

#include "LogCapture.h"
#include "platform/events/Keyboard.h"
#include "support/ManualRuntime.h"
#include "support/QtPrinters.h"
#include "support/ScriptedSound.h"

#include <QBuffer>

using soundPlayer::SoundPlayer;
using soundPlayer::SoundPlayerEvent;

namespace {

class SoundPlayerTest : public ManualRuntimeTest {
protected:
    // The run is forgotten first, then the scripted sounds are installed, so that whatever a test
    // adds gets a scripted sound.
    void SetUp() override
    {
        SoundPlayer::forgetRun();
        ScriptedSound::install();
        record(SoundPlayer::eventsDispatch(), events);
        record(stage(), stageEvents);
    }
    // The listeners write into this fixture's lists, so they are removed before the lists are
    // destroyed. The run is forgotten while the scripted sounds are still installed.
    void TearDown() override
    {
        for (const auto& [type, listener] : listening)
            SoundPlayer::eventsDispatch().removeEventListener(type, listener);
        SoundPlayer::forgetRun();
        ScriptedSound::uninstall();
    }
    // Notes each event as type:sound:caller, for example soundPlayed:7:5. The list is held by
    // reference and must outlive the listener.
    void record(platform::events::EventDispatcher& on, QStringList& into)
    {
        for (const QString& type : {SoundPlayerEvent::PAUSED, SoundPlayerEvent::STOPED, SoundPlayerEvent::PLAYED,
                                    SoundPlayerEvent::LOADED, SoundPlayerEvent::WORD_COMPLETED})
        {
            const platform::events::Callback listener([&into](platform::events::Event* e) {
                auto* s = dynamic_cast<SoundPlayerEvent*>(e);
                into += QStringLiteral("%1:%2:%3").arg(e->type()).arg(s->SoundID).arg(s->CallerID);
            });
            on.addEventListener(type, listener);
            // Removal needs the same Callback object that was added, so it is kept along with its
            // type.
            listening.emplace_back(type, listener);
        }
    }
    // A set-up player with sound 7 loaded, idle, target volume 1.
    ScriptedSound& loadedSound(double lengthMs = 10000, bool loop = false, double caller = 5)
    {
        if (!SoundPlayer::isSetUp())
            SoundPlayer::setUp(stage(), true);
        // The spaces and the backslash are deliberate; the fade-in test expects the address as
        // music/a.mp3.
        SoundPlayer::addSound(" music\\a.mp3 ", 7, loop, 1, caller);
        ScriptedSound& sound = *ScriptedSound::made().back();
        // Finishing sends LOADED, and the lists are cleared afterwards so that a test sees only
        // its own events.
        sound.finish(lengthMs);
        events.clear();
        stageEvents.clear();
        return sound;
    }
    // The newest channel. The sound must have been started at least once, because back() on an
    // empty list is undefined.
    ScriptedChannel& channel(ScriptedSound& sound) { return *sound.channels.back(); }
    QStringList types() const
    {
        QStringList t;
        for (const QString& e : events)
            t += e.section(':', 0, 0);
        return t;
    }

    QStringList events;
    QStringList stageEvents;
    // The dispatcher outlives the test: its listeners go in TearDown.
    std::vector<std::pair<QString, platform::events::Callback>> listening;
};

TEST_F(SoundPlayerTest, PlayFadesInFromSilenceByOneStepEachTick)
{
    ScriptedSound& sound = loadedSound();
    SoundPlayer::play(7);
    // The first event answers the call itself; no channel exists until the first tick, which sends
    // a second one.
    EXPECT_EQ(types(), QStringList{"soundPlayed"});
    EXPECT_TRUE(sound.channels.empty());

    advance(100);
    ASSERT_EQ(sound.channels.size(), 1u);
    EXPECT_EQ(types(), (QStringList{"soundPlayed", "soundPlayed"}));
    EXPECT_DOUBLE_EQ(channel(sound).volume(), 0.1) << "started at 0 and raised in the same tick";
    for (int tick = 2; tick <= 12; ++tick) {
        advance(100);
        // Volume is a tenth for each tick, capped at 1: tick 7 gives 0.7, ticks 11 and 12 stay at
        // 1.
        EXPECT_DOUBLE_EQ(channel(sound).volume(), std::min(1.0, tick / 10.0)) << tick;
    }
    EXPECT_EQ(sound.channels.size(), 1u);
    EXPECT_EQ(sound.address(), "music/a.mp3");
}

TEST_F(SoundPlayerTest, PauseSendsPausedAtOnceAndStoppedWhenTheFadeFindsSilence)
{
    ScriptedSound& sound = loadedSound();
    // The second argument starts the sound at once at its target volume, so the fade-out begins
    // from 1.
    SoundPlayer::play(7, true);
    events.clear();
    SoundPlayer::pause(7);
    EXPECT_EQ(types(), QStringList{"soundPasued"});
    for (int tick = 1; tick <= 10; ++tick) {
        advance(100);
        // Near, not equal: taking 0.1 away again and again leaves a small rounding error.
        EXPECT_NEAR(channel(sound).volume(), 1 - tick / 10.0, 1e-12);
    }
    EXPECT_EQ(types(), QStringList{"soundPasued"}) << "at 0 but not yet found at 0";
    EXPECT_FALSE(channel(sound).stopped());
    // The tenth tick reached 0; only the eleventh finds the volume there and stops the channel.
    advance(100);
    EXPECT_EQ(types(), (QStringList{"soundPasued", "soundStoped"}));
    EXPECT_TRUE(channel(sound).stopped());
    EXPECT_TRUE(SoundPlayer::getStatuse_pause(7));
}

TEST_F(SoundPlayerTest, EndPositionPausesTheSoundAndReportsTheWord)
{
    ScriptedSound& sound = loadedSound(1000);
    // The last argument is the end as a share of the length: 0.5 of 1000 ms, so nothing happens at
    // 400 ms and the sound ends at 500.
    SoundPlayer::play(7, true, false, 0, false, 0.5);
    events.clear();
    advance(400);
    EXPECT_TRUE(events.isEmpty());
    advance(100);
    EXPECT_EQ(types(), (QStringList{"soundStoped", "soundPasued", "WORD_COMPLETED"}));
    EXPECT_TRUE(channel(sound).stopped());
    EXPECT_DOUBLE_EQ(SoundPlayer::getPlayedPrecent(7), 0.5);
}

TEST_F(SoundPlayerTest, AddingARegisteredIdStopsTheOldSound)
{
    ScriptedSound& old = loadedSound();
    SoundPlayer::play(7, true);
    // Holds the channel itself, because the old sound must not be touched once the new one has
    // taken its id.
    const std::shared_ptr<ScriptedChannel> oldChannel = old.channels.back();
    events.clear();
    SoundPlayer::addSound("b.mp3", 7, false, 0.5, 9);
    // The events of the replaced sound still carry its own caller 5, not the 9 of the newcomer.
    EXPECT_EQ(events, (QStringList{"soundStoped:7:5", "soundPasued:7:5"}));
    EXPECT_TRUE(oldChannel->stopped());
    EXPECT_EQ(SoundPlayer::getMusicTarget(7), "b.mp3");
    EXPECT_EQ(SoundPlayer::lastCallerIdForThisSoundId(7), 9);

    // An idle sound replaced: only the pause.
    events.clear();
    SoundPlayer::addSound("c.mp3", 7, false, 0.5);
    EXPECT_EQ(types(), QStringList{"soundPasued"});
}

TEST_F(SoundPlayerTest, ALoopRestartsFromZeroAtItsVolume)
{
    ScriptedSound& sound = loadedSound(1000, true);
    SoundPlayer::volumeContril(7, 0.6);
    SoundPlayer::play(7, true);
    events.clear();
    advance(1000);
    // Each round opens a new channel instead of rewinding the old one, so the count grows by one
    // every 1000 ms.
    ASSERT_EQ(sound.channels.size(), 2u);
    EXPECT_EQ(types(), QStringList{"soundPlayed"});
    EXPECT_DOUBLE_EQ(channel(sound).start(), 0);
    // A restart goes straight to the set volume and does not fade in.
    EXPECT_DOUBLE_EQ(channel(sound).volume(), 0.6);
    advance(1000);
    EXPECT_EQ(sound.channels.size(), 3u);
}

TEST_F(SoundPlayerTest, AnEndWithoutLoopStopsAtTheEndUntilPlayedFromTheStart)
{
    ScriptedSound& sound = loadedSound(1000);
    SoundPlayer::play(7, true);
    events.clear();
    advance(1000);
    EXPECT_EQ(types(), QStringList{"soundStoped"});
    EXPECT_DOUBLE_EQ(SoundPlayer::getPlayedPrecent(7), 1);
    // The third and fourth arguments ask for a start at position 0; the played share is 1 at this
    // point.
    SoundPlayer::play(7, true, true, 0);
    EXPECT_DOUBLE_EQ(channel(sound).start(), 0);
}

TEST_F(SoundPlayerTest, StepsJumpWithinTheSound)
{
    ScriptedSound& sound = loadedSound(20000);
    SoundPlayer::play(7, true);
    advance(4000);
    SoundPlayer::stepBackward(7);
    // Every step opens a new channel, so its start tells where the step landed. From 4000 ms the
    // default step back ends at 0.
    EXPECT_DOUBLE_EQ(channel(sound).start(), 0);
    EXPECT_DOUBLE_EQ(channel(sound).volume(), 1) << "no fade";
    advance(3000);
    SoundPlayer::stepForward(7, 5000);
    // 3000 ms played since the last step plus 5000.
    EXPECT_DOUBLE_EQ(channel(sound).start(), 8000);
    SoundPlayer::stepForward(7, 50000);
    // 8000 + 50000 lies beyond the end and is cut to the length of 20000.
    EXPECT_DOUBLE_EQ(channel(sound).start(), 20000);
}

TEST_F(SoundPlayerTest, VolumesAndQueries)
{
    loadedSound();
    // Volumes are kept within 0 to 1; a value outside goes to the nearer bound.
    const struct {
        double given, kept;
    } cases[] = {{1.5, 1}, {-1, 0}, {0.25, 0.25}};
    for (const auto& c : cases) {
        SoundPlayer::volumeContril(7, c.given);
        EXPECT_DOUBLE_EQ(SoundPlayer::getVolume(7), c.kept) << c.given;
    }
    // Unknown ids: nothing happens and the queries give their fallbacks.
    SoundPlayer::play(99);
    SoundPlayer::pause(99);
    SoundPlayer::removeSound(99);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(SoundPlayer::getVolume(99), -1);
    // An unknown id counts as paused, and its volume is -1, which no kept volume can be.
    EXPECT_TRUE(SoundPlayer::getStatuse_pause(99));
    EXPECT_EQ(SoundPlayer::getMusicTarget(99), "");
    EXPECT_EQ(SoundPlayer::lastCallerIdForThisSoundId(99), -1);
    EXPECT_EQ(SoundPlayer::getMusicTime(99), 0);
    EXPECT_EQ(SoundPlayer::getSoundChannle(99), nullptr);
    EXPECT_EQ(SoundPlayer::getMusicTime(7), 10000);
}

TEST_F(SoundPlayerTest, EventsGoToTheStageThenTheDispatcherWithTheCallerId)
{
    loadedSound();
    QStringList order;
    stage().addEventListener(SoundPlayerEvent::PLAYED, [&order] { order += "stage"; });
    const platform::events::Callback last([&order] { order += "dispatcher"; });
    SoundPlayer::eventsDispatch().addEventListener(SoundPlayerEvent::PLAYED, last);
    // The listener writes into a local list, so it must be gone before the player sends anything
    // in a later test.
    listening.emplace_back(SoundPlayerEvent::PLAYED, last);
    SoundPlayer::play(7);
    EXPECT_EQ(order, (QStringList{"stage", "dispatcher"}));
    EXPECT_EQ(stageEvents, QStringList{"soundPlayed:7:5"});
    EXPECT_EQ(events, QStringList{"soundPlayed:7:5"});
}

TEST_F(SoundPlayerTest, LoadingStartsAWaitingSoundAndReportsItsLengthAndErrors)
{
    LogCapture log;
    SoundPlayer::setUp(stage());
    SoundPlayer::addSound("a.mp3", 3, false, 1);
    ScriptedSound& sound = *ScriptedSound::made().back();
    // Nothing has been reported yet; a total of 0 has to give 0 and not a division by zero.
    EXPECT_EQ(SoundPlayer::getLoadedSoundPrecent(3), 0) << "total still 0";
    sound.progress(250, 1000);
    EXPECT_DOUBLE_EQ(SoundPlayer::getLoadedSoundPrecent(3), 0.25);
    SoundPlayer::play(3);
    advance(300);
    EXPECT_TRUE(sound.channels.empty()) << "nothing to play before the sound loaded";
    // The play asked for earlier takes effect inside this call: the channel is there without a
    // further tick, and its event comes before LOADED.
    sound.finish(2000);
    ASSERT_EQ(sound.channels.size(), 1u);
    EXPECT_EQ(types(), (QStringList{"soundPlayed", "soundPlayed", "LOADED"}));

    SoundPlayer::addSound("broken.mp3", 4, false, 1);
    ScriptedSound::made().back()->fail("no such file");
    EXPECT_FALSE(log.captured().filter("Sound error :  no such file").isEmpty()) << log.captured().join('\n').toStdString();
    EXPECT_EQ(SoundPlayer::getMusicTarget(4), "broken.mp3") << "the entry stays";
}

TEST_F(SoundPlayerTest, AddingBeforeSetUpIsRefusedWithALog)
{
    LogCapture log;
    SoundPlayer::addSound("a.mp3", 1, false, 1);
    EXPECT_TRUE(ScriptedSound::made().empty());
    EXPECT_FALSE(log.captured().filter("soundPlayer Class , addSound :  SetUp this Class First").isEmpty());
    SoundPlayer::setUp(stage());
    SoundPlayer::setUp(stage());
    // Two calls to setUp leave a single such line in the log.
    EXPECT_EQ(log.captured().filter("setUp !").size(), 1);
}

TEST_F(SoundPlayerTest, ExtractedDataHoldsTheLengthInSamplesFromTheStart)
{
    loadedSound(1500);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    SoundPlayer::getExtractedData(7, buffer);
    // 1500 ms at 44100 samples a second are 66150 samples.
    EXPECT_EQ(buffer.size(), qint64(66150) * platform::audio::Sound::bytesPerSample);
    // The buffer is handed back at its start, so a reader need not seek first.
    EXPECT_EQ(buffer.pos(), 0);
}

TEST_F(SoundPlayerTest, BackgroundSilencingFadesOutAndResumesOnActivation)
{
    ScriptedSound& sound = loadedSound(100000);
    // The last argument false exempts this sound from the silencing in the background.
    SoundPlayer::addSound("keeps.mp3", 8, false, 1, 0, false);
    ScriptedSound& keeps = *ScriptedSound::made().back();
    keeps.finish(100000);
    SoundPlayer::play(7, true);
    SoundPlayer::play(8, true);
    advance(1000);
    events.clear();

    runtime.application().deactivate();
    EXPECT_EQ(platform::audio::SoundOutput::volume(), 0) << "the output goes silent at once";
    // Ten ticks bring the volume to 0 and the eleventh stops the channel.
    advance(1100);
    EXPECT_TRUE(channel(sound).stopped());
    EXPECT_FALSE(SoundPlayer::getStatuse_pause(7)) << "stopped by the background, not paused";
    EXPECT_FALSE(keeps.channels.back()->stopped()) << "a sound without silencing plays on";
    EXPECT_EQ(types(), QStringList{"soundStoped"});
    const double stoppedAt = channel(sound).position();

    runtime.application().activate();
    EXPECT_EQ(platform::audio::SoundOutput::volume(), 1);
    advance(100);
    EXPECT_EQ(sound.channels.size(), 2u);
    // The resumed sound gets a new channel that starts where the old one stopped, one tick after
    // activation.
    EXPECT_DOUBLE_EQ(channel(sound).start(), stoppedAt);

    // Muted by hand, activation keeps the output silent.
    SoundPlayer::deactiveAll();
    runtime.application().deactivate();
    runtime.application().activate();
    EXPECT_EQ(platform::audio::SoundOutput::volume(), 0);
    SoundPlayer::activateAll();
    EXPECT_EQ(platform::audio::SoundOutput::volume(), 1);
}

TEST_F(SoundPlayerTest, WithoutBackgroundSilencingDeactivationChangesNothing)
{
    SoundPlayer::setUp(stage(), false);
    runtime.application().deactivate();
    EXPECT_EQ(platform::audio::SoundOutput::volume(), 1);
}

TEST_F(SoundPlayerTest, TheBackKeyClosesTheApplicationUnlessPrevented)
{
    SoundPlayer::setUp(stage());
    // Another key comes first, to show that the exit hangs on BACK alone and not on just any key.
    runtime.application().keyDown(platform::events::Keyboard::PAGE_UP);
    EXPECT_FALSE(runtime.application().exitRequested());
    runtime.application().keyDown(platform::events::Keyboard::BACK);
    EXPECT_TRUE(runtime.application().exitRequested());
}

TEST_F(SoundPlayerTest, PreventExitHandlerWorksBeforeAndAfterSetUp)
{
    for (const bool before : {true, false}) {
        // Without this the first round's setting would carry over and the second would prove
        // nothing.
        SoundPlayer::forgetRun();
        if (before)
            SoundPlayer::preventExitHandler();
        SoundPlayer::setUp(stage(), false, true);
        if (!before)
            SoundPlayer::preventExitHandler();
        runtime.application().keyDown(platform::events::Keyboard::BACK);
        EXPECT_FALSE(runtime.application().exitRequested()) << before;
    }
}

TEST_F(SoundPlayerTest, RemovingStopsAndForgetsTheSound)
{
    ScriptedSound& sound = loadedSound();
    SoundPlayer::play(7, true);
    // Keeps the channel alive for the check below, as the sound itself is released with its entry.
    const std::shared_ptr<ScriptedChannel> playing = sound.channels.back();
    events.clear();
    SoundPlayer::removeSound(7);
    EXPECT_EQ(types(), (QStringList{"soundStoped", "soundPasued"}));
    EXPECT_TRUE(playing->stopped());
    EXPECT_TRUE(ScriptedSound::made().empty()) << "the sound is let go";
    EXPECT_EQ(SoundPlayer::getVolume(7), -1);
    advance(200);
    // No tick that was still pending may send anything for the removed sound, so the count stays
    // at two.
    EXPECT_EQ(types().size(), 2);
}

} // namespace
