#include "post/ui/pages/Footer.h"

#include "Obj.h"
#include "appManager/App.h"
#include "appManager/AppEventContent.h"
#include "contents/LinkData.h"
#include "contents/PageData.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Timer.h"
#include "post/ui/pages/TabItem.h"
#include "tabMenu/TabMenuEvent.h"
#include "tabMenu/TabMenuManager.h"

namespace post::ui::pages {

using contents::displayPages::DynamicLinks;
using platform::display::DisplayObject;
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
    addEventListener(platform::events::Event::ADDED_TO_STAGE, Callback([this] { followPages(true); }));
    addEventListener(platform::events::Event::REMOVED_FROM_STAGE, Callback([this] { followPages(false); }));
}

// A page is set up before the page container puts it in its place.
void Footer::endAtTheTop(DynamicLinks& list, double height)
{
    list.setHeight(height);
    endAtTheTop(list, height, [&list](double shorter) {
        list.setHeight(shorter);
        // A list that shows its rows already (a menu of the page's own links)
        // has its scroller over the longer area: it is set up again with the
        // same rows.
        if (const contents::PageData* shown = list.pageData(); shown != nullptr && !shown->links1.isEmpty()) {
            const contents::PageData again = *shown;
            list.setUp(again);
        }
    });
}

void Footer::endAtTheTop(DisplayObject& part, double height)
{
    part.setHeight(height);
    endAtTheTop(part, height, [&part](double shorter) { part.setHeight(shorter); });
}

void Footer::endAtTheTop(DisplayObject& part, double height, std::function<void(double)> resize)
{
    QPointer<DisplayObject> shown(&part);
    platform::runtime::callNextTurn(Callback([shown, height, resize = std::move(resize)] {
        if (shown != nullptr)
            endAbove(*shown, height, resize);
    }));
}

void Footer::endAbove(const DisplayObject& part, double height, const std::function<void(double)>& resize)
{
    const auto* footer = Obj::findThisClass<Footer>(part.stage(), true);
    if (footer == nullptr || part.parent() == nullptr)
        return;
    const double top = part.parent()->globalToLocal(footer->localToGlobal(QPointF(0, 0))).y();
    if (top > part.y() && top < part.y() + height)
        resize(top - part.y());
}

Footer::~Footer()
{
    if (tabs != nullptr)
        tabs->removeEventListener(TabMenuEvent::SELECT, Callback::bind(this, &Footer::selected));
    followPages(false);
}

// Every page change bubbles up to the stage after the shell has taken it (or
// held it back, or found it the page already shown).
void Footer::followPages(bool on)
{
    if (pages != nullptr)
        pages->removeEventListener(appManager::AppEvent::PAGE_CHANGES, Callback::bind(this, &Footer::pageShown));
    pages = on ? stage() : nullptr;
    if (pages != nullptr)
        pages->addEventListener(appManager::AppEvent::PAGE_CHANGES, Callback::bind(this, &Footer::pageShown));
}

// A lit tab takes no tap: left lit on another page (after the back key, a
// sign-out or the side menu), it would open nothing. The selection is sent
// as the page manager's, which the footer turns into no page change.
void Footer::pageShown()
{
    const auto& shown = appManager::App::currentAppEvent;
    const QString page = shown != nullptr ? shown->myID : QString();
    QString tab;
    QString lit;
    for (const DisplayObject* part : Obj::findAllClass(&TabItem::staticMetaObject, this)) {
        const auto* item = static_cast<const TabItem*>(part);
        if (item->tabName() == page)
            tab = page;
        if (item->isSelected())
            lit = item->tabName();
    }
    if (tab == lit)
        return;
    TabMenuManager::setCurrentTabe(TabItem::GROUPNAME, tab, true);
    TabMenuEvent follow(TabMenuEvent::SELECT, TabItem::GROUPNAME, tab, ignoredSender);
    TabMenuManager::event().dispatchEvent(follow);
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
