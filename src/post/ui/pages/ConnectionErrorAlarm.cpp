#include "post/ui/pages/ConnectionErrorAlarm.h"

#include "post/core/EventManager.h"
#include "post/ui/pages/HubListeners.h"
#include "platform/runtime/ClassRegistry.h"

namespace post::ui::pages {

using post::core::EventManager;

PLATFORM_REGISTER_CLASS(post::ui::pages::ConnectionErrorAlarm)

ConnectionErrorAlarm::ConnectionErrorAlarm()
{
    setVisible(false);
    // Errors of a reply that did arrive say nothing about the connection, so
    // only these two events move the banner.
    listenOnHub(*this, {{EventManager::CONNECTION_ERROR, platform::events::Callback::bind(this, &ConnectionErrorAlarm::show)},
                        {EventManager::SERVER_RESULT, platform::events::Callback::bind(this, &ConnectionErrorAlarm::hide)}});
}

void ConnectionErrorAlarm::show()
{
    setVisible(true);
}

void ConnectionErrorAlarm::hide()
{
    setVisible(false);
}

} // namespace post::ui::pages
