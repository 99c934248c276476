/*
 * Lets the user choose the order's delivery service and works out whether the wizard may go on.
 * The constructor first blocks the services that the places or the weight rule out, then restores
 * the kept choice and starts listening to the tabs. An ordinary service is settled in tabSelected
 * at once. The special one goes from chooseTime through check to the server, and its answer comes
 * back in checked or checkFailed. The choice, the delivery time code and the gate all rest on the
 * shared current order.
 */
#include "post/ui/pages/SubmitRequest6.h"

#include "Obj.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/Hints.h"
#include "popForm/PopButtonData.h"
#include "popForm/PopMenuEvent.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/SubmitReauestBttonLevels.h"
#include "post/ui/pages/SubmitRequest2.h"
#include "post/ui/pages/TabItemParcelServiceType.h"
#include "post/webservice/service/CheckSpecialService.h"
#include "restPymService/RestPymEvent.h"
#include "tabMenu/TabMenuEvent.h"

namespace post::ui::pages {

using platform::display::DisplayObject;
using platform::events::Callback;
using platform::screens::part;
using post::webservice::service::CheckSpecialService;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::SubmitRequest6)

namespace {
constexpr unsigned timeEntryLook = 2;
}

SubmitRequest6::SubmitRequest6()
    : SubmitRequestPage(QStringLiteral("submitrequest7"))
{
    Obj::setButton(&part<DisplayObject>(*this, "help_mc"), [] { showText(QStringLiteral("help")); });
    // Both covers start hidden; disable shows the one whose service is ruled out, so this loop has
    // to run before the two tests below.
    for (const char* cover : {"b3Desable_mc", "b5Desable_mc"})
        part<DisplayObject>(*this, cover).setVisible(false);
    // Two empty ids are one city too.
    if (order().OriginPlaceId != order().DestinationPlaceId)
        disable(QStringLiteral("T5"), QStringLiteral("b5Desable_mc"), cityOnlyKey);
    // The limit itself is still allowed: a weight equal to specialMaximum keeps the tab, and only
    // a greater one blocks it.
    if (readNumber(order().Weight) > SubmitRequest2::specialMaximum)
        disable(QStringLiteral("T3"), QStringLiteral("b3Desable_mc"), SubmitRequest2::specialLimitKey);
    setUpGate({QStringLiteral("ParcelServiceType")});
    evaluate();
    // Restored before listenToTabs, so that a kept choice does not pass through tabSelected. A
    // kept special service, "T3", would otherwise open the list of times on each visit.
    if (order().ParcelServiceType != 0)
        select(TabItemParcelServiceType::GROUPNAME, QStringLiteral("T") + QString::number(order().ParcelServiceType));
    listenToTabs(TabItemParcelServiceType::GROUPNAME);

    call.reset(new CheckSpecialService(false, false));
    addServecCalled(call.get());
    call->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &SubmitRequest6::checked));
    call->addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &SubmitRequest6::checkFailed));
}

SubmitRequest6::~SubmitRequest6()
{
    // A check still under way when the page goes is cancelled here.
    if (call != nullptr)
        cancelServic(call.get());
}

// The tab and its children stop taking touches, and the cover shown in its place takes the tap and
// tells why. The text is looked up by its key at the tap, not here.
void SubmitRequest6::disable(const QString& tab, const QString& cover, const QString& messageKey)
{
    platform::display::Container& dimmedTab = part<platform::display::Container>(*this, tab);
    dimmedTab.setAlpha(dimmed);
    dimmedTab.setTouchEnabled(false);
    dimmedTab.setTouchChildren(false);
    DisplayObject& shownCover = part<DisplayObject>(*this, cover);
    shownCover.setVisible(true);
    Obj::setButton(&shownCover, [messageKey] { Hints::show(text(messageKey)); });
}

// The service is applied to the order before the gate is tested, so that the gate sees the order
// as the chosen service leaves it.
bool SubmitRequest6::evaluate()
{
    applyServiceToParcelType(order());
    return checkGate();
}

void SubmitRequest6::tabSelected(tabMenu::TabMenuEvent* event)
{
    if (event->group() != TabItemParcelServiceType::GROUPNAME)
        return;
    order().ParcelServiceType = valueOf(event->name());
    // The special service leaves without evaluate: the gate is tested again when the server has
    // allowed a time.
    if (order().ParcelServiceType == special) {
        chooseTime();
        return;
    }
    // Clears the time code that an earlier special choice may have left, for example 2 after going
    // from "T3" to another tab.
    order().SpsTls = 0;
    evaluate();
}

void SubmitRequest6::chooseTime()
{
    std::vector<popForm::PopButtonEntry> entries;
    for (const DeliveryTime& time : deliveryTimes)
        entries.emplace_back(std::make_shared<popForm::PopButtonData>(time.caption, timeEntryLook, time.code));
    // The closing callback is a plain lambda that may outlive the page, so it holds a guarded
    // pointer and does nothing once the page is gone.
    QPointer<SubmitRequest6> self(this);
    popForm::Hints::selector(timesTitle, text(timesNoticeKey), entries, Callback::bind(this, &SubmitRequest6::timeChosen),
                             {}, 1, timeEntryLook, Callback([self] {
                                 // Leaving the list takes the first time.
                                 if (self != nullptr)
                                     self->check(deliveryTimes[0]);
                             }));
}

// The button ids are the codes given in chooseTime, so id 2 finds the second time. An id that
// matches no code changes nothing.
void SubmitRequest6::timeChosen(popForm::PopMenuEvent* event)
{
    if (event == nullptr)
        return;
    for (const DeliveryTime& time : deliveryTimes)
        if (event->buttonID.isValid() && event->buttonID.toInt() == time.code)
            check(time);
}

// The code and caption are stored before the server answers; the answer decides about the gate and
// does not take them back. A place id that is not a number is sent as 0, as toInt gives that on
// failure.
void SubmitRequest6::check(const DeliveryTime& time)
{
    order().SpsTls = time.code;
    Zaman = time.caption;
    const Order& o = order();
    call->load(o.OriginStateId, o.OriginPlaceId.toInt(), o.DestinationStateId, o.DestinationPlaceId.toInt(), time.code);
}

void SubmitRequest6::checked()
{
    const auto& reply = call->data();
    if (reply.ErrorId == 0) {
        evaluate();
        return;
    }
    // Zero allows the time and a negative ErrorId refuses it; a positive one leaves the gate as it
    // stands.
    if (!(reply.ErrorId < 0))
        return;
    SubmitReauestBttonLevels::disableCheck();
    QString days = reply.ErrorTitle;
    // Only the first comma becomes a line break: "a,b,c" is shown as "a", then "b,c" on the next
    // line.
    const qsizetype comma = days.indexOf(u',');
    if (comma >= 0)
        days.replace(comma, 1, u'\n');
    Hints::show(text(refusedKey) + QStringLiteral("\n\n") + days, true, 0);
}

void SubmitRequest6::checkFailed()
{
    Hints::hide();
    Hints::noInternet();
    SubmitReauestBttonLevels::disableCheck();
}

} // namespace post::ui::pages
