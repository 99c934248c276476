#include "post/ui/pages/Footer.h"

#include "appManager/AppEventContent.h"
#include "contents/LinkData.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Timer.h"
#include "post/ui/pages/TabItem.h"
#include "tabMenu/TabMenuEvent.h"
#include "tabMenu/TabMenuManager.h"

namespace post::ui::pages {

using platform::events::Callback;
using tabMenu::TabMenuEvent;
using tabMenu::TabMenuManager;

PLATFORM_REGISTER_CLASS(post::ui::pages::Footer)

Footer::Footer()
{
    listen();
    // The footer is built with the screen, before the tab menus are set up
    // anew at start: it listens again on the next turn, before its tabs speak.
    platform::runtime::callNextTurn(Callback::bind(this, &Footer::listen));
}

Footer::~Footer()
{
    if (tabs != nullptr)
        tabs->removeEventListener(TabMenuEvent::SELECT, Callback::bind(this, &Footer::selected));
}

void Footer::listen()
{
    if (tabs == &TabMenuManager::event())
        return;
    if (tabs != nullptr)
        tabs->removeEventListener(TabMenuEvent::SELECT, Callback::bind(this, &Footer::selected));
    tabs = &TabMenuManager::event();
    tabs->addEventListener(TabMenuEvent::SELECT, Callback::bind(this, &Footer::selected));
}

void Footer::selected(TabMenuEvent* event)
{
    if (event == nullptr || event->group() != TabItem::GROUPNAME || event->senderEvent() == ignoredSender)
        return;
    contents::LinkData link;
    link.id = event->name();
    link.level = link.id == QStringLiteral("home") ? 0 : -1;
    appManager::AppEventContent change(link);
    dispatchEvent(change);
}

} // namespace post::ui::pages
