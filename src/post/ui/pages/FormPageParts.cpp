/*
 * Dims and locks a form's send button, and turns hub errors into user messages.
 */
#include "post/ui/pages/FormPageParts.h"

#include "post/core/EventManager.h"
#include "post/ui/pages/Hints.h"

namespace post::ui::pages {

namespace {
constexpr double waitingAlpha = 0.3;
}

void enableSendButton(platform::display::Clip& button, bool on)
{
    button.setTouchEnabled(on);
    button.setAlpha(on ? 1 : waitingAlpha);
}

void showHubError(platform::events::Event* event)
{
    // The cast yields null for a null event or another type, and nothing is shown.
    if (const auto* error = dynamic_cast<const post::core::EventManager*>(event))
        Hints::show(error->errorMessage());
}

} // namespace post::ui::pages
