/*
 * Runs one price call for a page and turns its reply into cost components, a total and a details
 * button. A derived page calls newCall, then loadRow or the call's own load; the answer comes back
 * through result, which hides the busy indicator, checks the reply and lets showAmounts run before
 * the total. A reply that fails the check, or that has neither message nor positive total, sends
 * the user back a page.
 */
#include "post/ui/pages/PricePage.h"

#include "Obj.h"
#include "ScrollVQ.h"
#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/data/EcmaNumber.h"
#include "platform/screens/Parts.h"
#include "post/core/EventManager.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/PreLoader.h"
#include "restPymService/RestPymEvent.h"
#include "stageManager/StageManager.h"

#include <QMetaProperty>

#include <cmath>

namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;
using platform::data::EcmaNumber;
using platform::display::Clip;
using platform::events::Callback;
using platform::events::Event;
using platform::screens::part;
using restPymService::RestPymEvent;

namespace {
constexpr int detailsOpeningFrame = 2;
constexpr int groupSize = 3;
} // namespace

PricePage::PricePage()
    : detailMovie_mc(&part<Clip>(*this, "detailMovie_mc")),
      loader(&partOfClass<PreLoader>(*this)),
      OutTotalAmount_mc(&part<TitleText>(*this, "OutTotalAmount_mc")),
      details_mc(&part<Clip>(*this, "details_mc"))
{
    detailMovie_mc->gotoAndStop(1);
    // Once open, the details stay open.
    detailMovie_mc->setFrameScript(detailMovie_mc->totalFrames(), [movie = detailMovie_mc] {
        // The captured pointer is checked because the script can outlive the clip it was taken
        // from.
        if (movie)
            movie->stop();
    });
    if (eventDispacher)
        eventDispacher->addEventListener(core::EventManager::ERROR, Callback::bind(this, &PricePage::showError));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &PricePage::unload));
    const QRectF delta = stageManager::StageManager::stageDelta();
    // The first rectangle is the visible window, the second the whole page: with a stage delta 100
    // high, the window is 996.2 high while the content keeps its full height.
    new ScrollVQ(this, QRectF(0, 0, pageWidth, visibleHeight + delta.height()), QRectF(0, 0, pageWidth, height()));
}

void PricePage::showAmount(TitleText& field, double amount)
{
    // NaN and infinity have no digits to group, so they become 0; 1234567 is grouped as 1, 234 and
    // 567.
    const QString text = EcmaNumber::toText(std::isfinite(amount) ? amount : 0);
    field.setUp2(text, false, false, 0, true, groupSize);
}

double PricePage::amountOf(const Reply& reply, const char* field)
{
    const QMetaObject& meta = Reply::staticMetaObject;
    // The lookup is by property name at run time, so field must match a property declared on Reply
    // exactly; the compiler does not check it.
    return meta.property(meta.indexOfProperty(field)).readOnGadget(&reply).toDouble();
}

int PricePage::wholeNumberOf(const QString& text)
{
    bool ok = false;
    // The whole trimmed text must be an int: " 12 " gives 12, while "12a", an empty text and a
    // number too large for int all give 0.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

webservice::service::CalcPrice& PricePage::newCall()
{
    // The earlier call is cancelled before its replacement, so that its late answer cannot
    // overwrite the newer price.
    cancelServic(caller.get());
    caller.reset(new webservice::service::CalcPrice());
    addServecCalled(caller.get());
    caller->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &PricePage::connectionError));
    caller->addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &PricePage::serverError));
    caller->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &PricePage::result));
    caller->addEventListener(RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &PricePage::result));
    return *caller;
}

void PricePage::loadRow(const Row& row, int destinationCode, const Options& o)
{
    // Needs newCall first, as caller is used unchecked. The order of arguments is the operation's
    // own, and several neighbours share a type, so a swap would still compile. An InsuranceType of
    // 0 or less is sent as 1.
    caller->load(row.Lafaf, destinationCode, row.InsuranceType > 0 ? row.InsuranceType : 1, row.NonStandardPackage,
                 row.ParcelServiceType, row.ParcelType, row.Weight, wholeNumberOf(row.OriginPlaceId),
                 row.OriginStateId, wholeNumberOf(row.DestinationPlaceId.toString()), row.DestinationStateId,
                 EcmaNumber::fromText(row.InsurSayAmount), EcmaNumber::fromText(row.RecieverPostalCode),
                 EcmaNumber::fromText(row.SenderPostalCode), o.SendPlaceType, o.Tls, o.ServiceTable, o.IsCOT,
                 o.ElectronicTwoReceiptant, o.SmsService, o.TwoReceiptant, o.IsBulkConsign, o.IsExpress,
                 o.ElectronicDue, o.ExtraTime);
}

void PricePage::result()
{
    loader->setVisible(false);
    // A true result means the reply was refused; Result is dereferenced only after this check. An
    // update event also comes here, so the amounts may be shown more than once.
    if (chekError(caller->requestedData, caller->id)) {
        goBack();
        return;
    }
    const Reply& reply = *caller->data().Result;
    showAmounts(reply);
    showTotal(reply);
}

void PricePage::showTotal(const Reply& reply)
{
    const QString message = reply.OutErrorMessage.toString();
    // The server's message wins over the amount: with a message and a total of 5000, only the
    // message appears, yet the details button still works. Only the cannot-compute case returns
    // before the button is set.
    if (!message.isEmpty()) {
        Hints::show(message);
    } else if (reply.OutTotalAmount > 0) {
        showAmount(*OutTotalAmount_mc, reply.OutTotalAmount);
    } else {
        Hints::show(cannotCompute);
        goBack();
        return;
    }
    Obj::setButton(details_mc, Callback::bind(this, &PricePage::openDetails));
}

void PricePage::openDetails()
{
    detailMovie_mc->gotoAndPlay(detailsOpeningFrame);
}

void PricePage::goBack()
{
    appManager::AppEventContent back = appManager::AppEventContent::lastPage();
    dispatchEvent(back);
}

void PricePage::showError(core::EventManager* event)
{
    Hints::show(event->errorMessage());
}

void PricePage::unload()
{
    // The listener sits on the dispatcher, not on the page, so it has to be taken off here with
    // the same binding that added it.
    if (eventDispacher)
        eventDispacher->removeEventListener(core::EventManager::ERROR, Callback::bind(this, &PricePage::showError));
    cancelServic(caller.get());
}

} // namespace post::ui::pages
