/*
 * Sets a button's opacity and touch state together, so that its look matches its response.
 */
#include "post/ui/pages/SendButton.h"

#include "platform/display/DisplayObject.h"

namespace post::ui::pages {

void allowSend(platform::display::InteractiveObject& button, bool allowed, double notAllowedAlpha)
{
    button.setAlpha(allowed ? 1 : notAllowedAlpha);
    button.setTouchEnabled(allowed);
}

} // namespace post::ui::pages
