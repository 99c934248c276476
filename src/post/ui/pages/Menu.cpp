/*
 * Opens and closes the header menu and turns its entries into page changes or a sign-out question.
 * Every change of state goes through setOpen, which keeps the flag, the frame and the entries'
 * visibility in step. While the menu is on a stage it also listens for presses there, to close
 * itself.
 */
#include "post/ui/pages/Menu.h"

#include "Obj.h"
#include "appManager/AppEventContent.h"
#include "contents/Contents.h"
#include "contents/LinkData.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/core/Manager.h"
#include "post/core/UserManager.h"
#include "post/ui/pages/Hints.h"

namespace post::ui::pages {

using platform::display::Clip;
using platform::events::Callback;
using platform::events::Event;
using platform::events::MouseEvent;
using platform::screens::part;

PLATFORM_REGISTER_CLASS(post::ui::pages::Menu)

Menu::Menu()
    : btn_mc(&part<Clip>(*this, "btn_mc")),
      home_mc(&part<Clip>(*this, "home_mc")),
      userprofileUi_mc(&part<Clip>(*this, "userprofileUi_mc")),
      exit_mc(&part<Clip>(*this, "exit_mc"))
{
    // A press on a part's drawing is a press on the part itself.
    for (Clip* item : {btn_mc.data(), home_mc.data(), userprofileUi_mc.data(), exit_mc.data()})
        item->setTouchChildren(false);
    Obj::setButton(btn_mc, Callback::bind(this, &Menu::toggle));
    Obj::setButton(home_mc, Callback([this] { goTo(QStringLiteral("home")); }));
    Obj::setButton(userprofileUi_mc, Callback([this] { goTo(QStringLiteral("userprofileUi")); }));
    Obj::setButton(exit_mc, Callback::bind(this, &Menu::askToSignOut));
    addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &Menu::onStage));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &Menu::offStage));
    // Starts closed, so that frame and entries match the flag before the first tap.
    setOpen(false);
}

Menu::~Menu()
{
    offStage();
}

void Menu::toggle()
{
    setOpen(!open);
}

void Menu::setOpen(bool open_)
{
    open = open_;
    // Frame 2 is the open drawing and frame 1 the closed one.
    gotoAndStop(open ? 2 : 1);
    for (Clip* item : {home_mc.data(), userprofileUi_mc.data(), exit_mc.data()})
        item->setVisible(open);
}

void Menu::goTo(const QString& pageId)
{
    contents::LinkData link;
    link.id = pageId;
    appManager::AppEventContent change(link);
    dispatchEvent(change);
    // The entries are visible only while the menu is open, so the toggle closes it.
    toggle();
}

void Menu::askToSignOut()
{
    // The answer may come later, so the callback captures nothing of the menu and looks up the
    // user manager only then.
    Hints::ask(QString(""), contents::Contents::lang().t().text(QStringLiteral("exitAskMessage")), Callback([] {
                   if (post::core::Manager::userManager != nullptr)
                       post::core::Manager::userManager->logoff();
               }));
    setOpen(false);
}

void Menu::pressed(Event* event)
{
    const auto* target = qobject_cast<const platform::display::DisplayObject*>(event->target());
    const QString name = target != nullptr ? target->name() : QString();
    // Presses on the menu's own parts are left to their button handlers. If the press on btn_mc
    // closed the menu here, its toggle would open it again.
    for (const Clip* item : {btn_mc.data(), home_mc.data(), userprofileUi_mc.data(), exit_mc.data()})
        if (name == item->name())
            return;
    setOpen(false);
}

void Menu::onStage()
{
    // Drops an earlier listener first, so that the menu listens to one stage at a time.
    offStage();
    listenedStage = stage();
    if (listenedStage != nullptr)
        listenedStage->addEventListener(MouseEvent::MOUSE_DOWN, Callback::bind(this, &Menu::pressed));
}

void Menu::offStage()
{
    // Uses the remembered stage, the one the listener was put on, rather than asking for the
    // current one. Clearing it afterwards makes a second call, as from the destructor, do nothing.
    if (listenedStage != nullptr)
        listenedStage->removeEventListener(MouseEvent::MOUSE_DOWN, Callback::bind(this, &Menu::pressed));
    listenedStage = nullptr;
}

} // namespace post::ui::pages
