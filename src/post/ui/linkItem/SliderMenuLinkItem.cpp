/*
 * Draws a side-menu row and adds extra steps to the taps of some ids. setUp picks the frame by
 * whether the link has an icon. activateClick runs the extra step and then the base click, except
 * for the exit row, whose page change waits for the user's answer.
 */
#include "post/ui/linkItem/SliderMenuLinkItem.h"

#include "Obj.h"
#include "appManager/App.h"
#include "appManager/displayContentElemets/LightImage.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/Contents.h"
#include "platform/runtime/ClassRegistry.h"
#include "post/core/EventManager.h"
#include "post/core/Manager.h"
#include "post/core/UserManager.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/NewOrder.h"
#include "sliderMenu/SliderManager.h"

namespace post::ui::linkItem {

using appManager::displayContentElemets::LightImage;
using appManager::displayContentElemets::TitleText;
using post::core::EventManager;
using post::core::Manager;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::SliderMenuLinkItem)

SliderMenuLinkItem::SliderMenuLinkItem()
    : LinkItem(false, false),
      caption(Obj::findThisClass<TitleText>(this, true)),
      icon(Obj::findThisClass<LightImage>(this, true))
{
    gotoAndStop(1);
}

void SliderMenuLinkItem::setUp(const contents::LinkData& linkData)
{
    myLinkData = linkData;
    if (caption != nullptr)
        caption->setUp(linkData.name);
    if (linkData.iconURL.isEmpty()) {
        gotoAndStop(2);
        return;
    }
    // The frame is set on both paths, so a row filled again returns to frame 1 when its new link
    // has an icon.
    gotoAndStop(1);
    if (icon != nullptr)
        icon->setUp(linkData.iconURL, true);
}

// Reads the link's id directly, so setUp must have run before a tap.
void SliderMenuLinkItem::activateClick()
{
    const QString id = myLinkData->id;
    // Returns before the base click, so the page stays as it is until the user confirms.
    if (id == QStringLiteral("exit"))
        return askToSignOut();
    if (id == QStringLiteral("submitrequest1"))
        pages::startNewOrder();
    if (id == QStringLiteral("powerpoint")) {
        sliderMenu::SliderManager::hide();
        if (Manager::eventDispacher != nullptr) {
            EventManager show(EventManager::SHOW_POWERPOINT);
            Manager::eventDispacher->dispatchEvent(show);
        }
    }
    LinkItem::activateClick();
}

void SliderMenuLinkItem::askToSignOut()
{
    sliderMenu::SliderManager::hide();
    pages::Hints::ask(QString(""), contents::Contents::lang().t().text(QStringLiteral("exitAskMessage")),
                      platform::events::Callback([] {
                          // Nothing is captured, so the callback does not depend on the row still
                          // being there. userManager is tested when the answer comes, not when the
                          // question is asked.
                          appManager::App::changePage(QStringLiteral("home"), 0);
                          if (Manager::userManager != nullptr)
                              Manager::userManager->logoff();
                      }));
}

} // namespace post::ui::linkItem
