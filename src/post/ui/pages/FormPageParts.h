#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Event.h"

namespace post::ui::pages {

// What the account pages' forms share.

// A send button that waits for an answer takes no touches and shows at 0.3.
void enableSendButton(platform::display::Clip& button, bool on);
// The hub's ERROR, for the user: its message in the stock message dialog.
void showHubError(platform::events::Event* event);

} // namespace post::ui::pages
