#pragma once

#include <QString>

#include <limits>
#include <memory>

namespace platform::display {
class Stage;
}

namespace contents::soundControll {

// The background music of the pages: the music the current page names,
// cross-faded between two slots of the sound player when a page names
// another one. Whether the user wants music survives the run in the store
// "lastMusicState".
class ContentSoundManager
{
public:
    ContentSoundManager() = delete;

    static constexpr unsigned MusicID = 1001;
    static constexpr unsigned EffectsID = 1002;
    static constexpr unsigned NarationID = 1003;
    static constexpr unsigned MusicID2 = 1004;

    static inline const QString storeName = QStringLiteral("lastMusicState");
    static inline const QString stateKey = QStringLiteral("state");

    // What this service asks of the sound player; tests hand in a recording one.
    class Player
    {
    public:
        virtual ~Player() = default;
        virtual void setUp(platform::display::Stage& stage, bool playOnBackground) = 0;
        virtual void addSound(const QString& address, unsigned id, bool loop, double volume) = 0;
        // A fraction of the sound's length plays at once from there; none fades in.
        virtual void play(unsigned id, double fromFraction) = 0;
        virtual void pause(unsigned id) = 0;
        virtual void setVolume(unsigned id, double volume) = 0;
        virtual bool isPlaying(unsigned id) = 0;
        virtual double playedFraction(unsigned id) = 0;
        virtual void stopAll() = 0;
    };
    // None puts the sound player back.
    static void usePlayer(std::unique_ptr<Player> player);

    static void setUp(platform::display::Stage& stage, bool playOnBackground);
    static void changeMainMusic(const QString& address = QString(""), double volume = 1);
    static bool MusicIsPlaying();
    static void startMusic(double fromFraction = std::numeric_limits<double>::quiet_NaN());
    static void pauseMusic();
    static void muteMusic();
    static void unMuteMusit();
    static void killOtherSounds();

    // Forgets the slots and the last music, as a new run would.
    static void forgetRun();

private:
    static Player& player();
    static void storeState(bool wanted);
};

} // namespace contents::soundControll
