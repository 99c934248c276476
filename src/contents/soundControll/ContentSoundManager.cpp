/*
 * Plays the background music in two sound slots used in turn. changeMainMusic pauses the current
 * slot, loads the new address into the other one and swaps their roles, so start, pause and volume
 * calls act on the newest music. Whether music is wanted is kept in a store, written by startMusic
 * and pauseMusic and read by setUp. The calls go through a Player, by default one that hands them
 * to SoundPlayer, and the methods share one static Music.
 */
#include "contents/soundControll/ContentSoundManager.h"

#include "TamriskLogger.h"
#include "contents/Contents.h"
#include "platform/storage/NamedStore.h"
#include "soundPlayer/SoundPlayer.h"

#include <cmath>
#include <optional>

namespace contents::soundControll {

using platform::storage::NamedStore;
using soundPlayer::SoundPlayer;

namespace {

class SoundPlayerMusic : public ContentSoundManager::Player
{
public:
    void setUp(platform::display::Stage& stage, bool playOnBackground) override
    {
        SoundPlayer::setUp(stage, !playOnBackground, false);
    }
    void addSound(const QString& address, unsigned id, bool loop, double volume) override
    {
        SoundPlayer::addSound(address, id, loop, volume);
    }
    void play(unsigned id, double fromFraction) override
    {
        // Not-a-number means that no starting point was given. It must be tested with isnan, as it
        // compares unequal even to itself.
        if (std::isnan(fromFraction))
            SoundPlayer::play(id);
        else
            SoundPlayer::play(id, true, true, fromFraction);
    }
    void pause(unsigned id) override { SoundPlayer::pause(id); }
    void setVolume(unsigned id, double volume) override { SoundPlayer::volumeContril(id, volume); }
    bool isPlaying(unsigned id) override
    {
        return !SoundPlayer::getMusicTarget(id).isNull() && !SoundPlayer::getStatuse_pause(id);
    }
    double playedFraction(unsigned id) override { return SoundPlayer::getPlayedPrecent(id); }
    void stopAll() override { SoundPlayer::stopAll(); }
};

struct Music {
    std::unique_ptr<ContentSoundManager::Player> player;
    // The slot that volume, start and pause calls act on; it trades places with other at each
    // change of music.
    unsigned current = Contents::id_music;
    unsigned other = Contents::id_music2;
    // Without a value until a first music is loaded, which is how changeMainMusic knows the first
    // one.
    std::optional<QString> lastAddress;
    double lastVolume = 1;
};

Music& music()
{
    static Music state;
    return state;
}

NamedStore& store()
{
    return NamedStore::shared(ContentSoundManager::storeName, QStringLiteral("/"));
}

} // namespace

void ContentSoundManager::usePlayer(std::unique_ptr<Player> player)
{
    music().player = std::move(player);
}

ContentSoundManager::Player& ContentSoundManager::player()
{
    Music& state = music();
    // Made on first use, and again after usePlayer was given none.
    if (!state.player)
        state.player = std::make_unique<SoundPlayerMusic>();
    return *state.player;
}

void ContentSoundManager::storeState(bool wanted)
{
    store().setValue(stateKey, platform::data::Value(wanted));
    store().flush();
}

void ContentSoundManager::setUp(platform::display::Stage& stage, bool playOnBackground)
{
    Music& state = music();
    state.current = Contents::id_music;
    state.other = Contents::id_music2;
    player().setUp(stage, playOnBackground);
    changeMainMusic();
    // A device without a stored wish counts as wanting music.
    if (!store().contains(stateKey))
        storeState(true);
    if (store().value(stateKey).toBoolean())
        player().play(state.current, std::nan(""));
}

void ContentSoundManager::changeMainMusic(const QString& address_, double volume_)
{
    Music& state = music();
    // Read before the slots are touched, since the pause below would change the answer.
    const bool wasPlaying = MusicIsPlaying();
    QString address = address_;
    double volume = volume_;
    const bool firstMusic = !state.lastAddress.has_value();
    // An empty address means the home page's music only while none was loaded yet; later it means
    // that the music stays and just its volume changes.
    if (firstMusic && address.isEmpty()) {
        const PageData home = Contents::homePage();
        address = home.musicURL;
        volume = home.musicVolume;
    }
    state.lastVolume = volume;
    // If the home page names no music either, lastAddress stays without a value, so the next call
    // counts as the first again.
    if (address.isEmpty() || address == state.lastAddress) {
        player().setVolume(state.current, volume);
        TamriskLogger::log("Music is duplicated on ContentSoundManager.changeMainMusic : " + address,
                           "Change volume to : " + TamriskLogger::text(volume));
        return;
    }
    player().pause(state.current);
    player().addSound(address, state.other, true, volume);
    // After the first music, a new one starts only if one was playing, so a change of page does
    // not undo a pause.
    if (firstMusic || wasPlaying)
        player().play(state.other, std::nan(""));
    state.lastAddress = address;
    // Swapped last, as current names the slot being left until here. If that was id_music, the new
    // sound went to id_music2, and the one after it will go to id_music.
    std::swap(state.current, state.other);
}

bool ContentSoundManager::MusicIsPlaying()
{
    return player().isPlaying(Contents::id_music) || player().isPlaying(Contents::id_music2);
}

void ContentSoundManager::startMusic(double fromFraction)
{
    player().play(music().current, fromFraction);
    storeState(true);
}

void ContentSoundManager::pauseMusic()
{
    player().pause(music().current);
    storeState(false);
}

void ContentSoundManager::muteMusic()
{
    player().setVolume(music().current, 0);
}

void ContentSoundManager::unMuteMusit()
{
    player().setVolume(music().current, 1);
}

void ContentSoundManager::killOtherSounds()
{
    Music& state = music();
    // Both values are read before the pause and stopAll, which would change them.
    const bool wasPlaying = MusicIsPlaying();
    const double fraction = player().playedFraction(state.current);
    // Stores music as not wanted; startMusic below stores it as wanted again if it was playing.
    pauseMusic();
    player().stopAll();
    // The music is loaded into its slot again with the address and volume last used, so it can go
    // on from the fraction read above.
    if (state.lastAddress)
        player().addSound(*state.lastAddress, state.current, true, state.lastVolume);
    if (wasPlaying)
        startMusic(fraction);
}

// The player in use and the stored wish are left as they are.
void ContentSoundManager::forgetRun()
{
    Music& state = music();
    state.current = Contents::id_music;
    state.other = Contents::id_music2;
    state.lastAddress.reset();
    state.lastVolume = 1;
}

} // namespace contents::soundControll
