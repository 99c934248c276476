#pragma once

namespace platform::display {
class InteractiveObject;
}

namespace post::ui::pages {

// A form's send button, allowed or not: at full opacity taking taps, or at
// the form's own lower opacity taking none.
void allowSend(platform::display::InteractiveObject& button, bool allowed, double notAllowedAlpha = 0.5);

} // namespace post::ui::pages
