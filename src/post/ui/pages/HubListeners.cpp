/*
 * Gives a widget's listeners to the current hub at the call and again on ADDED_TO_STAGE, skipping
 * a hub already served.
 */
#include "post/ui/pages/HubListeners.h"

#include "post/core/Manager.h"
#include "platform/events/Event.h"

#include <QPointer>

#include <memory>

namespace post::ui::pages {

using post::core::Manager;

void listenOnHub(platform::display::DisplayObject& widget,
                 std::vector<std::pair<QString, platform::events::Callback>> listeners)
{
    // Shared because attach is copied into the stage listener: both copies must see which hub was
    // served, or the listeners would be added twice.
    auto heard = std::make_shared<QPointer<Manager>>();
    auto attach = [heard, listeners = std::move(listeners)] {
        Manager* hub = Manager::eventDispacher.get();
        if (hub == nullptr || *heard == hub)
            return;
        *heard = hub;
        for (const auto& [type, listener] : listeners)
            hub->addEventListener(type, listener);
    };
    attach();
    widget.addEventListener(platform::events::Event::ADDED_TO_STAGE, attach);
}

} // namespace post::ui::pages
