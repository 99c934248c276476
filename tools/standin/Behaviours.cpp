/*
 * Keeps one behaviour per path key and hands it out request by request, with the mutex held across
 * lookup and countdown so that two threads cannot both use up the last turn.
 */
#include "Behaviours.h"

std::optional<Behaviour::Mode> Behaviour::modeNamed(const std::string& name)
{
    static const std::map<std::string, Mode> modes = {{"normal", Mode::Normal}, {"garbled", Mode::Garbled},
                                                     {"truncated", Mode::Truncated}, {"drop", Mode::Drop},
                                                     {"hang", Mode::Hang}};
    const auto it = modes.find(name);
    if (it == modes.end())
        return std::nullopt;
    return it->second;
}

void Behaviours::set(const std::string& pathKey, const Behaviour& behaviour)
{
    std::lock_guard lock(mutex_);
    byPath_[pathKey] = behaviour;
}

std::optional<Behaviour> Behaviours::take(const std::string& pathKey)
{
    std::lock_guard lock(mutex_);
    for (const std::string& key : {pathKey, std::string("*")}) {
        const auto it = byPath_.find(key);
        if (it == byPath_.end())
            continue;
        Behaviour b = it->second;
        // With times at 2, the first take leaves 1 and the second erases the entry. Zero and
        // negative values are not counted down and stay until replaced or cleared.
        if (it->second.times > 0 && --it->second.times == 0)
            byPath_.erase(it);
        return b;
    }
    return std::nullopt;
}

void Behaviours::clear()
{
    std::lock_guard lock(mutex_);
    byPath_.clear();
}
