/*
 * Holds the process-wide sound state: the factory, the global volume, which starts at 1, and the
 * listeners keyed by owner. createSound() asks an installed factory first and otherwise makes a
 * QtSound. setVolume() stores the clamped value before it calls the listeners, so they read the
 * new one through volume().
 */
#include "platform/audio/QtSound.h"
#include "platform/audio/Sound.h"

#include <algorithm>
#include <vector>

namespace platform::audio {

namespace {
struct OutputState {
    SoundOutput::Factory factory;
    double volume = 1;
    std::vector<std::pair<const void*, std::function<void()>>> listeners;
};
OutputState& state()
{
    static OutputState s;
    return s;
}
} // namespace

std::unique_ptr<Sound> SoundOutput::createSound()
{
    if (state().factory)
        return state().factory();
    return std::make_unique<QtSound>();
}

double SoundOutput::volume() { return state().volume; }

void SoundOutput::setVolume(double volume)
{
    state().volume = std::clamp(volume, 0.0, 1.0);
    // Loops over a copy, because a listener that adds or removes entries would change the vector
    // underneath.
    const auto listeners = state().listeners;
    for (const auto& [owner, listener] : listeners)
        listener();
}

void SoundOutput::onVolumeChanged(std::function<void()> listener, const void* owner)
{
    state().listeners.emplace_back(owner, std::move(listener));
}

void SoundOutput::removeVolumeListener(const void* owner)
{
    std::erase_if(state().listeners, [owner](const auto& entry) { return entry.first == owner; });
}

void SoundOutput::install(Factory factory) { state().factory = std::move(factory); }

} // namespace platform::audio
