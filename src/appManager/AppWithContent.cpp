/*
 * Builds the application root in a set order, starts the version check and rules on page changes.
 * The constructor prepares storage, device facts and settings and gives the content loader
 * startApp, which announces readiness, plays the intro and may ask the version service; the answer
 * ends in currentVersionIsOk or stopThisVersion. Page events reach managePages, which either parks
 * a copy in preventedEvent while a page holds the permission, or lets the base class change the
 * page and then records it in the history. Releasing the permission sends the parked copy out
 * again from the root.
 */
#include "appManager/AppWithContent.h"

#include "DevicePrefrence.h"
#include "PopMenu1.h"
#include "TamriskLogger.h"
#include "appManager/AppEventContent.h"
#include "appManager/KeyboardLift.h"
#include "appManager/PageControllEvent.h"
#include "com/velqorapp/BlackStageDebugger.h"
#include "com/velqorapp/VersionController.h"
#include "contents/Contents.h"
#include "contents/ContentsEvent.h"
#include "contents/History.h"
#include "nativeClasses/appDeviceBridge/AppDeviceBridge.h"
#include "popForm/Hints.h"
#include "popForm/PopMenu.h"
#include "platform/display/Stage.h"
#include "platform/events/ApplicationEvents.h"
#include "platform/events/MouseEvent.h"
#include "platform/files/Folders.h"
#include "platform/files/OwnerOnly.h"
#include "platform/net/HttpLoader.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/MessageBox.h"
#include "platform/system/UrlOpener.h"
#include "sliderMenu/SliderManager.h"
#include "stageManager/StageManager.h"
#include "stageManager/StageManagerEvent.h"
#include "wrokersJob/WorkerFunctions.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace appManager {

using com::velqorapp::VersionController;
using contents::Contents;
using contents::History;
using platform::events::Callback;
using platform::events::MouseEvent;
using platform::runtime::Runtime;
using stageManager::StageManager;
using nativeClasses::appDeviceBridge::AppDeviceBridge;
using wrokersJob::WorkerFunctions;

namespace {

// Shown for every OK answer to the test application id, so that a tester
// sees the version service answer.
const QString testApplicationMessage = QStringLiteral("The version service answered: this version is current.");

// NaN marks a size left open: on a stage 768 wide, NaN gives 768, while 500 stays 500 and 0 stays
// 0.
double orStage(double value, double stageSize)
{
    return std::isnan(value) ? stageSize : value;
}

// The setting in seconds; a day at the most, and 60 s for anything that is
// not a positive number.
int idleTimeoutMs(double seconds)
{
    // The negated test also catches NaN, which fails every comparison; seconds <= 0 would let it
    // through to the conversion below.
    if (!(seconds > 0))
        return platform::net::HttpLoader::defaultIdleTimeout;
    // 0.5 gives 500 ms; 100000 is cut to 86400 s, and the resulting 86,400,000 ms still fits an
    // int.
    return int(std::min(seconds, 86400.0) * 1000);
}

} // namespace

AppWithContent::AppWithContent(bool supportsMultiLanguage, bool autoLanguageConvertEnabled,
                               bool animagePageContents, bool autoChangeMusics, bool skipAllAnimations,
                               bool manageStageManager, bool loadConfig, bool addVersionControll,
                               bool addTheDeveloperPage, unsigned activateShineEffect, bool PlaySounOnBackGroundTo,
                               bool activateRankSystem, bool activateURLCaller, bool activateWorkers,
                               bool activateBackSwap, bool activateVibrate)
    : App(autoChangeMusics, skipAllAnimations, activateShineEffect, PlaySounOnBackGroundTo, activateVibrate),
      activeVersionControll(addVersionControll)
{
    ME = this;
    // Asking for the back swap turns the stage manager on too, whatever its own argument says.
    manageStageManager = manageStageManager || activateBackSwap;
    auto& stage = theStage();

    // Storage that an earlier version left readable by others is closed first.
    platform::files::OwnerOnly::tighten(platform::files::Folders::storage());
    DevicePrefrence::setUp();
    // Before the first dialog is built: dialogs enlarge their text on phones.
    // On the desktop the stage's screen is the monitor's, so it counts as a tablet.
    const platform::display::ScreenInfo& screen = stage.screen();
    DevicePrefrence::setScreen({screen.resolution.width(), screen.resolution.height(), screen.dpi});
    com::velqorapp::BlackStageDebugger::setUp(&stage, this);
    AppDeviceBridge::solveBackButton();
    // The count matters in managePages, which leaves the stage size control alone until the first
    // touch.
    stage.addEventListener(MouseEvent::MOUSE_DOWN, Callback::bind(this, &AppWithContent::countTouch));
    if (activateWorkers)
        WorkerFunctions::setUp();
    if (animagePageContents)
        PageManager::activatePageAnimation();
    stopIntro();

    // The settings, language texts and home page used below belong to this set-up, so code that
    // reads them has to stay after it.
    Contents::setUp([this] { startApp(); }, supportsMultiLanguage, autoLanguageConvertEnabled, loadConfig, &stage);
    if (supportsMultiLanguage && DevicePrefrence::isItPC()) {
        // The developer learns at once of a language file without the stock dialogs' texts.
        popForm::Hints::controlLanguages();
        backCaptionsFromLanguage();
    }

    if (manageStageManager) {
        StageManager::setUp(&stage, Contents::config().debugStageWidth, Contents::config().debugStageHeight);
        StageManager::eventDispatcher().addEventListener(stageManager::StageManagerEvent::STAGE_RESIZED,
                                                         Callback::bind(this, &AppWithContent::followStage));
        // The listener only hears of later resizes, so the rectangles of the present stage are
        // copied once here.
        followStage();
    }

    const contents::PageData home = Contents::homePage();
    _contentRect = QRectF(0, 0, orStage(home.contentW, stage.stageWidth()), orStage(home.contentH, stage.stageHeight()));

    addEventListener(PageControllEvent::PREVENT_PAGE_CHANGING,
                     Callback::bind(this, &AppWithContent::preventPageChanging));
    addEventListener(PageControllEvent::LET_PAGE_CHANGE,
                     Callback::bind(this, &AppWithContent::letThePreventedAppEventRelease));

    // Either source is enough: the argument or the loaded settings. The flag set here also makes
    // startApp leave out the version request.
    if (skipAllAnimations || Contents::config().skipAnimations) {
        skipIntro();
        skipAnimations = true;
        activeVersionControll = false;
    }
    if ((loadConfig && Contents::config().activateURLCaller) || activateURLCaller)
        registerURIScheme();
    if (addTheDeveloperPage)
        TamriskLogger::log("Caution: add the developer page to the layout: it is not built in this application");
    if (activateBackSwap && pageManagerObject != nullptr)
        pageManagerObject->activateSwapBack();
    Runtime::current()->application().addEventListener(platform::events::Event::DEACTIVATE,
                                                       Callback::bind(this, &AppWithContent::goesToBackground));
    // The thrown value is a QString, so a handler for std::exception does not catch it.
    if (activateRankSystem)
        throw QString("You have to add pop menus to activate auto rank system");
    if (loadConfig && PopMenu1::isExists())
        backCaptionsFromLanguage();
    // The flag is tested during construction, so a caller who wants no lift must clear
    // changeKeyboardYPostion before creating the root.
    if (DevicePrefrence::isAndroid() && !DevicePrefrence::isLandScape() && changeKeyboardYPostion)
        keyboardLift_ = std::make_unique<KeyboardLift>(*this, stage);
}

AppWithContent::~AppWithContent()
{
    // The runtime may already be gone at shutdown; while it exists, its application object must
    // not keep a callback to this destroyed root.
    if (Runtime* runtime = Runtime::current())
        runtime->application().removeEventListener(platform::events::Event::DEACTIVATE,
                                                   Callback::bind(this, &AppWithContent::goesToBackground));
}

void AppWithContent::backCaptionsFromLanguage()
{
    // The optional is handed on as it comes, so both dialog classes must cope with a language that
    // has no such entry.
    const std::optional<QString> back = Contents::lang().t().value(QStringLiteral("back"));
    popForm::PopMenu::backEnable(popForm::PopMenu::Names{back});
    popForm::PopMenu::staticCanselEnabled({back});
}

void AppWithContent::goesToBackground()
{
    sliderMenu::SliderManager::hide(true);
}

QRectF AppWithContent::contentRect()
{
    TamriskLogger::log("AppWithContent.contentRect() >> Expired and moved to Config class");
    // Only the right and bottom edges move: a 768 x 1024 rectangle with a stage delta of 0 x 100
    // becomes 768 x 1124.
    const QRectF delta = StageManager::stageDelta();
    return _contentRect.adjusted(0, 0, delta.width(), delta.height());
}

bool AppWithContent::permitionRequiredToChangePage()
{
    // A page that was destroyed (the QPointer is null) or taken off the stage no longer blocks
    // changes, even if it did not give its permission back.
    return ME != nullptr && ME->preventorFunction && ME->preventorPage != nullptr
           && ME->preventorPage->stage() != nullptr;
}

void AppWithContent::activateStageManager(double debugWidth, double debugHeight, bool listenToStageRotation)
{
    StageManager::setUp(&theStage(), debugWidth, debugHeight, listenToStageRotation);
}

void AppWithContent::URICalled(platform::events::InvokeEvent* event)
{
    TamriskLogger::log("App is oppend from an other application : ", event->arguments().join(' '));
}

void AppWithContent::letThePreventedAppEventRelease(PageControllEvent* event)
{
    // Cleared before the event is sent again; otherwise managePages would find the permission
    // still held and park the same event once more.
    preventorFunction = nullptr;
    preventorPage = nullptr;
    // The local pointer keeps the event alive during the dispatch at the end, while managePages
    // overwrites and resets preventedEvent.
    const std::shared_ptr<AppEvent> taken = event->let_cashed_requested_page_activate ? preventedEvent : nullptr;
    preventedEvent.reset();
    // managePages undid a step back in the history when it held the page; that step is repeated
    // here, before the event goes out and whether or not it does.
    if (prventedPageWasLastPage) {
        History::lastPage();
        prventedPageWasLastPage = false;
    }
    if (!taken) {
        TamriskLogger::log("No AppEvent was prevented to be release");
        return;
    }
    TamriskLogger::log("Prevented page event is released");
    // Sent afresh from the root: the part that first sent it may be gone.
    dispatchEvent(*taken);
}

void AppWithContent::preventPageChanging(PageControllEvent* event)
{
    // There is one slot: a later request replaces the function and page of an earlier one.
    preventorFunction = event->permitionReceiver;
    preventorPage = event->preventerPage;
}

void AppWithContent::startApp()
{
    // Every transfer from here on, the version check first, gives up alike.
    platform::net::HttpLoader::setIdleTimeout(idleTimeoutMs(Contents::config().transferIdleTimeout));
    contents::ContentsEvent ready;
    theStage().dispatchEvent(ready);
    playIntro();
    // The intro is already playing when the request goes out, so start-up does not wait for the
    // answer; a refusal has to reset the intro.
    if (!skipAnimations && !Contents::config().skipAnimations)
        sendVersionRequest();
}

bool AppWithContent::isExpired(const QString& message, const QString&)
{
    // Without a message there is nothing to tell the user: start-up goes on.
    if (message.isEmpty())
        return false;
    QString shown = message;
    // Only the first "ID" is extended, and case counts: with the application id a.b, "Device ID
    // unknown" becomes "Device ID (a.b) unknown".
    const auto at = shown.indexOf(QStringLiteral("ID"));
    if (at >= 0)
        shown.replace(at, 2, QStringLiteral("ID (") + DevicePrefrence::appID() + ")");
    platform::system::MessageBox::show(shown);
    return true;
}

bool AppWithContent::managePages(AppEvent* event)
{
    // Copied before the permission function runs, because that function may answer at once with
    // LET_PAGE_CHANGE, and the release needs the event by then.
    preventedEvent = event->copy();
    if (permitionRequiredToChangePage()) {
        // Called through a copy, since an immediate release sets preventorFunction to null while
        // the call is still running.
        const Callback permission = preventorFunction;
        // Receivers may take the requested event or nothing; the arity decides which call fits.
        if (permission.arity() > 0)
            permission(event);
        else
            permission();
        // The page stays, so a history step already taken for this change is undone; the result
        // tells the release whether to repeat it.
        prventedPageWasLastPage = History::undoLastPageHisotry();
        return false;
    }
    // Reached when nobody blocks the change: a permission left by a page no longer on the stage is
    // dropped, together with the copy made above.
    preventorFunction = nullptr;
    preventorPage = nullptr;
    preventedEvent.reset();
    prventedPageWasLastPage = false;

    if (event->myID == AppEvent::developer_static_pageid) {
        // The developer page opens in a dialog once the dialogs exist; the
        // store probes start in any case.
        DevicePrefrence::createDownloadLink();
        return false;
    }
    sliderMenu::SliderManager::hide();
    // The history below is touched only after the base class has accepted the change, so a refused
    // page leaves no entry.
    if (!App::managePages(event))
        return false;
    if (auto* change = dynamic_cast<AppEventContent*>(event)) {
        if (!change->SkipHistory)
            History::pushHistory(change->linkData);
        // Off the desktop and after a first touch, inner pages pass true and the home page passes
        // false.
        if (!DevicePrefrence::isItPC() && mouseClickCounter > 0)
            StageManager::StopControllStageSize(change->myID != Contents::homeID);
    }
    return true;
}

void AppWithContent::sendVersionRequest()
{
    const auto request =
        VersionController::versionRequest(Contents::config().version_controll_url, DevicePrefrence::appID());
    VersionController::controllVersion(Callback::bind(this, &AppWithContent::currentVersionIsOk),
                                       Callback::bind(this, &AppWithContent::stopThisVersion), request,
                                       DevicePrefrence::appVersion(), true);
}

void AppWithContent::currentVersionIsOk()
{
    if (DevicePrefrence::appID().toLower() == "test")
        platform::system::MessageBox::show(testApplicationMessage);
    // Undoes what an earlier stopThisVersion installed, so that clicks no longer lead to the
    // store.
    theStage().removeEventListener(MouseEvent::CLICK, Callback::bind(this, &AppWithContent::openStore));
    playIntro();
}

void AppWithContent::stopThisVersion(const QString& message, const QString& storeLink)
{
    // An empty message means no stop, and the intro started by startApp goes on undisturbed.
    if (!isExpired(message, storeLink))
        return;
    resetIntro();
    auto& stage = theStage();
    // Removing first keeps a repeated refusal from leaving two listeners, which would open the
    // store twice per click.
    stage.removeEventListener(MouseEvent::CLICK, Callback::bind(this, &AppWithContent::openStore));
    stage.addEventListener(MouseEvent::CLICK, Callback::bind(this, &AppWithContent::openStore));
    // The store also opens without a click after 3000 ms. The QPointer covers a root destroyed
    // during that wait.
    Runtime::current()->clock().schedule(storeLinkDelayMs, 1, [self = QPointer<AppWithContent>(this)] {
        if (self != nullptr)
            self->openStore();
    });
}

void AppWithContent::openStore()
{
    // Without a store address, both the click and the timer do nothing.
    if (VersionController::appStoreURL.isEmpty())
        return;
    platform::system::UrlOpener::open(QUrl(VersionController::appStoreURL));
}

void AppWithContent::followStage()
{
    // The settings hold copies of these rectangles, so this must run after each resize or their
    // readers work with old sizes.
    Contents::config().setStageOrgRect(StageManager::stageOldRect());
    Contents::config().setStageRect(StageManager::stageRect());
}

void AppWithContent::registerURIScheme()
{
    // The last part of the application id in lower case: com.example.MyApp gives myapp, and an id
    // without dots is used whole.
    URISchemId = DevicePrefrence::appID().section('.', -1).toLower();
    Runtime::current()->application().addEventListener(platform::events::InvokeEvent::INVOKE,
                                                       Callback::bind(this, &AppWithContent::URICalled));
}

} // namespace appManager
