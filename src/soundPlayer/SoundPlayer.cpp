/*
 * Plays sounds by numeric id and fades them on a timer. setUp() comes first, as addSound() refuses
 * to work without it; addSound() then creates an entry and starts loading it. play() and pause()
 * record what is wanted, and tick() turns that into starting, volume steps and stopping, unless
 * the caller asks for no fade. Events go to the stage and to a shared dispatcher, and their
 * listeners may change the list, so loops that send events walk copied ids. forgetRun() drops
 * everything, after which setUp() works again.
 */
#include "soundPlayer/SoundPlayer.h"

#include "TamriskLogger.h"
#include "URLCorrector.h"
#include "platform/display/Stage.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/runtime/Runtime.h"
#include "soundPlayer/SoundPlayerEvent.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>

using platform::audio::Sound;
using platform::audio::SoundChannel;
using platform::audio::SoundOutput;
using platform::events::Callback;
using platform::events::Event;
using platform::events::KeyboardEvent;
using platform::runtime::Runtime;

namespace soundPlayer {

// One sound and its playing state. myPaused is what the caller wants and myStop is what is really
// happening: a sound silenced by the background, or still loading after play(), has myPaused false
// and myStop true, which is how tick() knows to start it.
struct SoundPlayer::Entry {
    std::unique_ptr<Sound> sound;
    std::shared_ptr<SoundChannel> channel;
    // The faded volume of the moment; it moves between 0 and myMaxVolume.
    double volume = 0;
    quint32 myID = 0;
    double myMaxVolume = 0;
    bool myLoop = false;
    bool myPaused = true;
    bool silentOnBack = true;
    bool myStop = true;
    double myPosition = 0;
    // A share of the length from 0 to 1, unlike myPosition and myLength, which are in
    // milliseconds; 0 means no early end.
    double endPosition = 0;
    double myLength = 0;
    bool loaded = false;
    double myCallerID = 0;
    QString url;
};

namespace {

struct PlayerState {
    QPointer<platform::display::Stage> stage;
    bool setUp = false;
    bool isActive = true;
    bool silenceOnBackground = false;
    bool muted = false;
    // Kept apart from exitOnBack so that preventExitHandler() also counts when it is called before
    // setUp().
    bool exitPrevented = false;
    bool exitOnBack = false;
    QPointer<platform::runtime::Clock> clock;
    platform::runtime::Clock::TimerId timer = 0;
    QPointer<platform::runtime::Application> application;
    Callback onActivate, onDeactivate, onKey;
};

PlayerState& state()
{
    static PlayerState s;
    return s;
}

std::vector<std::unique_ptr<SoundPlayer::Entry>>& entries()
{
    static std::vector<std::unique_ptr<SoundPlayer::Entry>> list;
    return list;
}

// A volume stepped by volSpeed lands on its goal, not a rounding error away.
double stepTowards(double volume, double goal, double step)
{
    // Ten steps of 0.1 from 0 add up to 0.9999999999999999; the 1e-9 test turns that into 1. On
    // the way down it gives an exact 0, which tickEntry() needs to see that a fade is over.
    const double next = volume < goal ? std::min(goal, volume + step) : std::max(goal, volume - step);
    return std::abs(next - goal) < 1e-9 ? goal : next;
}

} // namespace

platform::events::EventDispatcher& SoundPlayer::eventsDispatch()
{
    static platform::events::EventDispatcher dispatcher;
    return dispatcher;
}

bool SoundPlayer::isSetUp() { return state().setUp; }

void SoundPlayer::setUp(platform::display::Stage& stage, bool dicativeAllOnBackGround, bool handleBackBTNOnAndroid)
{
    auto& s = state();
    if (s.setUp)
        return;
    TamriskLogger::log("setUp !");
    s.setUp = true;
    s.stage = &stage;
    s.silenceOnBackground = dicativeAllOnBackGround;
    s.isActive = true;
    // Must be decided before listenToApplication(), which adds the key listener only when this is
    // true.
    s.exitOnBack = handleBackBTNOnAndroid && !s.exitPrevented;
    listenToApplication();
    entries().clear();
    s.clock = &Runtime::current()->clock();
    s.timer = s.clock->schedule(timerPeriodMs, 0, [] { tick(); });
}

void SoundPlayer::listenToApplication()
{
    auto& s = state();
    // The old callbacks come off before the fields are overwritten, since these fields are what
    // identifies them.
    if (s.application) {
        s.application->removeEventListener(Event::ACTIVATE, s.onActivate);
        s.application->removeEventListener(Event::DEACTIVATE, s.onDeactivate);
        s.application->removeEventListener(KeyboardEvent::KEY_DOWN, s.onKey);
    }
    s.application = &Runtime::current()->application();
    s.onActivate = Callback([] { activated(); });
    s.onDeactivate = Callback([] { deactivated(); });
    s.onKey = Callback([](Event* event) { backKey(event); });
    s.application->addEventListener(Event::ACTIVATE, s.onActivate);
    s.application->addEventListener(Event::DEACTIVATE, s.onDeactivate);
    if (s.exitOnBack)
        s.application->addEventListener(KeyboardEvent::KEY_DOWN, s.onKey);
}

void SoundPlayer::preventExitHandler()
{
    auto& s = state();
    s.exitPrevented = true;
    s.exitOnBack = false;
    if (s.application)
        s.application->removeEventListener(KeyboardEvent::KEY_DOWN, s.onKey);
}

void SoundPlayer::backKey(Event* event)
{
    const auto* key = dynamic_cast<KeyboardEvent*>(event);
    if (key != nullptr && key->keyCode() == platform::events::Keyboard::BACK && state().application)
        state().application->exit();
}

void SoundPlayer::activated()
{
    auto& s = state();
    s.isActive = true;
    // After deactiveAll() the output stays silent on return, until activateAll() is called.
    if (s.silenceOnBackground && !s.muted)
        SoundOutput::setVolume(1);
}

void SoundPlayer::deactivated()
{
    auto& s = state();
    // Without this option isActive stays true, so the silentOnBack setting of the sounds has no
    // effect.
    if (!s.silenceOnBackground)
        return;
    s.isActive = false;
    SoundOutput::setVolume(0);
}

void SoundPlayer::deactiveAll()
{
    // Sounds keep running and sending events; just the common output goes to 0.
    state().muted = true;
    SoundOutput::setVolume(0);
}

void SoundPlayer::stopAll()
{
    // Pausing sends events whose listeners may add or remove sounds.
    std::vector<quint32> ids;
    for (const auto& entry : entries())
        ids.push_back(entry->myID);
    // pause() looks the id up again, so a sound removed meanwhile by a listener is skipped.
    for (quint32 id : ids)
        pause(id, true);
}

void SoundPlayer::activateAll()
{
    state().muted = false;
    SoundOutput::setVolume(1);
}

SoundPlayer::Entry* SoundPlayer::find(quint32 id)
{
    for (auto& entry : entries())
        if (entry->myID == id)
            return entry.get();
    return nullptr;
}

void SoundPlayer::addSound(const QString& TargetURL, quint32 ID, bool Loop, double maxVolume, double callerID,
                           bool silentONBackGorund, double initSoundPosition)
{
    if (!state().setUp) {
        TamriskLogger::log("soundPlayer Class , addSound : ", "SetUp this Class First");
        return;
    }
    // Ids stay unique because an older sound with this id is removed first, which sends PAUSED for
    // it.
    removeSound(ID);
    auto entry = std::make_unique<Entry>();
    entry->url = URLCorrector::correct(TargetURL);
    entry->myID = ID;
    entry->myLoop = Loop;
    entry->volume = entry->myMaxVolume = maxVolume;
    entry->myCallerID = callerID;
    entry->silentOnBack = silentONBackGorund;
    entry->myPosition = initSoundPosition;
    entry->sound = SoundOutput::createSound();
    Sound* sound = entry->sound.get();
    // The raw pointer serves as an identity to compare in loaded(), not as a way to own the sound.
    sound->onComplete = [ID, sound] { loaded(ID, sound); };
    sound->onError = [](const QString& error) { TamriskLogger::log("Sound error : ", error); };
    // The entry joins the list before load() so that a completion arriving during that call can
    // find it.
    entries().push_back(std::move(entry));
    sound->load(entries().back()->url);
}

void SoundPlayer::loaded(quint32 id, Sound* sound)
{
    Entry* entry = find(id);
    // The id may belong to a newer sound by now; the pointer tells a late completion of the old
    // one apart.
    if (entry == nullptr || entry->sound.get() != sound)
        return;
    entry->loaded = true;
    entry->myLength = sound->length();
    // play() was called during loading, so the sound starts now, and PLAYED goes out before
    // LOADED.
    if (!entry->myPaused)
        start(*entry);
    send(SoundPlayerEvent::LOADED, *entry);
}

void SoundPlayer::removeSound(quint32 id)
{
    Entry* entry = find(id);
    if (entry == nullptr)
        return;
    pause(id, true);
    // The callbacks come off first, so whatever closing reports no longer reaches loaded() or the
    // log.
    entry->sound->onComplete = nullptr;
    entry->sound->onError = nullptr;
    entry->sound->close();
    std::erase_if(entries(), [entry](const auto& e) { return e.get() == entry; });
}

// A sound still loading waits: the end of its loading starts it.
void SoundPlayer::start(Entry& entry, double beginVolume)
{
    // A running sound is left alone, which lets tickEntry() call this on each tick.
    if (!entry.myStop || !entry.loaded)
        return;
    entry.myPaused = false;
    entry.myStop = false;
    entry.volume = std::min(entry.myMaxVolume, beginVolume);
    entry.channel = entry.sound->play(entry.myPosition, entry.volume);
    if (entry.channel) {
        const quint32 id = entry.myID;
        const SoundChannel* channel = entry.channel.get();
        // A shared pointer captured here would make the channel own itself and keep it alive, so
        // the plain address is used for comparison.
        entry.channel->onComplete = [id, channel] { channelEnded(id, channel); };
    }
    send(SoundPlayerEvent::PLAYED, entry);
}

void SoundPlayer::stop(Entry& entry, bool byBackground, bool keepChannel)
{
    if (entry.myStop)
        return;
    // A stop by the background leaves myPaused as it was, so the sound resumes when the
    // application is active again.
    if (!byBackground)
        entry.myPaused = true;
    entry.myStop = true;
    if (entry.channel) {
        // The position is read before the channel stops, because the next start continues from it.
        entry.myPosition = entry.channel->position();
        if (!keepChannel)
            entry.channel->stop();
    }
    send(SoundPlayerEvent::STOPED, entry);
}

void SoundPlayer::channelEnded(quint32 id, const SoundChannel* channel)
{
    Entry* entry = find(id);
    // A channel that a later start has replaced may still end; it must not stop the new one.
    if (entry == nullptr || entry->channel.get() != channel)
        return;
    // The flags are set to stopped before the loop restarts, since start() ignores an entry that
    // is still running. The old pause flag is kept to prevent a paused sound from looping.
    const bool wasPaused = entry->myPaused;
    entry->myPaused = true;
    entry->myStop = true;
    if (entry->myLoop && !wasPaused) {
        entry->myPosition = 0;
        start(*entry, entry->volume);
    } else {
        // Leaves getPlayedPrecent() at 1 for a sound that ran to its end.
        entry->myPosition = entry->myLength;
        send(SoundPlayerEvent::STOPED, *entry);
    }
}

void SoundPlayer::play(quint32 id, bool withOutFadeIn, bool resetPosition, double newPosition,
                       bool doNotStopLastPlayedSound, double endAtPosition)
{
    Entry* entry = find(id);
    if (entry == nullptr)
        return;
    if (resetPosition) {
        stop(*entry, false, doNotStopLastPlayedSound);
        // newPosition is a share: 0.25 of a 60000 ms sound gives 15000. Before loading the length
        // is 0, so the position becomes 0.
        entry->myPosition = std::clamp(newPosition * entry->myLength, 0.0, entry->myLength);
    }
    // Has to follow the stop above, which sets the flag to true. With a fade-in nothing more is
    // done here, and the next tick starts the sound.
    entry->myPaused = false;
    entry->endPosition = endAtPosition;
    if (withOutFadeIn)
        start(*entry, entry->myMaxVolume);
    send(SoundPlayerEvent::PLAYED, *entry);
}

void SoundPlayer::pause(quint32 id, bool withOutFadeOut)
{
    Entry* entry = find(id);
    if (entry == nullptr)
        return;
    entry->myPaused = true;
    // Without this stop the ticks fade the sound out, so PAUSED goes out before STOPED.
    if (withOutFadeOut)
        stop(*entry);
    send(SoundPlayerEvent::PAUSED, *entry);
}

void SoundPlayer::volumeContril(quint32 id, double volume)
{
    // Moves just the goal; a playing sound gets there in steps of volSpeed. A value of 1.5 becomes
    // 1.
    if (Entry* entry = find(id))
        entry->myMaxVolume = std::clamp(volume, 0.0, 1.0);
}

void SoundPlayer::tick()
{
    // A listener may add or remove sounds: walk the ids as they were.
    std::vector<quint32> ids;
    for (const auto& entry : entries())
        ids.push_back(entry->myID);
    for (const quint32 id : ids)
        if (Entry* entry = find(id))
            tickEntry(*entry);
}

// Moves one sound a step towards what is wanted. With volSpeed 0.1, a paused sound at volume 1
// reaches 0 after ten ticks and is stopped on the eleventh, so its position keeps advancing during
// the fade.
void SoundPlayer::tickEntry(Entry& entry)
{
    const bool inBackground = !state().isActive;
    if (entry.myPaused || (inBackground && entry.silentOnBack)) {
        if (entry.volume > 0) {
            entry.volume = stepTowards(entry.volume, 0, volSpeed);
            if (entry.channel)
                entry.channel->setVolume(entry.volume);
        } else {
            stop(entry, inBackground);
        }
        return;
    }
    start(entry);
    // Still stopped here means still loading, so there is nothing to fade yet.
    if (entry.myStop)
        return;
    entry.volume = stepTowards(entry.volume, entry.myMaxVolume, volSpeed);
    if (entry.channel)
        entry.channel->setVolume(entry.volume);
    // Checked once per tick, so the sound ends at the first tick at or past the mark, without a
    // fade. Listeners of the pause may remove it, hence the copied id and the second lookup.
    if (entry.endPosition != 0 && getPlayedPrecent(entry.myID) >= entry.endPosition) {
        const quint32 id = entry.myID;
        pause(id, true);
        if (Entry* still = find(id))
            send(SoundPlayerEvent::WORD_COMPLETED, *still);
    }
}

void SoundPlayer::send(const QString& type, const Entry& entry)
{
    // Copied first, because a stage listener may remove the sound and leave the entry reference
    // dangling before the second dispatch.
    const quint32 id = entry.myID;
    const double caller = entry.myCallerID;
    if (state().stage) {
        SoundPlayerEvent onStage(type, id, caller);
        state().stage->dispatchEvent(onStage);
    }
    SoundPlayerEvent event(type, id, caller);
    eventsDispatch().dispatchEvent(event);
}

double SoundPlayer::getVolume(quint32 id)
{
    const Entry* entry = find(id);
    // The goal of the fade, not the volume of the moment, which currentVolume() gives; -1 marks an
    // unknown id.
    return entry ? entry->myMaxVolume : -1;
}

double SoundPlayer::currentVolume(quint32 id)
{
    const Entry* entry = find(id);
    return entry ? entry->volume : -1;
}

bool SoundPlayer::getStatuse_pause(quint32 id)
{
    const Entry* entry = find(id);
    // Tells what the caller asked for: a sound stopped by the background still counts as not
    // paused.
    return entry ? entry->myPaused : true;
}

double SoundPlayer::getPlayedPrecent(quint32 id)
{
    const Entry* entry = find(id);
    if (entry == nullptr || entry->myLength == 0)
        return 0;
    // A stopped sound answers from its remembered position: 15000 of 60000 ms gives 0.25.
    if (entry->myStop)
        return entry->myPosition / entry->myLength;
    if (!entry->channel)
        return 0;
    return entry->channel->position() / entry->myLength;
}

double SoundPlayer::getMusicTime(quint32 id)
{
    const Entry* entry = find(id);
    return entry ? entry->myLength : 0;
}

double SoundPlayer::getLoadedSoundPrecent(quint32 id)
{
    const Entry* entry = find(id);
    if (entry == nullptr || entry->sound->bytesTotal() == 0)
        return 0;
    return double(entry->sound->bytesLoaded()) / double(entry->sound->bytesTotal());
}

QString SoundPlayer::getMusicTarget(quint32 id)
{
    const Entry* entry = find(id);
    return entry ? entry->url : QString("");
}

std::shared_ptr<SoundChannel> SoundPlayer::getSoundChannle(quint32 id)
{
    const Entry* entry = find(id);
    // The caller shares ownership, but a later start gives the entry a new channel and leaves the
    // caller with the old one.
    return entry ? entry->channel : nullptr;
}

double SoundPlayer::lastCallerIdForThisSoundId(quint32 id)
{
    const Entry* entry = find(id);
    return entry ? entry->myCallerID : -1;
}

void SoundPlayer::getExtractedData(quint32 id, QBuffer& buffer)
{
    Entry* entry = find(id);
    if (entry == nullptr)
        return;
    // The length is in milliseconds, so 2000 gives twice sampleRate; a fraction of a sample is cut
    // off.
    const auto samples = qint64(entry->myLength / 1000 * Sound::sampleRate);
    if (!buffer.isOpen())
        buffer.open(QIODevice::ReadWrite);
    buffer.write(entry->sound->extract(samples));
    // Rewound so that the caller reads from the beginning.
    buffer.seek(0);
}

void SoundPlayer::jump(quint32 id, double step)
{
    Entry* entry = find(id);
    if (entry == nullptr)
        return;
    // From the middle of a 60000 ms sound, a step of 5000 gives 35000, passed to play() as a share
    // of about 0.583. Steps past either end stop at 0 or at the length. A paused sound plays after
    // the jump.
    const double length = std::floor(entry->myLength);
    const double now = std::floor(length * getPlayedPrecent(id));
    const double target = std::clamp(now + step, 0.0, length);
    pause(id, true);
    play(id, true, true, length > 0 ? target / length : 0);
}

void SoundPlayer::stepForward(quint32 id, double howMuchMiliseconds) { jump(id, howMuchMiliseconds); }

void SoundPlayer::stepBackward(quint32 id, double howMuchMiliseconds) { jump(id, -howMuchMiliseconds); }

void SoundPlayer::forgetRun()
{
    auto& s = state();
    // Works on the sounds directly and not through pause(), so no events go out.
    for (auto& entry : entries()) {
        entry->sound->onComplete = nullptr;
        entry->sound->onError = nullptr;
        if (entry->channel)
            entry->channel->stop();
    }
    entries().clear();
    // The timer must be cancelled while the state still holds its clock and id, which the reset
    // below clears.
    if (s.clock)
        s.clock->cancel(s.timer);
    if (s.application) {
        s.application->removeEventListener(Event::ACTIVATE, s.onActivate);
        s.application->removeEventListener(Event::DEACTIVATE, s.onDeactivate);
        s.application->removeEventListener(KeyboardEvent::KEY_DOWN, s.onKey);
    }
    s = PlayerState();
    SoundOutput::setVolume(1);
    // volSpeed lies outside PlayerState, so the reset above does not reach it.
    volSpeed = 0.1;
}

} // namespace soundPlayer
