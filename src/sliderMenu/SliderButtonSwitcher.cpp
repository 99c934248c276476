/*
 * Ties a menu button to SliderManager: it shows and hides with the lock events of the shared
 * dispatcher, and a click toggles the menu. The dispatcher outlives the buttons, so the destructor
 * takes off the two listeners the constructor put there.
 */
#include "sliderMenu/SliderButtonSwitcher.h"

#include "TamriskLogger.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"
#include "sliderMenu/SliderManager.h"

namespace sliderMenu {

using platform::events::Callback;
using platform::events::Event;

PLATFORM_REGISTER_CLASS(sliderMenu::SliderButtonSwitcher)

SliderButtonSwitcher::SliderButtonSwitcher()
{
    auto& buttons = SliderManager::lockDispatcher();
    buttons.addEventListener(SliderManager::OPEN, Callback::bind(this, &SliderButtonSwitcher::imUnLock));
    buttons.addEventListener(SliderManager::CLOSE, Callback::bind(this, &SliderButtonSwitcher::imLock));
    setHandCursor(true);
    addEventListener(platform::events::MouseEvent::CLICK, Callback::bind(this, &SliderButtonSwitcher::clicked));
    // A button made while the menu is locked has missed the CLOSE event, so it reads the flag
    // itself.
    setVisible(!SliderManager::lock_flag);
}

SliderButtonSwitcher::~SliderButtonSwitcher()
{
    auto& buttons = SliderManager::lockDispatcher();
    buttons.removeEventListener(SliderManager::OPEN, Callback::bind(this, &SliderButtonSwitcher::imUnLock));
    buttons.removeEventListener(SliderManager::CLOSE, Callback::bind(this, &SliderButtonSwitcher::imLock));
}

void SliderButtonSwitcher::imUnLock()
{
    setVisible(true);
}

void SliderButtonSwitcher::imLock()
{
    setVisible(false);
}

void SliderButtonSwitcher::clicked()
{
    if (SliderManager::isOpen()) {
        TamriskLogger::log("Hide the menu");
        SliderManager::hide();
    } else {
        TamriskLogger::log("Show the menu");
        // openMenu() lifts the lock itself, so without this test a click would open a locked menu.
        if (!SliderManager::lock_flag)
            SliderManager::openMenu();
    }
}

} // namespace sliderMenu
