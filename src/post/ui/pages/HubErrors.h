#pragma once

#include "platform/display/DisplayObject.h"

namespace post::ui::pages {

// Shows each ERROR of the application hub with Hints.show while the page is
// on the display; the listener goes with the page.
void showHubErrors(platform::display::DisplayObject& page);

} // namespace post::ui::pages
