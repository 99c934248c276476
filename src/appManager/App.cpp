/*
 * Runs the application from its root clip. Construction resets the shared state, finds the parts
 * of the layout and starts the application, at once when there is no intro and otherwise when the
 * intro reports its end. Page changes arrive as events, which the static senders dispatch on ME;
 * managePages accepts or refuses them, keeps the accepted one in currentAppEvent and moves the
 * main animation. Once the main animation reports ready, changePage hands currentAppEvent to the
 * page, menu and title managers.
 */
#include "appManager/App.h"

#include "AnimData.h"
#include "Obj.h"
#include "TamriskLogger.h"
#include "appManager/AppEventContent.h"
#include "appManager/Intro.h"
#include "appManager/MainAnim.h"
#include "appManager/MenuEvent.h"
#include "appManager/MenuManager.h"
#include "appManager/PageManager.h"
#include "appManager/TitleEvent.h"
#include "appManager/TitleManager.h"
#include "appManager/animatedPages/Shiner.h"
#include "com/velqorapp/StringFunctions.h"
#include "contents/alert/Alert.h"
#include "contents/soundControll/ContentSoundManager.h"
#include "contents/History.h"
#include "platform/events/ApplicationEvents.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/UrlOpener.h"
#include "sliderMenu/SliderManager.h"
#include "soundPlayer/SoundPlayer.h"
#include "velqor/FuncManager.h"

#include <QUrl>

namespace appManager {

using contents::History;
using platform::events::Callback;
using platform::events::Event;
using platform::events::KeyboardEvent;
using platform::runtime::Runtime;
using velqor::FuncManager;

App::App(bool autoPlayThePageMusics, bool skipAllAnimations, unsigned activateShineEffect,
         bool PlaySounOnBackGroundTo, bool activateVibrate)
{
    // Set before anything else, so that the static senders reach this root while it is still being
    // built.
    ME = this;
    // These statics outlive a single App, so a new root has to clear what an earlier one left
    // behind.
    currentAppEvent.reset();
    _currentMenu = nullptr;
    _appIsReady = false;
    _introIsStoppedByOuterRequest = false;

    Runtime::current()->application().addEventListener(platform::events::UncaughtErrorEvent::UNCAUGHT_ERROR,
                                                       Callback::bind(this, &App::logUncaughtError));
    History::reset();
    // The back key belongs to the pages and the history, never to the sound player.
    soundPlayer::SoundPlayer::preventExitHandler();

    AutoPlayThePageMusics = autoPlayThePageMusics;
    skipAnimations = skipAllAnimations;
    playSounOnBackGroundTo = PlaySounOnBackGroundTo;
    pageVibrate = activateVibrate;
    haveShiner = activateShineEffect != 0;
    if (haveShiner) {
        // The layer joins the stage while the root is still being built. When the root is added it
        // could cover the layer, so raiseShiner then brings the layer to the top.
        const auto layer = platform::display::make<animatedPages::Shiner>();
        shineAreaMC = layer.get();
        theStage().addChild(layer);
        addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &App::raiseShiner));
    }

    pageManagerObject = Obj::findThisClass<PageManager>(this, true);
    menuManagerObject = Obj::findThisClass<MenuManager>(this, true);
    if (auto* intro = Obj::findThisClass<Intro>(this, true))
        introMC = std::static_pointer_cast<Intro>(intro->ref());
    mainAnim = Obj::findThisClass<MainAnim>(this, true);

    // Added before appIsStarts can run, because that sends the main animation home and its ready
    // notice must not be missed. The cast picks the member overload, as changePage is also the
    // name of a static sender.
    if (mainAnim != nullptr)
        mainAnim->addEventListener(AppEvent::MAIN_ANIM_IS_READY,
                                   Callback::bind(this, static_cast<void (App::*)(AppEvent*)>(&App::changePage)));
    if (introMC)
        introMC->addEventListener(Intro::EVENT_FINISHED, Callback::bind(this, &App::intoIsOver));
    else
        appIsStarts();

    addEventListener(AppEvent::PAGE_CHANGES, Callback::bind(this, &App::pageChanges));
    addEventListener(TitleEvent::CHANGE_TITLE, Callback::bind(this, &App::changeTheTitle));
    Runtime::current()->application().addEventListener(KeyboardEvent::KEY_DOWN,
                                                       Callback::bind(this, &App::controllBackButton));
    is_in_home = true;
    hopePageOppened(true);
    addEventListener(MenuEvent::MENU_READY, Callback::bind(this, &App::setTheCurrentMenu));
    addEventListener(MenuEvent::MENU_DELETED, Callback::bind(this, &App::removeCurrentMenu));
}

App::~App()
{
    // These two listeners sit on the application object and not on this clip, so they would call a
    // destroyed App if they stayed. The check covers a runtime that is already gone.
    if (Runtime* runtime = Runtime::current()) {
        runtime->application().removeEventListener(platform::events::UncaughtErrorEvent::UNCAUGHT_ERROR,
                                                   Callback::bind(this, &App::logUncaughtError));
        runtime->application().removeEventListener(KeyboardEvent::KEY_DOWN,
                                                   Callback::bind(this, &App::controllBackButton));
    }
}

platform::display::Stage& App::theStage()
{
    return Runtime::current()->stage();
}

void App::onReady(const Callback& function)
{
    if (ME != nullptr && ME->appIsReady())
        function();
    else
        FuncManager::addFuncToList(function, homePageReadyFuncId);
}

void App::stopTheIntro()
{
    _introIsStoppedByOuterRequest = true;
    if (ME != nullptr)
        ME->stopIntro();
}

void App::playTheIntro()
{
    // Only undoes an earlier stopTheIntro; without one the intro is left as it is.
    if (!_introIsStoppedByOuterRequest)
        return;
    // Cleared before the call, since playIntro refuses to run while the flag is set.
    _introIsStoppedByOuterRequest = false;
    if (ME != nullptr)
        ME->playIntro();
}

void App::showShineEffect(platform::display::DisplayObject* element)
{
    if (shineAreaMC != nullptr)
        shineAreaMC->add(element);
    else
        TamriskLogger::log("Shiner is not activated on project");
}

// The id is wrapped in a link so that AppEventContent can look up the page's type and data.
// Without a living root the change is dropped.
void App::changePage(const QString& pageId, int level, const QVariant& dunamicData, bool forceToRefreshPage)
{
    contents::LinkData link;
    link.id = pageId;
    link.level = level;
    link.dynamicData = dunamicData;
    AppEventContent change(link, false, forceToRefreshPage);
    if (ME != nullptr)
        ME->dispatchEvent(change);
}

void App::changePageByLink(const contents::LinkData& pageLink)
{
    AppEventContent change(pageLink);
    if (ME != nullptr)
        ME->dispatchEvent(change);
}

void App::refresh()
{
    AppEventContent change = AppEvent::refreshEvent();
    if (ME != nullptr)
        ME->dispatchEvent(change);
}

void App::stopIntro()
{
    if (introMC)
        introMC->stop();
}

void App::playIntro()
{
    if (!introMC || !introMC->visible() || _introIsStoppedByOuterRequest)
        return;
    introMC->play();
}

void App::skipIntro()
{
    // Resumes one frame before the end, so the intro still plays into its last frame: one of 40
    // frames goes on from 39.
    if (introMC)
        introMC->gotoAndPlay(introMC->totalFrames() - 1);
}

void App::resetIntro()
{
    if (!introMC)
        return;
    if (introMC->parent() == nullptr) {
        // Made transparent before it is added, so that the fade starts from nothing.
        introMC->setAlpha(0);
        addChild(introMC);
        AnimData::fadeIn(introMC.get());
    } else {
        addChild(introMC);
    }
    AnimData::rewind(introMC.get());
}

void App::removeCurrentMenu(MenuEvent*)
{
    _currentMenu = nullptr;
}

void App::setTheCurrentMenu(MenuEvent* event)
{
    _currentMenu = event->menuTarget;
    TamriskLogger::log("New menu is ready");
}

void App::changeTheTitle(TitleEvent* event)
{
    if (TitleManager::ME.empty())
        return;
    // This event only carries a title to the title managers: it skips the history and is never
    // dispatched, and its page data is replaced by a blank one with just the title filled in.
    AppEventContent change(contents::LinkData(), true, true);
    change.pageData = contents::PageData();
    change.pageData.title = event->title;
    // Walks a copy, because a manager's set-up could change the shared list and invalidate the
    // loop's iterators.
    for (const auto& manager : std::vector(TitleManager::ME)) {
        if (manager == nullptr)
            continue;
        manager->isArabic = isArabic;
        manager->setUp(change, true);
    }
}

// An open slider menu takes the key first, then the history. When neither has a use for it the
// event is not prevented, and the platform's own handling of the key goes ahead.
void App::controllBackButton(KeyboardEvent* event)
{
    using platform::events::Keyboard::BACK;
    using platform::events::Keyboard::PAGE_UP;
    // PAGE_UP counts as back too. An event already prevented has been handled by another listener.
    if ((event->keyCode() != BACK && event->keyCode() != PAGE_UP) || event->isDefaultPrevented())
        return;
    if (sliderMenu::SliderManager::isOpen()) {
        event->preventDefault();
        sliderMenu::SliderManager::hide();
        return;
    }
    if (!History::backAvailable())
        return;
    event->preventDefault();
    // Sent as an ordinary page change, so going back passes through the same rules in managePages.
    AppEventContent back = History::lastPage();
    dispatchEvent(back);
}

void App::intoIsOver()
{
    appIsStarts();
}

void App::appIsStarts()
{
    if (introMC) {
        // Without this, an intro brought back by resetIntro would start the application a second
        // time when it ends.
        introMC->removeEventListener(Intro::EVENT_FINISHED, Callback::bind(this, &App::intoIsOver));
        Obj::remove(introMC.get());
    }
    contents::soundControll::ContentSoundManager::setUp(theStage(), playSounOnBackGroundTo);
    AppEvent starts(QString(""), AppEvent::APP_STARTS);
    dispatchEvent(starts);
    // A plain AppEvent stands for home. It has to be in place before goHome, because changePage
    // ignores a ready notice while currentAppEvent is empty.
    currentAppEvent = std::make_shared<AppEvent>();
    if (mainAnim == nullptr)
        throw QString("The layout needs a main animation: add a MainAnim clip to the root");
    if (!mainAnim->isOpened())
        mainAnim->goHome();
    AppEvent homeIsReady(QString(""), AppEvent::HOME_IS_READY);
    dispatchEvent(homeIsReady);
}

bool App::managePages(AppEvent* event)
{
    if (pageVibrate)
        contents::alert::Alert::vibratePuls();
    if (auto* sender = dynamic_cast<platform::display::Container*>(event->target()))
        showShineEffect(sender);
    TamriskLogger::log("page changes to : ", event->myID);
    // A web address is opened outside the application and refused as a page change, before
    // currentAppEvent is touched, so the current page stays current.
    if (com::velqorapp::StringFunctions::isURL(event->myID)) {
        platform::system::UrlOpener::open(QUrl(event->myID));
        return false;
    }
    // With "news" current, a second "news" is refused unless it carries the reload flag; the home
    // id always passes this test. Two refreshes in a row share the id idNotSet, so the check on
    // the current event is what lets the second one through.
    if (currentAppEvent && currentAppEvent->myID == event->myID && event->myID != AppEvent::home
        && !AppEvent::isRefereshEvent(currentAppEvent.get()) && !event->reload) {
        TamriskLogger::log("Duplicated page id : ", event->myID);
        return false;
    }
    if (event->myType == AppEvent::refresh && (!currentAppEvent || currentAppEvent->myType == AppEvent::home)) {
        TamriskLogger::log("refresh is not works on home page");
        return false;
    }
    // The static senders build their events on the stack, so the accepted change must be copied to
    // outlive the dispatch. The copy keeps its class, which the later casts to AppEventContent
    // depend on.
    currentAppEvent = event->copy();
    if (AutoPlayThePageMusics)
        if (const auto* change = dynamic_cast<const AppEventContent*>(event))
            contents::soundControll::ContentSoundManager::changeMainMusic(change->pageData.musicURL,
                                                                          change->pageData.musicVolume);
    const bool toHome = event->myType == AppEvent::home;
    is_in_home = toHome;
    // Without a main animation the managers get the change right away. Home is handed over at once
    // as well, without waiting for the animation, and the typed null selects the member overload
    // of changePage. For other pages the managers wait until the main animation reports ready.
    if (mainAnim == nullptr) {
        handToManagers();
    } else if (toHome) {
        backToHomePage();
        changePage(static_cast<AppEvent*>(nullptr));
    } else {
        showExternalPages();
    }
    hopePageOppened(toHome);
    if (dynamic_cast<const AppEventContent*>(currentAppEvent.get()) != nullptr)
        setPageId(currentAppEvent->myID);
    return true;
}

// Does nothing here; an override gets the id of an accepted change that is an AppEventContent.
void App::setPageId(const QString&) {}

// Does nothing here; an override learns whether the accepted change leads home.
void App::hopePageOppened(bool) {}

// The argument is ignored, as the change is read from currentAppEvent.
void App::changePage(AppEvent*)
{
    if (!currentAppEvent)
        return;
    const bool firstTime = !_appIsReady;
    // Set before the managers run, so an onReady call made during their set-up runs its function
    // at once.
    _appIsReady = true;
    handToManagers();
    // Functions that were waiting run on the next turn, after this first hand-over has finished.
    if (firstTime)
        Runtime::current()->clock().callNextTurn([] { FuncManager::callFuncList(homePageReadyFuncId); });
}

void App::handToManagers()
{
    if (pageManagerObject == nullptr)
        throw QString("The layout needs a page manager: add a PageManager clip to the main animation");
    // Held locally, because a manager's set-up may cause another page change that replaces
    // currentAppEvent while this one is still being handed out.
    const std::shared_ptr<AppEvent> change = currentAppEvent;
    pageManagerObject->setUp(*change);
    // A refresh concerns the page alone; the menu and the titles keep what they have.
    if (AppEvent::isRefereshEvent(change.get()))
        return;
    if (menuManagerObject != nullptr) {
        const auto* withLink = dynamic_cast<const AppEventContent*>(change.get());
        try {
            // The menu manager gets null for a change without a link.
            menuManagerObject->setUp(withLink != nullptr && withLink->hasLink() ? change.get() : nullptr);
        } catch (...) {
            // A menu's own set-up failed: reported, and the titles still follow.
            Runtime::current()->application().reportUncaughtError(std::current_exception());
        }
    }
    for (const auto& manager : std::vector(TitleManager::ME))
        if (manager != nullptr)
            manager->setUp(*change);
}

void App::backToHomePage()
{
    if (mainAnim != nullptr)
        mainAnim->goHome();
}

void App::showExternalPages()
{
    if (mainAnim != nullptr)
        mainAnim->goInternalPage();
}

void App::logUncaughtError(platform::events::UncaughtErrorEvent* event)
{
    if (event->isError())
        TamriskLogger::log(event->message() + "\n" + event->stack());
}

void App::raiseShiner()
{
    // The highest child index lies on top: among four children the layer moves to index 3.
    if (shineAreaMC != nullptr && shineAreaMC->parent() != nullptr)
        shineAreaMC->parent()->setChildIndex(shineAreaMC, shineAreaMC->parent()->numChildren() - 1);
}

} // namespace appManager
