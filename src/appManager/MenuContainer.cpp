/*
 * Swaps the clip in the menu area. The old clip is dropped and announced as gone, then the class
 * named by the record's menu type is created, handed the record and announced as ready.
 */
#include "appManager/MenuContainer.h"

#include "TamriskLogger.h"
#include "appManager/AppEventContent.h"
#include "appManager/DisplayPageInterface.h"
#include "appManager/MenuEvent.h"
#include "platform/runtime/ClassRegistry.h"

namespace appManager {

PLATFORM_REGISTER_CLASS(appManager::MenuContainer)

void MenuContainer::setUp(const AppEvent* event)
{
    if (drop()) {
        thisPageHasMenu = false;
        MenuEvent deleted(MenuEvent::MENU_DELETED, nullptr, true);
        dispatchEvent(deleted);
    }
    if (event == nullptr)
        return;
    const auto* change = dynamic_cast<const AppEventContent*>(event);
    // An event that is not an AppEventContent has no record, so its menu type is empty.
    const QString menuType = change != nullptr ? change->pageData.menuType : QString("");
    thisPageHasMenu = create(menuType, false);
    TamriskLogger::log("Menu type : ", menuType, " >>>>> ", thisPageHasMenu ? menuType : QString("null"));
    if (!thisPageHasMenu)
        return;
    // An error of the menu's own set-up is left to the root's handler of uncaught errors.
    if (auto* menu = dynamic_cast<DisplayPageInterface*>(currentMenu()); menu != nullptr && change != nullptr)
        menu->setUp(change->pageData);
    // Sent after the menu's own setUp has returned, so listeners meet a menu that already has its
    // record.
    MenuEvent ready(MenuEvent::MENU_READY, currentMenu(), true);
    dispatchEvent(ready);
}

} // namespace appManager
