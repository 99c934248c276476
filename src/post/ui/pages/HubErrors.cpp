/*
 * Puts a hint-showing listener on the hub for one page, registered once, at the moment of the
 * call.
 */
#include "post/ui/pages/HubErrors.h"

#include "Obj.h"
#include "post/core/EventManager.h"
#include "post/core/Manager.h"
#include "post/ui/pages/Hints.h"

namespace post::ui::pages {

void showHubErrors(platform::display::DisplayObject& page)
{
    // With no hub yet, nothing is registered and this call makes no later attempt.
    if (!core::Manager::eventDispacher)
        return;
    Obj::addEventListener(core::Manager::eventDispacher.get(), core::EventManager::ERROR,
                          platform::events::Callback([](core::EventManager* event) { Hints::show(event->errorMessage()); }),
                          false, false, &page);
}

} // namespace post::ui::pages
