#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/events/Callback.h"

#include <QString>

#include <utility>
#include <vector>

namespace post::ui::pages {

// Listens on the application hub for a widget of the main screen. The main
// screen is built before the hub, so the listeners are added when the widget
// first stands on the stage (at once when the hub exists already), and again
// only if the hub has been made anew since.
void listenOnHub(platform::display::DisplayObject& widget,
                 std::vector<std::pair<QString, platform::events::Callback>> listeners);

} // namespace post::ui::pages
