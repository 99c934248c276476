/*
 * Replaces the page in the page area and connects the new one to its scroller, its record and its
 * menu. setUp drops the old page first, then creates the class named by the event's type and
 * passes through wrapInScroller, callSetUp and sendMenuToPage in that order. The menu is taken
 * from App at once if there is one, and otherwise arrives later through forwardMenu.
 */
#include "appManager/PageContainer.h"

#include "DevicePrefrence.h"
#include "MouseDrag.h"
#include "TamriskLogger.h"
#include "appManager/App.h"
#include "appManager/AppEventContent.h"
#include "appManager/DisplayPageInterface.h"
#include "appManager/MenuEvent.h"
#include "contents/Contents.h"
#include "contents/History.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Error.h"
#include "popForm/PopMenu.h"
#include "sliderMenu/SliderManager.h"

#include <QDebug>

namespace appManager {

using platform::events::Callback;

PLATFORM_REGISTER_CLASS(appManager::PageContainer)

namespace {

QString errorBlock(const platform::runtime::ThrownValue& error)
{
    const QString eight = QString("\n").repeated(8);
    return QString("*").repeated(46) + eight + "Error happens :\n" + error.message + "\n" + error.stack + eight
           + QString("*").repeated(44);
}

} // namespace

PageContainer::PageContainer() = default;

PageContainer::~PageContainer()
{
    if (swipeBackId_ != 0)
        MouseDrag::removeFunction(swipeBackId_);
    // The callback is bound to this object, so it has to come off before the object is gone. An
    // equal callback, built from the same object and method, identifies it.
    if (App::ME != nullptr)
        App::ME->removeEventListener(MenuEvent::MENU_READY, Callback::bind(this, &PageContainer::forwardMenu));
}

void PageContainer::activateSwapBack()
{
    // A nonzero id means the swipe is already registered; a second call must not add a second
    // handler.
    if (swipeBackId_ != 0)
        return;
    MouseDrag::setUp(&App::theStage());
    swipeBackId_ = MouseDrag::addFunctions(Callback([] {}), Callback::bind(this, &PageContainer::swipedBack),
                                           contents::Contents::config().pageRect());
}

void PageContainer::swipedBack()
{
    if (!contents::History::backAvailable() || sliderMenu::SliderManager::isOpen() || popForm::PopMenu::isOpen())
        return;
    // Going back is only requested here, by sending the history entry as an event; the current
    // page is not dropped by this method.
    AppEventContent back = contents::History::lastPage();
    dispatchEvent(back);
}

void PageContainer::setUp(const AppEvent* event)
{
    deleteCurrentPage();
    if (event == nullptr)
        return;
    TamriskLogger::log("myEvent.myType : ", event->myType);
    if (!create(event->myType, true))
        return;
    wrapInScroller(*event);
    // The scroller is made before the page's own setUp runs, so scrollerMC() already belongs to
    // the new page by then.
    callSetUp(*event);
    sendMenuToPage();
}

void PageContainer::deleteCurrentPage()
{
    if (!drop())
        return;
    TamriskLogger::log("delete current page");
    if (scroller_)
        scroller_->unLoad();
    // The flag is set only when the page was built before its menu. If the listener stayed on, it
    // would go on forwarding menus to whichever page came next.
    if (listensForMenu_ && App::ME != nullptr)
        App::ME->removeEventListener(MenuEvent::MENU_READY, Callback::bind(this, &PageContainer::forwardMenu));
    listensForMenu_ = false;
}

// Over the page area at its origin: the page record's scroll size, or the
// page's own size measured again every frame.
void PageContainer::wrapInScroller(const AppEvent& event)
{
    const auto* change = dynamic_cast<const AppEventContent*>(&event);
    if (change == nullptr || !change->pageData.scrollAble)
        return;
    const contents::PageData& record = change->pageData;
    // Both sides must be nonzero to count as a size. A record of 800 by 0 is unsized: area stays
    // empty and the page's own size is used.
    const bool sized = record.scrollWidth != 0 && record.scrollHeight != 0;
    const std::optional<QRectF> area =
        sized ? std::optional(QRectF(0, 0, record.scrollWidth, record.scrollHeight)) : std::nullopt;
    scroller_ = new ScrollVQ(currentPage(), contents::Contents::config().pageRectXY0(), area, !sized, false,
                             record.scrollEffect, false);
}

void PageContainer::callSetUp(const AppEvent& event)
{
    auto* page = dynamic_cast<DisplayPageInterface*>(currentPage());
    const auto* change = dynamic_cast<const AppEventContent*>(&event);
    // Without the page interface or without a record there is nothing to hand over, so the page
    // stays as it was created.
    if (page == nullptr || change == nullptr) {
        TamriskLogger::log("Static page calls");
        return;
    }
    try {
        page->setUp(change->pageData);
    } catch (...) {
        // In debugging mode the error leaves setUp, and the page is not told of its menu.
        // Otherwise it is logged, the page stays, and sendMenuToPage still follows.
        if (DevicePrefrence::isDebuggingMode())
            throw;
        const QString block = errorBlock(platform::runtime::describe(std::current_exception()));
        TamriskLogger::log(block);
        if (!TamriskLogger::traceIsActive())
            qDebug().noquote() << block;
    }
}

void PageContainer::sendMenuToPage()
{
    if (currentPage() == nullptr)
        return;
    // Menu and page are built by different managers, so either may be there first. If the menu is
    // missing, the listener waits for it on App and remains until the page is dropped, so a later
    // menu also reaches the page.
    if (App::currentMenu() != nullptr) {
        MenuEvent ready(MenuEvent::MENU_READY, App::currentMenu());
        currentPage()->dispatchEvent(ready);
    } else if (App::ME != nullptr) {
        App::ME->addEventListener(MenuEvent::MENU_READY, Callback::bind(this, &PageContainer::forwardMenu));
        listensForMenu_ = true;
    }
}

void PageContainer::forwardMenu(MenuEvent*)
{
    if (currentPage() == nullptr)
        return;
    // A new event that does not bubble. This handler listens on App, so a bubbling one sent from a
    // page beneath it would climb back here and be forwarded again without end.
    MenuEvent ready(MenuEvent::MENU_READY, App::currentMenu());
    currentPage()->dispatchEvent(ready);
}

} // namespace appManager
