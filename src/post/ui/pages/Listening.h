#pragma once

#include "platform/events/Callback.h"
#include "platform/events/EventDispatcher.h"

#include <QString>

#include <utility>
#include <vector>

namespace post::ui::pages {

using Listeners = std::vector<std::pair<QString, platform::events::Callback>>;

// Starts or stops hearing the events of a dispatcher, for widgets that stop
// listening while they are off the display and start again when put back.
inline void follow(platform::events::EventDispatcher& dispatcher, const Listeners& listeners, bool listening)
{
    for (const auto& [type, listener] : listeners) {
        if (listening)
            dispatcher.addEventListener(type, listener);
        else
            dispatcher.removeEventListener(type, listener);
    }
}

} // namespace post::ui::pages
