/*
 * Carries one order through pricing and then either submission or keeping for later, as a chain of
 * service events. start() fixes the order and the mode, price() asks for the amounts, and priced()
 * writes them into the order before send() picks the branch. The run holds its own order reference
 * and only a weak pointer to the page, so it can finish after the page is gone or the wizard has
 * moved to another order. Paths that end the run go through stop(), which clears running_ and
 * gives the page its buttons back.
 */
#include "post/ui/pages/OrderSending.h"

#include "TamriskLogger.h"
#include "appManager/App.h"
#include "platform/data/EcmaNumber.h"
#include "popForm/Hints.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/SubmitRequestPage.h"
#include "post/ui/pages/SubmitRequestUi.h"
#include "post/webservice/service/CalcPrice.h"
#include "post/webservice/service/SubmitRequest.h"
#include "restPymService/RestPymEvent.h"

#include <QCoreApplication>

#include <cmath>

namespace post::ui::pages {

using platform::data::EcmaNumber;
using platform::events::Callback;
using post::webservice::service::CalcPrice;
using post::webservice::service::SubmitRequest;
using restPymService::RestPymEvent;

// A call during a run, or with no current order, does nothing.
void OrderSending::start(SubmitRequestUi* page, bool keepForLater)
{
    if (isRunning() || !DataSubmitRequest)
        return;
    // The last run goes while the display objects' runtime is still there.
    static const bool dropsRunAtExit = (qAddPostRoutine([] { current_.reset(); }), true);
    (void)dropsRunAtExit;
    // A finished run stays in current_ until the next start or the exit, because stop() only
    // clears a flag. Handlers can therefore go on reading their call's answer after stop().
    current_ = platform::display::make<OrderSending>();
    current_->page_ = page;
    // The reference is taken once. DataSubmitRequest may later point to a new order, and
    // orderIsCurrent() tells the two apart.
    current_->order_ = DataSubmitRequest;
    current_->keepForLater_ = keepForLater;
    current_->running_ = true;
    current_->price();
}

// Only the page pointer and the look change; the requests under way are not touched. From here on
// stop() and goTo() act on the new page.
void OrderSending::attach(SubmitRequestUi* page)
{
    if (!isRunning())
        return;
    current_->page_ = page;
    page->enableButtons(false);
    page->showBusy(true);
}

bool OrderSending::isRunning()
{
    return current_ && current_->running_;
}

double OrderSending::wholeNumberOf(const QString& text)
{
    const double number = SubmitRequestPage::readNumber(text);
    // Truncation goes toward zero, so a reading of 12.9 gives 12; a NaN or infinite reading gives
    // 0.
    return std::isfinite(number) ? std::trunc(number) : 0;
}

void OrderSending::price()
{
    Order& order = *order_;
    SubmitRequestPage::applyServiceToParcelType(order);
    if (page_)
        page_->showBusy(true);
    priceCall.reset(new CalcPrice());
    addServecCalled(priceCall.get());
    priceCall->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &OrderSending::connectionError));
    priceCall->addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &OrderSending::unreadable));
    priceCall->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &OrderSending::priced));
    priceCall->addEventListener(RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &OrderSending::priced));
    const int destinationCity = int(wholeNumberOf(order.DestinationPlaceId));
    // An insurance type of 0 or less is priced as type 1, in the request only: the order keeps its
    // own value. The postal codes stay doubles, which hold whole numbers beyond the range of int,
    // while the place ids are narrowed.
    priceCall->load(order.Lafaf, destinationCity, order.InsuranceType <= 0 ? 1 : order.InsuranceType,
                    order.NonStandardPackage, order.ParcelServiceType, order.ParcelType, order.Weight,
                    int(wholeNumberOf(order.OriginPlaceId)), order.OriginStateId, destinationCity,
                    order.DestinationStateId, order.InsurSayAmount, wholeNumberOf(order.RecieverPostalCode),
                    wholeNumberOf(order.SenderPostalCode));
    if (page_)
        page_->enableButtons(false);
}

void OrderSending::priced()
{
    // This test comes first because Result is dereferenced right after it.
    if (chekError(priceCall->requestedData, priceCall->id))
        return stop();
    const auto& result = *priceCall->data().Result;
    const QString refusal = result.OutErrorMessage.toString();
    if (!refusal.isEmpty()) {
        Hints::show(refusal, true, Hints::showTimer);
        return stop();
    }
    // Written as a negation so that NaN is refused too: NaN > 0 is false, but NaN <= 0 would be
    // false as well and let it pass.
    if (!(result.OutTotalAmount > 0)) {
        Hints::show(noPriceText);
        return stop();
    }
    Order& order = *order_;
    // The amounts are stored only after every check has passed, so a refused pricing leaves the
    // order's earlier amounts alone.
    order.PriceSum = EcmaNumber::toText(result.OutTotalAmount);
    order.OutInsuranceAmount = EcmaNumber::toText(result.OutInsuranceAmount);
    order.OutTaxAmount = EcmaNumber::toText(result.OutTaxAmount);
    order.OutPostalCommAmount = EcmaNumber::toText(result.OutPostalCommAmount);
    order.OutCustomerCommAmount = EcmaNumber::toText(result.OutCustomerCommAmount);
    send();
}

void OrderSending::send()
{
    if (keepForLater_)
        return keep();
    // A photo that cannot be turned into text goes as the FileName the order
    // had, the one of a kept order.
    if (!orderIsCurrent())
        return sendNow();
    // The photo step ends in a callback, and the run could be destroyed before it comes, so the
    // callback holds the run weakly and does nothing once it is gone.
    QPointer<OrderSending> self(this);
    attachPhoto([self](bool) {
        if (self)
            self->sendNow();
    });
}

void OrderSending::sendNow()
{
    prepareToSend(*order_);
    submitCall.reset(new SubmitRequest());
    addServecCalled(submitCall.get());
    submitCall->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &OrderSending::submitLost));
    submitCall->addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &OrderSending::unreadable));
    submitCall->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &OrderSending::submitted));
    submitCall->addEventListener(RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &OrderSending::submitted));
    submitCall->load(*order_);
}

void OrderSending::keep()
{
    // keepForLater keeps the current order; one the wizard has left for a
    // new order is not kept behind the user's back.
    if (!orderIsCurrent()) {
        TamriskLogger::log(QStringLiteral("The priced order is no longer the wizard's order; it was not kept"));
        return stop();
    }
    QPointer<OrderSending> self(this);
    keepForLater([self](bool kept) {
        if (!self)
            return;
        // The order is reset only after it was really kept; on failure it stays in the wizard and
        // the buttons come back for another try.
        if (!kept) {
            Hints::show(photoNotKeptText);
            return self->stop();
        }
        SubmitRequestUi::reset();
        // The run is stopped before the page change, so isRunning() is already false when the home
        // page opens.
        self->stop();
        Hints::show(popForm::Hints::text(keptTextKey), true, keptTextMs);
        self->goTo(QStringLiteral("home"), 0);
    });
}

void OrderSending::submitted()
{
    // Stopping before the error test releases the page whether the server accepted or refused the
    // order.
    stop();
    if (chekError(submitCall->requestedData, submitCall->id))
        return;
    // The answer's text is copied before the order is forgotten and the wizard reset, and shown
    // after both.
    const QString answer = submitCall->data().Result;
    forgetSent(order_);
    // The wizard may already be on a new order when a late answer comes.
    if (orderIsCurrent())
        SubmitRequestUi::reset();
    Hints::show(answer, true, 0);
    goTo(afterSubmitPage, 1);
}

// Sent again only when the server never had it: a lost answer may belong to
// an order that went through, and a second one would be a second pick-up.
void OrderSending::submitLost(RestPymEvent* event)
{
    // On this branch running_ stays true and the page stays busy, since the request is still to be
    // made; a null event counts as a lost answer.
    if (event != nullptr && event->requestUnsent) {
        connectionError(event);
        return;
    }
    stop();
    Hints::noInternet();
}

// Shared by the price and the submission: an answer that cannot be read ends the run in either
// step.
void OrderSending::unreadable(RestPymEvent* event)
{
    serverError(event);
    stop();
    Hints::noInternet();
}

void OrderSending::stop()
{
    running_ = false;
    // With the page gone, clearing the flag is all there is to do.
    if (!page_)
        return;
    page_->showBusy(false);
    page_->enableButtons(true);
}

void OrderSending::goTo(const QString& pageId, int level)
{
    // A page that is gone or off the stage cannot lead the way, so the application changes the
    // page itself and a late answer still ends on the right screen.
    if (page_ && page_->stage() != nullptr)
        page_->goTo(pageId, level);
    else
        appManager::App::changePage(pageId, level);
}

} // namespace post::ui::pages
