#include "post/ui/pages/Home.h"

#include "Obj.h"
#include "ScrollVQ.h"
#include "appManager/App.h"
#include "appManager/AppEventContent.h"
#include "contents/Config.h"
#include "contents/Contents.h"
#include "contents/LinkData.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timer.h"
#include "platform/screens/Parts.h"
#include "post/core/EventManager.h"
#include "post/core/UserManager.h"
#include "post/ui/pages/Footer.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/NewOrder.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/UserProfileUi.h"

namespace post::ui::pages {

using platform::display::Clip;
using platform::events::Callback;
using platform::screens::part;
using post::core::EventManager;
using post::core::Manager;
using post::core::UserManager;

PLATFORM_REGISTER_CLASS(post::ui::pages::Home)

namespace {

const QString loginPage = QStringLiteral("login");
const QString listNoticeKey = QStringLiteral("collectionServiceNotice");

} // namespace

Home::Home()
    : submitOrder_mc(&part<Clip>(*this, "submitOrder_mc")),
      myList_mc(&part<Clip>(*this, "myList_mc")),
      addressEdit_mc(&part<Clip>(*this, "addressEdit_mc")),
      asignTurn_mc(&part<Clip>(*this, "asignTurn_mc")),
      preLoader_(Obj::findThisClass<PreLoader>(this, true))
{
    if (preLoader_ == nullptr)
        throw QString("Home needs a PreLoader among its parts");
    preLoader_->setVisible(false);
    Obj::setButton(submitOrder_mc, Callback::bind(this, &Home::submitOrder));
    Obj::setButton(myList_mc, Callback::bind(this, &Home::myList));
    Obj::setButton(addressEdit_mc, Callback([this] { openPersonal(QStringLiteral("useraddresslistUi")); }));
    if (auto* profile = Obj::get<Clip>(QStringLiteral("profile_mc"), this))
        Obj::setButton(profile, Callback([this] { openPersonal(QStringLiteral("userprofileUi")); }));
    if (auto* services = Obj::get<Clip>(QStringLiteral("ServiceTable_mc"), this))
        Obj::setButton(services, Callback([this] { changePage(QStringLiteral("serviceTable")); }));
    contents::LinkData turn;
    turn.id = QStringLiteral("signTurnPage");
    Obj::setLinkButton(asignTurn_mc, turn);

    // The screen is built before the hub and the session are set up at start.
    QPointer<Home> self(this);
    platform::runtime::callNextTurn(platform::events::Callback([self] {
        if (self == nullptr)
            return;
        self->listen();
        if (UserManager::isActive())
            self->fetchProfile();
        self->wrapInScroller();
    }));
}

void Home::listen()
{
    hub = Manager::eventDispacher.get();
    session = Manager::userManager.get();
    if (session != nullptr)
        session->addEventListener(EventManager::ACTIVE, Callback::bind(this, &Home::fetchProfile));
    if (hub != nullptr) {
        hub->addEventListener(EventManager::GET_USER_PROFILE, Callback::bind(this, &Home::profileAnswered));
        hub->addEventListener(EventManager::ERROR, Callback::bind(this, &Home::profileAnswered));
    }
}

Home::~Home()
{
    if (session != nullptr)
        session->removeEventListener(EventManager::ACTIVE, Callback::bind(this, &Home::fetchProfile));
    if (hub != nullptr) {
        hub->removeEventListener(EventManager::GET_USER_PROFILE, Callback::bind(this, &Home::profileAnswered));
        hub->removeEventListener(EventManager::ERROR, Callback::bind(this, &Home::profileAnswered));
    }
    if (fetcher != nullptr)
        fetcher->unload();
    if (pages != nullptr)
        pages->removeEventListener(appManager::AppEvent::PAGE_CHANGES, Callback::bind(this, &Home::pageShown));
}

PreLoader* Home::preLoader() const
{
    return preLoader_;
}

UserProfileUi* Home::profileFetch() const
{
    return fetcher.get();
}

void Home::changePage(const QString& pageId)
{
    contents::LinkData link;
    link.id = pageId;
    appManager::AppEventContent change(link);
    dispatchEvent(change);
}

void Home::openPersonal(const QString& pageId)
{
    changePage(UserManager::isActive() ? pageId : loginPage);
}

void Home::submitOrder()
{
    if (!UserManager::isActive())
        return changePage(loginPage);
    const auto& profile = UserProfileUi::data;
    if (profile && !profile->FirstName.isNull() && !profile->LastName.isNull()) {
        startNewOrder();
        return changePage(QStringLiteral("submitrequest1"));
    }
    Hints::show(QStringLiteral("برای ثبت درخواست می بایست ابتدا مشخصات خود را کامل نمایید"));
    changePage(QStringLiteral("userprofileUi"));
}

void Home::myList()
{
    Hints::show(contents::Contents::lang().t().text(listNoticeKey), true, 0);
}

void Home::fetchProfile()
{
    preLoader_->setVisible(true);
    // One fetch at a time: a fetcher left alive would show every later hub error.
    dropFetch();
    fetcher = platform::display::make<UserProfileUi>();
    fetcher->setGetProfile(false);
}

void Home::profileAnswered()
{
    preLoader_->setVisible(false);
    // A stored answer comes before the fresh one: the fetch ends with its call.
    if (fetcher != nullptr && !fetcher->fetching())
        dropFetch();
}

void Home::dropFetch()
{
    if (fetcher == nullptr)
        return;
    fetcher->unload();
    // It may be answering right now: it goes on a later turn.
    platform::display::Ref<UserProfileUi> old = std::move(fetcher);
    if (auto* running = platform::runtime::Runtime::current())
        running->clock().callNextTurn([old] {});
}

void Home::wrapInScroller()
{
    // Over the page area from where the screen stands, below the header (and
    // wherever the stage manager has moved it since).
    const QRectF page = contents::Contents::config().pageRect();
    scroller = new ScrollVQ(this, QRectF(x(), y(), page.width(), page.height()), std::nullopt, true, false, true,
                            false, false, 0, true, true);
    // The appointment button at the foot comes and goes with the booking.
    scroller->followShownFoot(Footer::scrolledFootRoom, &part<platform::display::DisplayObject>(*this, "back_mc"));
    pages = stage();
    if (pages != nullptr)
        pages->addEventListener(appManager::AppEvent::PAGE_CHANGES, Callback::bind(this, &Home::pageShown));
}

// The home part stays under the inner pages, faded out but shown, and its
// scroller hears the presses on them: it takes none while a page is over it.
void Home::pageShown()
{
    if (scroller == nullptr)
        return;
    const auto& shown = appManager::App::currentAppEvent;
    if (shown == nullptr || shown->myID == appManager::AppEvent::home)
        scroller->unLock();
    else
        scroller->lock();
}

} // namespace post::ui::pages
