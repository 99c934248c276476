#include "post/ui/pages/SetLocatoinByGPS.h"

#include "post/core/EventManager.h"
#include "post/core/Manager.h"
#include "post/ui/pages/HubListeners.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"

namespace post::ui::pages {

using post::core::EventManager;
using post::core::Manager;

PLATFORM_REGISTER_CLASS(post::ui::pages::SetLocatoinByGPS)

SetLocatoinByGPS::SetLocatoinByGPS()
{
    setVisible(false);
    listenOnHub(*this, {{EventManager::SHOW_GPS_ICON, platform::events::Callback::bind(this, &SetLocatoinByGPS::show)},
                        {EventManager::HIDE_GPS_ICON, platform::events::Callback::bind(this, &SetLocatoinByGPS::hide)}});
    addEventListener(platform::events::MouseEvent::CLICK, [] {
        if (Manager::eventDispacher != nullptr)
            Manager::eventDispacher->dispatchEvent(EventManager(EventManager::SET_LOCATION_BY_GPS));
    });
}

void SetLocatoinByGPS::show()
{
    setVisible(true);
}

void SetLocatoinByGPS::hide()
{
    setVisible(false);
}

} // namespace post::ui::pages
