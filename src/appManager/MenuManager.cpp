/*
 * Moves the menu area's timeline out and in, and has the menu rebuilt only when the menu type
 * changes. setUp stores the target and calls step, which also runs on every ENTER_FRAME. While the
 * types differ step plays out; buildTarget then makes the target current, so the types agree and
 * later steps play in if there is a menu.
 */
#include "appManager/MenuManager.h"

#include "Obj.h"
#include "appManager/AppEventContent.h"
#include "appManager/MenuContainer.h"
#include "appManager/MenuEvent.h"
#include "platform/runtime/ClassRegistry.h"

namespace appManager {

using platform::events::Callback;
using platform::events::Event;

PLATFORM_REGISTER_CLASS(appManager::MenuManager)

MenuManager::MenuManager()
    : toEvent(std::make_shared<AppEventContent>()), myCurrentEvent(std::make_shared<AppEventContent>())
{
    menuContainer_ = Obj::findThisClass<MenuContainer>(this, true);
    if (menuContainer_ == nullptr)
        throw QString("The menu manager needs a MenuContainer clip inside it");
    stop();
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &MenuManager::step));
}

void MenuManager::setUp(const AppEvent* newEvent)
{
    toEvent = newEvent != nullptr ? newEvent->copy() : std::make_shared<AppEventContent>();
    step();
}

QString MenuManager::menuTypeOf(const AppEvent& event)
{
    const auto* change = dynamic_cast<const AppEventContent*>(&event);
    return change != nullptr ? change->pageData.menuType : QString("");
}

void MenuManager::step()
{
    if (menuTypeOf(*toEvent) != menuTypeOf(*myCurrentEvent))
        playOut();
    else if (menuContainer_->thisPageHasMenu)
        menuContainer_->stepIn(*this, animateInternalPages);
}

void MenuManager::playOut()
{
    // Goes out on every step of the way out, so listeners can hear it several times for one menu.
    MenuEvent deleted(MenuEvent::MENU_DELETED, nullptr, true);
    dispatchEvent(deleted);
    if (menuContainer_->stepOut(*this, animateInternalPages))
        buildTarget();
}

void MenuManager::buildTarget()
{
    gotoAndStop(1);
    menuContainer_->setUp();
    toEvent->reload = false;
    if (toEvent->myType == AppEvent::home) {
        myCurrentEvent = toEvent;
        return;
    }
    // A refresh stands for the change already current. Pointing the target back at it makes both
    // types equal, which ends the play-out.
    if (AppEvent::isRefereshEvent(toEvent.get()))
        toEvent = myCurrentEvent;
    else
        myCurrentEvent = toEvent;
    menuContainer_->setUp(myCurrentEvent.get());
}

} // namespace appManager
