/*
 * Gives pages empty hooks for their record and their menu, and manages the listeners that call
 * them.
 */
#include "appManager/PageContentBaseClass.h"

#include "appManager/MenuEvent.h"
#include "platform/runtime/ClassRegistry.h"

namespace appManager {

using platform::events::Callback;
using platform::events::Event;

PLATFORM_REGISTER_CLASS(appManager::PageContentBaseClass)

PageContentBaseClass::PageContentBaseClass()
{
    // Calls through a pointer to a virtual method reach the override, although the binding is made
    // in the base constructor.
    addEventListener(MenuEvent::MENU_READY, Callback::bind(this, &PageContentBaseClass::menuIsReady));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &PageContentBaseClass::UnLoad));
}

void PageContentBaseClass::setUp(const contents::PageData&) {}

void PageContentBaseClass::menuIsReady(MenuEvent*) {}

void PageContentBaseClass::UnLoad(Event*)
{
    // After this, a page put back on the display no longer hears of its menu, because only the
    // constructor adds the listeners.
    removeEventListener(MenuEvent::MENU_READY, Callback::bind(this, &PageContentBaseClass::menuIsReady));
    removeEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &PageContentBaseClass::UnLoad));
}

} // namespace appManager
