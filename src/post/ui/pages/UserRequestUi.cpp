/*
 * Fills the orders page from one request object and takes it down again. setUp builds the request
 * and wires its answers to result; active sends it, at once when a user is signed in or later when
 * userManager reports ACTIVE. result then fills the list, shows a hint when there are no orders,
 * or turns back to the last page on an error. unload undoes the shared listeners and the request,
 * and runs both on removal from the stage and from the destructor.
 */
#include "post/ui/pages/UserRequestUi.h"

#include "Obj.h"
#include "appManager/App.h"
#include "appManager/AppEventContent.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/core/EventManager.h"
#include "post/core/UserManager.h"
#include "post/ui/pages/Footer.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/PreLoader.h"
#include "post/webservice/service/UserRequest.h"
#include "restPymService/RestPymEvent.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

using contents::displayPages::DynamicLinks;
using platform::display::Clip;
using platform::events::Callback;
using platform::screens::part;
using post::core::EventManager;
using post::webservice::service::UserRequest;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::UserRequestUi)

UserRequestUi::UserRequestUi()
    : orderPostAddress_mc(&part<Clip>(*this, "orderPostAddress_mc")),
      preLoader_(&partOfClass<PreLoader>(*this, true)),
      list_(&partOfClass<DynamicLinks>(*this, true))
{
    // Either shared dispatcher may be null, and neither is listened to unless both exist. The flag
    // records that, so unload takes off just what was added here.
    if (eventDispacher != nullptr && userManager != nullptr) {
        eventDispacher->addEventListener(EventManager::ERROR, Callback::bind(this, &UserRequestUi::error));
        userManager->addEventListener(EventManager::ACTIVE, Callback::bind(this, &UserRequestUi::active));
        listening = true;
    }
    addEventListener(platform::events::Event::REMOVED_FROM_STAGE, Callback::bind(this, &UserRequestUi::unload));
    Obj::setButton(orderPostAddress_mc, Callback::bind(this, &UserRequestUi::orderPostAddress_fun));
}

UserRequestUi::~UserRequestUi()
{
    unload();
}

void UserRequestUi::setUp(const contents::PageData&)
{
    const QRectF delta = stageManager::StageManager::stageDelta();
    Footer::endAtTheTop(*list_, list_->height() + delta.height());
    list_->setWidth(list_->width() + delta.width());

    // A request left from an earlier setUp is dropped before the new one replaces it, so its late
    // answer cannot reach this page. Both result events lead to result, which therefore has to
    // bear running more than once for one load.
    dropCaller();
    caller.reset(new UserRequest(false, false));
    addServecCalled(caller.get());
    caller->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &UserRequestUi::connectionError));
    caller->addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &UserRequestUi::serverError));
    caller->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &UserRequestUi::result));
    caller->addEventListener(RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &UserRequestUi::result));
    if (post::core::UserManager::isActive())
        active();
}

void UserRequestUi::active()
{
    // The list is set up with an empty page before the request goes out, so the orders of a former
    // sign-in are not its content while the new answer is awaited. ACTIVE is listened to from the
    // constructor on and can arrive before setUp has built the caller, hence the null check.
    list_->setUp(contents::PageData());
    if (caller != nullptr)
        caller->load();
}

void UserRequestUi::result()
{
    preLoader_->setVisible(false);
    // Going back can take this page off the stage, which runs unload and resets caller. Nothing
    // may use caller after the dispatch, so the method returns at once.
    if (chekError(caller->requestedData, caller->id)) {
        appManager::AppEventContent back = appManager::AppEventContent::lastPage();
        dispatchEvent(back);
        return;
    }
    if (caller->data().Result.isEmpty()) {
        Hints::show(noOrders);
        return;
    }
    list_->setUp(caller->pageDataResult());
}

// Any caller's error shows while the page does: the sign-in that completes
// over this page reports here too.
void UserRequestUi::error(platform::events::Event* event)
{
    // The ERROR event is expected to be an EventManager itself; an event of another type casts to
    // null and is ignored. An errorId of -2 shows nothing, any other id shows its message.
    const auto* failure = dynamic_cast<const EventManager*>(event);
    if (failure != nullptr && failure->errorId() != silentErrorId)
        Hints::show(failure->errorMessage());
}

void UserRequestUi::orderPostAddress_fun()
{
    appManager::App::changePage(bookingPageId, -1);
}

void UserRequestUi::dropCaller()
{
    // Cancels first, then takes off the listeners that setUp added, and takes the bare pointer out
    // of servicCallList before reset gives the object up. A listener added in setUp needs its
    // counterpart here. With no caller the method does nothing, so it can be called repeatedly.
    if (caller == nullptr)
        return;
    cancelServic(caller.get());
    for (const QString& type : {RestPymEvent::SERVER_RESULT, RestPymEvent::SERVER_RESULT_UPDATE})
        caller->removeEventListener(type, Callback::bind(this, &UserRequestUi::result));
    caller->removeEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &UserRequestUi::connectionError));
    caller->removeEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &UserRequestUi::serverError));
    servicCallList.removeAll(caller.get());
    caller.reset();
}

void UserRequestUi::unload()
{
    // Removal from the stage followed by destruction runs this twice; the cleared flag and the
    // null caller make the second run do nothing.
    if (listening) {
        if (eventDispacher != nullptr)
            eventDispacher->removeEventListener(EventManager::ERROR, Callback::bind(this, &UserRequestUi::error));
        if (userManager != nullptr)
            userManager->removeEventListener(EventManager::ACTIVE, Callback::bind(this, &UserRequestUi::active));
        listening = false;
    }
    dropCaller();
}

} // namespace post::ui::pages
