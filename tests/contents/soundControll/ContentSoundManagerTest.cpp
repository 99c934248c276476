/*
 * Checks the order of calls the music manager makes on its player, and the choice it stores
 * between runs. The manager keeps its state in statics, so the fixture gives it a recording player
 * and clears that state around each test. Music moves between two slots, 1001 and 1004, and the
 * expected lists spell out which one is paused, filled and started.
 */
#include "contents/soundControll/ContentSoundManager.h"

#include "LogCapture.h"
#include "contents/Contents.h"
#include "contents/PageData.h"
#include "dataManager/FreshStores.h"

#include <gtest/gtest.h>

#include <QHash>

#include <cmath>

using contents::soundControll::ContentSoundManager;

namespace {

// Plays nothing: keeps what each slot holds and writes every call down.
class RecordingPlayer : public ContentSoundManager::Player
{
public:
    struct Slot {
        QString address;
        double volume = 0;
        bool playing = false;
        // Never moved by the fake itself: a test sets it to pretend that music has played that
        // far.
        double fraction = 0;
    };
    QStringList calls;
    QHash<unsigned, Slot> held;

    void setUp(platform::display::Stage&, bool playOnBackground) override
    {
        calls << QString("setUp %1").arg(playOnBackground);
    }
    void addSound(const QString& address, unsigned id, bool loop, double volume) override
    {
        // A bool is written as a number, so loop=true reads "loop=1". The places are filled one
        // after the other, so an address must not hold a percent sign followed by a digit.
        calls << QString("add %1 %2 loop=%3 %4").arg(id).arg(address).arg(loop).arg(volume);
        // Adding replaces the whole slot: stopped, and back at fraction 0.
        held[id] = Slot{address, volume, false, 0};
    }
    void play(unsigned id, double fromFraction) override
    {
        // Not-a-number means a start without a given position, logged as "play 1004"; 0.25 is
        // logged as "play 1004 at 0.25".
        calls << (std::isnan(fromFraction) ? QString("play %1").arg(id) : QString("play %1 at %2").arg(id).arg(fromFraction));
        if (held.contains(id))
            held[id].playing = true;
    }
    void pause(unsigned id) override
    {
        calls << QString("pause %1").arg(id);
        // The first change of music pauses 1001 before anything was added there; without this
        // check operator[] would create an empty slot.
        if (held.contains(id))
            held[id].playing = false;
    }
    void setVolume(unsigned id, double volume) override
    {
        calls << QString("volume %1 %2").arg(id).arg(volume);
        if (held.contains(id))
            held[id].volume = volume;
    }
    // For an unknown id value() answers from a default slot, so not playing, and inserts nothing.
    bool isPlaying(unsigned id) override { return held.value(id).playing; }
    double playedFraction(unsigned id) override { return held.value(id).fraction; }
    void stopAll() override
    {
        calls << "stopAll";
        for (Slot& slot : held)
            slot.playing = false;
    }
};

class ContentSoundManagerTest : public FreshStoresTest
{
protected:
    ContentSoundManagerTest()
    {
        auto owned = std::make_unique<RecordingPlayer>();
        // Taken before the move, which leaves owned empty. The manager owns the player from then
        // on, so this pointer is good until the destructor hands over nullptr.
        player = owned.get();
        ContentSoundManager::usePlayer(std::move(owned));
        ContentSoundManager::forgetRun();
    }
    ~ContentSoundManagerTest() override
    {
        ContentSoundManager::usePlayer(nullptr);
        ContentSoundManager::forgetRun();
    }
    // Reads the stored choice from the named store itself, not through the manager.
    platform::data::Value storedState() { return store(ContentSoundManager::storeName).value("state"); }

    RecordingPlayer* player;
};

} // namespace

TEST_F(ContentSoundManagerTest, TheSlotsAreTheRegistrysMusicIds)
{
    EXPECT_EQ(ContentSoundManager::MusicID, 1001u);
    EXPECT_EQ(ContentSoundManager::MusicID2, 1004u);
    EXPECT_EQ(ContentSoundManager::MusicID, contents::Contents::id_music);
    EXPECT_EQ(ContentSoundManager::MusicID2, contents::Contents::id_music2);
}

TEST_F(ContentSoundManagerTest, TheFirstSetUpWantsMusicEvenWithoutAHomeMusic)
{
    ContentSoundManager::setUp(stage(), true);
    EXPECT_TRUE(storedState().toBoolean());
    // Written out at once: a new run reads it from the file.
    restart();
    EXPECT_TRUE(storedState().toBoolean());
    EXPECT_EQ(player->calls.first(), QString("setUp 1"));
    EXPECT_TRUE(player->calls.filter("add").isEmpty());
    EXPECT_FALSE(ContentSoundManager::MusicIsPlaying());
}

TEST_F(ContentSoundManagerTest, APausedChoiceSurvivesTheNextSetUp)
{
    ContentSoundManager::setUp(stage(), false);
    ContentSoundManager::pauseMusic();
    restart();
    // restart() closes the stores and forgetRun() drops the manager's statics. Both are needed, or
    // the choice could come from memory instead of the file.
    ContentSoundManager::forgetRun();
    player->calls.clear();
    ContentSoundManager::setUp(stage(), false);
    EXPECT_FALSE(storedState().toBoolean());
    EXPECT_TRUE(player->calls.filter("play").isEmpty());
}

TEST_F(ContentSoundManagerTest, PagesWithTheSameMusicKeepItAndOnlyChangeItsVolume)
{
    ContentSoundManager::changeMainMusic("music/a.mp3", 0.8);
    // The very first music goes to 1004, as the manager leaves 1001 for the other slot, and it
    // starts without a setUp.
    EXPECT_EQ(player->calls, (QStringList{"pause 1001", "add 1004 music/a.mp3 loop=1 0.8", "play 1004"}));
    player->calls.clear();

    LogCapture log;
    ContentSoundManager::changeMainMusic("music/a.mp3", 0.5);
    EXPECT_EQ(player->calls, (QStringList{"volume 1004 0.5"}));
    EXPECT_TRUE(log.contains("Music is duplicated on ContentSoundManager.changeMainMusic : music/a.mp3 "
                             "Change volume to : 0.5"));

    // A page without music goes on with the last one at its own volume.
    player->calls.clear();
    ContentSoundManager::changeMainMusic("", 1);
    EXPECT_EQ(player->calls, (QStringList{"volume 1004 1"}));

    // Another music cross-fades into the other slot while music plays.
    player->calls.clear();
    ContentSoundManager::changeMainMusic("music/b.mp3", 1);
    EXPECT_EQ(player->calls, (QStringList{"pause 1004", "add 1001 music/b.mp3 loop=1 1", "play 1001"}));

    // Later music starts only while music plays.
    ContentSoundManager::pauseMusic();
    // Drops the pause that pauseMusic() itself logged, so the list below holds the change alone.
    player->calls.clear();
    ContentSoundManager::changeMainMusic("music/c.mp3", 1);
    // The slots still swap and the new music is loaded, but no play follows.
    EXPECT_EQ(player->calls, (QStringList{"pause 1001", "add 1004 music/c.mp3 loop=1 1"}));
}

TEST_F(ContentSoundManagerTest, KillingOtherSoundsResumesTheMusicWhereItWas)
{
    ContentSoundManager::changeMainMusic("music/a.mp3", 0.7);
    player->held[1004].fraction = 0.25;
    player->calls.clear();
    ContentSoundManager::killOtherSounds();
    // The fake resets the fraction on add, so 0.25 can appear here only if the manager read it
    // before filling the slot again.
    EXPECT_EQ(player->calls,
              (QStringList{"pause 1004", "stopAll", "add 1004 music/a.mp3 loop=1 0.7", "play 1004 at 0.25"}));
    EXPECT_TRUE(storedState().toBoolean());

    ContentSoundManager::pauseMusic();
    player->calls.clear();
    ContentSoundManager::killOtherSounds();
    // Paused music is loaded again too, so that it can go on later, but it is not started and the
    // stored choice stays false.
    EXPECT_EQ(player->calls, (QStringList{"pause 1004", "stopAll", "add 1004 music/a.mp3 loop=1 0.7"}));
    EXPECT_FALSE(storedState().toBoolean());
}
