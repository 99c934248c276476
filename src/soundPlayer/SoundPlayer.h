#pragma once

#include "platform/audio/Sound.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Clock.h"

#include <QPointer>
#include <QString>

#include <limits>
#include <memory>
#include <vector>

class QBuffer;

namespace platform::display {
class Stage;
}

namespace soundPlayer {

// Plays several sounds at once, each loaded from an address and known by an
// id of the caller's. One timer, every 100 ms, fades each sound towards its
// target volume, starts the sounds that should sound, stops paused ones once
// they are silent, pauses a sound at a requested end position, and silences
// sounds while the application is in the background. Every change of a
// sound's state goes out as a SoundPlayerEvent, to the stage first and then
// to eventsDispatch.
class SoundPlayer
{
public:
    SoundPlayer() = delete;

    static constexpr int timerPeriodMs = 100;
    static inline double volSpeed = 0.1;
    static platform::events::EventDispatcher& eventsDispatch();

    static void setUp(platform::display::Stage& stage, bool dicativeAllOnBackGround = false,
                      bool handleBackBTNOnAndroid = true);
    static void preventExitHandler();

    static void addSound(const QString& TargetURL, quint32 ID, bool Loop, double maxVolume,
                         double callerID = std::numeric_limits<double>::infinity(), bool silentONBackGorund = true,
                         double initSoundPosition = 0);
    static void removeSound(quint32 id);
    static void play(quint32 id, bool withOutFadeIn = false, bool resetPosition = false, double newPosition = 0,
                     bool doNotStopLastPlayedSound = false, double endAtPosition = 0);
    static void pause(quint32 id, bool withOutFadeOut = false);
    static void volumeContril(quint32 id, double volume);
    static void stepForward(quint32 id, double howMuchMiliseconds = 10000);
    static void stepBackward(quint32 id, double howMuchMiliseconds = 10000);
    static void deactiveAll();
    // Every registered sound stops at once and stays paused.
    static void stopAll();
    static void activateAll();

    static double getVolume(quint32 id);
    static bool getStatuse_pause(quint32 id);
    static double getPlayedPrecent(quint32 id);
    static double getMusicTime(quint32 id);
    static double getLoadedSoundPrecent(quint32 id);
    static QString getMusicTarget(quint32 id);
    static std::shared_ptr<platform::audio::SoundChannel> getSoundChannle(quint32 id);
    static double lastCallerIdForThisSoundId(quint32 id);
    // The whole sound's decoded samples (its length in seconds times 44100)
    // written at the buffer's position, which then goes back to 0.
    static void getExtractedData(quint32 id, QBuffer& buffer);

    // The current volume of a sound's channel; -1 for an id not registered.
    static double currentVolume(quint32 id);
    static bool isSetUp();
    // Forgets every sound and the set-up, as a new run would.
    static void forgetRun();

    // One registered sound; its fields stay inside the player.
    struct Entry;

private:
    static Entry* find(quint32 id);
    static void tick();
    static void tickEntry(Entry& entry);
    static void start(Entry& entry, double beginVolume = 0);
    static void stop(Entry& entry, bool byBackground = false, bool keepChannel = false);
    static void loaded(quint32 id, platform::audio::Sound* sound);
    static void channelEnded(quint32 id, const platform::audio::SoundChannel* channel);
    static void send(const QString& type, const Entry& entry);
    static void activated();
    static void deactivated();
    static void backKey(platform::events::Event* event);
    static void listenToApplication();
    static void jump(quint32 id, double step);
};

} // namespace soundPlayer
