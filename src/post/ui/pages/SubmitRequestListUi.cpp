/*
 * Shows the collected orders as a list and sends or deletes the ticked ones. The orders and the
 * ticks live in the static lists of SubmitRequestManager, which this page reads afresh at each
 * step. A send copies the ticked orders into one batch and ends in answered, lost or unreadable;
 * the orders leave the list only after an accepted answer. Both buttons follow whether something
 * is ticked and are switched off when a batch goes out. Leaving the page runs unload, which drops
 * the call and the hub listener.
 */
#include "post/ui/pages/SubmitRequestListUi.h"

#include "Obj.h"
#include "appManager/AppEvent.h"
#include "appManager/AppEventContent.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/core/EventManager.h"
#include "post/core/SubmitRequestManager.h"
#include "post/ui/pages/FormPageParts.h"
#include "post/ui/pages/Hints.h"
#include "post/webservice/service/SubmitRequestList.h"
#include "restPymService/RestPymEvent.h"
#include "stageManager/StageManager.h"

namespace post::ui::pages {

using platform::display::Clip;
using platform::events::Callback;
using platform::screens::part;
using post::core::EventManager;
using post::core::SubmitRequestManager;
using post::webservice::service::SubmitRequestList;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::SubmitRequestListUi)

SubmitRequestListUi::SubmitRequestListUi()
    : list_(Obj::findThisClass<contents::displayPages::DynamicLinks>(this, true)),
      preLoader_(Obj::findThisClass<PreLoader>(this, true)),
      slectItemList_mc(&part<Clip>(*this, "slectItemList_mc")),
      deleteItemList_mc(&part<Clip>(*this, "deleteItemList_mc"))
{
    // Tested before any listener is added, so a layout without these parts stops here with nothing
    // left to undo.
    if (preLoader_ == nullptr || list_ == nullptr)
        throw QString("SubmitRequestListUi needs a PreLoader and a DynamicLinks among its parts");
    preLoader_->setVisible(false);
    sendButton_ = slectItemList_mc;
    deleteButton_ = deleteItemList_mc;
    Obj::setButton(slectItemList_mc, Callback::bind(this, &SubmitRequestListUi::send));
    Obj::setButton(deleteItemList_mc, Callback::bind(this, &SubmitRequestListUi::askToDelete));
    if (eventDispacher != nullptr) {
        eventDispacher->addEventListener(EventManager::ERROR, Callback::bind(this, &SubmitRequestListUi::showError));
        // Remembers that the hub listener was really added; unload relies on it to remove the
        // listener once.
        listening = true;
    }
    // Leaving the stage cleans up at once, without waiting for the destructor, so a batch under
    // way is dropped as soon as the page is taken away.
    addEventListener(platform::events::Event::REMOVED_FROM_STAGE, Callback::bind(this, &SubmitRequestListUi::unload));
}

SubmitRequestListUi::~SubmitRequestListUi()
{
    unload();
}

// Grows the list by the difference in stage size, then gives each order its own row. The row
// carries the OrderRef itself, not a copy of the order's fields.
void SubmitRequestListUi::setUp(const contents::PageData&)
{
    const QRectF delta = stageManager::StageManager::stageDelta();
    list_->setHeight(list_->height() + delta.height());
    list_->setWidth(list_->width() + delta.width());
    contents::PageData shown;
    for (const SubmitRequestManager::OrderRef& order : SubmitRequestManager::SubmitRequestList) {
        contents::LinkData row;
        row.dynamicData = QVariant::fromValue(order);
        shown.links1.append(row);
    }
    // The rows are handed over first; the buttons are then set from ticks that may have been kept
    // from before.
    list_->setUp(shown);
    onClickSelectItems();
}

// Has to run after every change of the ticks, since the buttons do not watch the list themselves.
void SubmitRequestListUi::onClickSelectItems()
{
    enableButtons(!SubmitRequestManager::SubmitRequestSelectList.isEmpty());
}

void SubmitRequestListUi::enableButtons(bool on)
{
    for (Clip* button : {sendButton_.data(), deleteButton_.data()})
        if (button != nullptr)
            enableSendButton(*button, on);
}

void SubmitRequestListUi::send()
{
    if (SubmitRequestManager::SubmitRequestSelectList.isEmpty())
        return;
    preLoader_->setVisible(true);
    QList<SubmitRequestManager::Order> batch;
    batch.reserve(SubmitRequestManager::SubmitRequestSelectList.size());
    // The orders are copied by value, so a later change to an order or to the ticks does not alter
    // the batch already handed to load.
    for (const SubmitRequestManager::OrderRef& order : SubmitRequestManager::SubmitRequestSelectList)
        batch.append(*order);
    // Releases the call of an earlier send with its listeners before the new one takes its place;
    // otherwise an old answer could be handled as the new one's.
    dropCall();
    call.reset(new SubmitRequestList());
    addServecCalled(call.get());
    call->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &SubmitRequestListUi::lost));
    call->addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &SubmitRequestListUi::unreadable));
    call->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &SubmitRequestListUi::answered));
    call->load(batch);
    // One batch at a time: a second press would send the same orders twice.
    enableButtons(false);
}

void SubmitRequestListUi::askToDelete()
{
    if (SubmitRequestManager::SubmitRequestSelectList.isEmpty())
        return;
    // Nothing is deleted here: deleteTicked runs as the callback of the question.
    Hints::ask(QString(""), deleteQuestion, Callback::bind(this, &SubmitRequestListUi::deleteTicked));
}

void SubmitRequestListUi::deleteTicked()
{
    SubmitRequestManager::deleteSubmitRequest();
    refresh();
}

void SubmitRequestListUi::answered()
{
    preLoader_->setVisible(false);
    // After a reported error the orders stay ticked and the buttons come back, so the user can
    // send the same batch again.
    if (chekError(call->requestedData, call->id)) {
        onClickSelectItems();
        return;
    }
    Hints::show(call->data().Result);
    // The accepted orders go before the buttons are set, so that onClickSelectItems sees the ticks
    // as the deletion leaves them.
    SubmitRequestManager::deleteSubmitRequest();
    onClickSelectItems();
    refresh();
}

// Sent again only when the server never had it: after a lost answer the
// batch may have gone through, and a second one would be a second pick-up.
void SubmitRequestListUi::lost(RestPymEvent* event)
{
    if (event != nullptr && event->requestUnsent) {
        // Returns with the preloader still showing and the buttons still off, because this batch
        // is not finished yet.
        connectionError(event);
        return;
    }
    answeredWithoutBatch();
}

void SubmitRequestListUi::unreadable(RestPymEvent* event)
{
    serverError(event);
    answeredWithoutBatch();
}

// The shared ending when no usable answer came. The orders stay in the list and ticked, and
// whether to send them again is left to the user.
void SubmitRequestListUi::answeredWithoutBatch()
{
    preLoader_->setVisible(false);
    Hints::noInternet();
    onClickSelectItems();
}

// The rows are built once in setUp, so a deletion shows only after the page is loaded again; this
// event asks for that.
void SubmitRequestListUi::refresh()
{
    appManager::AppEventContent reload = appManager::AppEvent::refreshEvent();
    dispatchEvent(reload);
}

void SubmitRequestListUi::dropCall()
{
    if (call == nullptr)
        return;
    // Its late events must reach nobody: the object goes on a later turn.
    call->cansel();
    // These three must mirror the listeners added in send; one added there needs its removal here
    // too.
    call->removeEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &SubmitRequestListUi::lost));
    call->removeEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &SubmitRequestListUi::unreadable));
    call->removeEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &SubmitRequestListUi::answered));
    // The list got this pointer through addServecCalled, so it has to go before the object is
    // released, or the list would keep a dangling one.
    servicCallList.removeAll(call.get());
    call.reset();
}

// Bound to this page, so that each page's listener comes and goes with it.
void SubmitRequestListUi::showError(platform::events::Event* event)
{
    showHubError(event);
}

// Runs both on leaving the stage and from the destructor. The second run finds listening false and
// no call, and does nothing.
void SubmitRequestListUi::unload()
{
    if (listening && eventDispacher != nullptr)
        eventDispacher->removeEventListener(EventManager::ERROR, Callback::bind(this, &SubmitRequestListUi::showError));
    listening = false;
    dropCall();
}

} // namespace post::ui::pages
