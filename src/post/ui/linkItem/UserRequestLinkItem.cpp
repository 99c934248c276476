/*
 * Shows one submitted order as a card that opens and closes, and runs the actions that belong to
 * it. setUp copies the order from the link, fills the texts, shows the status, measures the open
 * part and finally checks whether to ask the server for a postman. That check can repeat itself:
 * an empty answer starts a timer, and the timer runs the check again. Cancelling goes from a
 * question through its own server call to a refresh request. The price and survey buttons register
 * a page record first and then ask for the page by event. unload ends both calls and the timer.
 */
#include "post/ui/linkItem/UserRequestLinkItem.h"

#include "Obj.h"
#include "appManager/AppEvent.h"
#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/TextParag.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/Contents.h"
#include "diagrams/calender/MyShamsi.h"
#include "platform/display/Container.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Timer.h"
#include "platform/screens/Parts.h"
#include "post/core/UserManager.h"
#include "post/ui/linkItem/OrderCardParts.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/SurvayPage.h"
#include "post/webservice/service/CancelRequest.h"
#include "post/webservice/service/SetPostman.h"
#include "restPymService/RestPymEvent.h"

#include <algorithm>
#include <cmath>

namespace post::ui::linkItem {

using appManager::displayContentElemets::TextParag;
using appManager::displayContentElemets::TitleText;
using diagrams::calender::MyShamsi;
using orderCard::partNamed;
using platform::display::Clip;
using platform::display::Container;
using platform::display::DisplayObject;
using platform::events::Callback;
using platform::screens::part;
using post::webservice::service::CancelRequest;
using post::webservice::service::SetPostman;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::linkItem::UserRequestLinkItem)

namespace {

// One minute in milliseconds, 60000; inPostmanWindow counts in this unit.
constexpr qint64 minuteMs = 60 * 1000;

QString solarDate(const QDateTime& date, bool withClock)
{
    // A date the calendar cannot convert gives an empty text.
    const std::optional<MyShamsi> solar = MyShamsi::miladiToShamsi(date);
    return solar ? solar->showStringFormat(withClock, false) : QString();
}

// The weight in grams: nothing reads as 0, text that is no number as none.
std::optional<double> grams(const QString& weight)
{
    const QString text = weight.trimmed();
    if (text.isEmpty())
        return 0.0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Cuts a fractional status to its whole part. NaN and infinity become 0, because converting them
// to int is undefined, so such an order is treated as having status 0.
int statusOf(const UserRequestLinkItem::Order& order)
{
    return std::isfinite(order.Status) ? int(order.Status) : 0;
}

} // namespace

UserRequestLinkItem::UserRequestLinkItem() : UserRequestLinkItem(true, true) {}

// The first argument is ignored: the base is given true whatever the caller passes.
UserRequestLinkItem::UserRequestLinkItem(bool, bool searchForElements)
    : LinkItemChangeableSize(true, searchForElements),
      Status_mc(&part<Clip>(*this, "Status_mc")),
      openLinkItem_mc(&part<Clip>(*this, "openLinkItem_mc")),
      dynamicSizeLinkItem_mc(&part<Clip>(*this, "dynamicSizeLinkItem_mc")),
      nazarSanji_mc(&part<Clip>(*this, "nazarSanji_mc")),
      cancelSubmit_mc(&part<Clip>(*this, "cancelSubmit_mc")),
      getSize_mc(&part<DisplayObject>(part<Container>(*dynamicSizeLinkItem_mc, "ShowAndHideMovie_mc"), "getSize_mc")),
      preLoader_(&pages::partOfClass<pages::PreLoader>(*this, true))
{
    // These parts start hidden, so nothing shows before an order is known; fill and showStatus
    // reveal what the order calls for.
    preLoader_->setVisible(false);
    cancelSubmit_mc->setVisible(false);
    nazarSanji_mc->setVisible(false);
    for (const char* hidden : {"InsurSayAmountTitle_mc", "message_mc"})
        if (DisplayObject* shown = partNamed(*this, QString::fromLatin1(hidden)))
            shown->setVisible(false);
    for (const char* state : {"IsLiquid_mc", "IsBreakable_mc"})
        if (Clip* shown = partNamed<Clip>(*this, QString::fromLatin1(state)))
            shown->gotoAndStop(1);
    Obj::setButton(openLinkItem_mc, Callback::bind(this, &UserRequestLinkItem::openLinkItem_fun));
    Obj::setButton(nazarSanji_mc, Callback::bind(this, &UserRequestLinkItem::gotoNazarSanji));
    Obj::setButton(cancelSubmit_mc, Callback::bind(this, &UserRequestLinkItem::cancelSubmit_fun));
    // Leaving the stage ends the calls and the timer, so none of them reports to a card that is no
    // longer shown.
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &UserRequestLinkItem::unload));
    // A virtual call inside a constructor runs this class's version, even when a subclass
    // overrides it.
    changeing(0);
}

UserRequestLinkItem::~UserRequestLinkItem()
{
    unload();
}

void UserRequestLinkItem::setUp(const contents::LinkData& linkData)
{
    LinkItemChangeableSize::setUp(linkData);
    // The card keeps its own copy of the order, so later changes to the link's data do not reach
    // it. Data of an unrelated type gives a default order.
    order_ = linkData.dynamicData.value<Order>();
    fill();
    showStatus();
    // Stacking follows the texts and the status message, and the height is read after it, so the
    // open size fits the filled card.
    stackBlocks();
    if (Clip* price = partNamed<Clip>(*this, QStringLiteral("calcPrice_mc")))
        Obj::setButton(price, Callback::bind(this, &UserRequestLinkItem::calcPrice_fun));
    // The first change only takes the two heights: the card starts closed.
    changeSize(closedHeight, getSize_mc->height());
    // Comes last, when the card is complete, because it may start a server call at once.
    chekIsToSetPostManList();
}

void UserRequestLinkItem::imSelected(Event*) {}

double UserRequestLinkItem::height() const
{
    return LinkItemChangeableSize::height() + rowGap;
}

void UserRequestLinkItem::fill()
{
    const Order& order = order_;
    // The three helpers look a part up by name and skip it when it is absent or of another class,
    // so one routine serves cards that lack some of the parts.
    const auto line = [this](const char* name, const QString& text, bool shaped = true) {
        if (auto* field = partNamed<TitleText>(*this, QString::fromLatin1(name)))
            field->setUp(text, shaped);
    };
    const auto amount = [this](const char* name, const QString& text) {
        if (auto* field = partNamed<TitleText>(*this, QString::fromLatin1(name)))
            field->setUp2(text, false, false, 0, true, 3);
    };
    const auto paragraph = [this](const char* name, const QString& text) {
        if (auto* field = partNamed<TextParag>(*this, QString::fromLatin1(name)))
            field->setUp(text.isNull() ? QString("") : text, true, true, false, false, false, false);
    };

    line("Title_mc", order.Title);
    // An invalid date leaves its part untouched; the same holds for the other dates, the volume
    // and the price sum.
    if (order.DateTime.isValid())
        line("DateTime_mc", solarDate(order.DateTime, true), false);
    if (order.PostOfficeNewDate.isValid())
        line("PostOfficeNewDate_mc", solarDate(order.PostOfficeNewDate, false) + QStringLiteral("  ")
                                         + order.PostOfficeNewTime, false);
    // Plain like the other dates: shaped as Persian, the clock would land inside the date.
    if (order.GetDateTime.isValid())
        line("GetDateTime_mc", solarDate(order.GetDateTime, true), false);
    line("StatusValue_mc", order.StatusValue);

    line("Weight_mc", order.Weight);
    line("Code_mc", order.Code, false);
    line("BarCode_mc", order.BarCode, false);
    line("ParcelTypeVal_mc", order.ParcelTypeVal);
    line("ParcelServiceTypeVal_mc", order.ParcelServiceTypeVal);
    line("InsuranceTypeVal_mc", order.InsuranceTypeVal);
    if (!order.Volume.isEmpty())
        line("Volume_mc", order.Volume);
    // The marks are moved by frame label here, so their clips must have frames labelled "true" and
    // "false".
    for (const auto& [name, state] : {std::pair{"IsLiquid_mc", order.IsLiquid}, std::pair{"IsBreakable_mc", order.IsBreakable}})
        if (Clip* shown = partNamed<Clip>(*this, QString::fromLatin1(name)))
            shown->gotoAndStop(state ? QStringLiteral("true") : QStringLiteral("false"));
    // Both conditions are needed: insurance 2 with an empty amount shows neither amount nor
    // caption, and so does insurance 1 with an amount of 500.
    const bool declared = (order.InsuranceType == 2 || order.InsuranceType == 3) && !order.InsurSayAmount.isEmpty();
    if (declared) {
        amount("InsurSayAmount_mc", order.InsurSayAmount);
        if (DisplayObject* caption = partNamed(*this, QStringLiteral("InsurSayAmountTitle_mc")))
            caption->setVisible(true);
    }
    paragraph("Description_mc", order.Description);
    paragraph("PostOfficeDescription_mc", order.PostOfficeDescription);
    if (!order.PriceSum.isEmpty())
        amount("PriceSum_mc", order.PriceSum);

    line("OriginName_mc", order.FirstName + u' ' + order.LastName);
    line("SenderPostalCode_mc", order.SenderPostalCode, false);
    line("SenderMobileNumber_mc", order.SenderMobileNumber, false);
    line("OriginShortName_mc", order.OriginShortName);
    paragraph("Origin_mc", order.Origin);
    line("DestinationName_mc", order.RecieverFirstName + u' ' + order.RecieverLastName);
    line("RecieverPostalCode_mc", order.RecieverPostalCode, false);
    line("RecieverMobileNumber_mc", order.RecieverMobileNumber, false);
    line("DestinationShortName_mc", order.DestinationShortName);
    paragraph("Destination_mc", order.Destination);
}

void UserRequestLinkItem::showStatus()
{
    const int status = statusOf(order_);
    // Status 0 is on frame 1, so the frame is the status plus one, kept within the clip. With six
    // frames, status 3 gives frame 4, status 9 gives 6 and status -2 gives 1.
    Status_mc->gotoAndStop(std::clamp(status + 1, 1, Status_mc->totalFrames()));
    // Status 0 covers orders with and without a postman; the extra label tells the two apart.
    if (status == 0 && order_.HasPostman)
        if (auto* label = partNamed<TitleText>(*this, QStringLiteral("hasPostMan_mc")))
            label->setUp(acceptedText);
    if (status == messageStatus)
        if (auto* message = partNamed<TitleText>(*this, QStringLiteral("message_mc"))) {
            message->setUp(order_.Message);
            message->setVisible(true);
        }
    // Set both ways on every call, so a card given another order hides the survey button again
    // when it is not due.
    nazarSanji_mc->setVisible(status == doneStatus && !order_.HasAnswer);
}

void UserRequestLinkItem::stackBlocks()
{
    orderCard::stackBlocks(*getSize_mc);
}

void UserRequestLinkItem::openLinkItem_fun()
{
    // The open height is read again at each tap. setUp has already made the first call, so this
    // one changes the size.
    changeSize(closedHeight, getSize_mc->height());
}

// A hidden part still counts in the card's bounds, which the list's scroller
// measures: closed, the open part is flattened as well, or the list would
// scroll on past its last card by that card's open part.
void UserRequestLinkItem::changeing(int SizePrecent_p)
{
    // Percentages 0 to 100 map to frames 1 to 101: 25 gives frame 26, and values outside the range
    // are clamped.
    const int frame = std::clamp(SizePrecent_p, 0, 100) + 1;
    openLinkItem_mc->gotoAndStop(frame);
    dynamicSizeLinkItem_mc->gotoAndStop(frame);
    const bool open = SizePrecent_p > 0;
    dynamicSizeLinkItem_mc->setVisible(open);
    dynamicSizeLinkItem_mc->setScaleY(open ? 1 : 0);
}

void UserRequestLinkItem::openWithOrder(const QString& pageId)
{
    // The order travels in the registered page record, not in the link, so the record must be
    // stored before changeTo sends the page id.
    contents::PageData page = contents::Contents::getPage(pageId);
    page.dynamicData = QVariant::fromValue(order_);
    contents::Contents::addSinglePageData(page);
    changeTo(pageId);
}

// The page's record as registered, on top of the history.
void UserRequestLinkItem::changeTo(const QString& pageId)
{
    contents::LinkData link;
    link.id = pageId;
    link.level = -1;
    appManager::AppEventContent change(link);
    dispatchEvent(change);
}

void UserRequestLinkItem::calcPrice_fun()
{
    openWithOrder(pricePageId);
}

void UserRequestLinkItem::requestPostman_fun()
{
    openWithOrder(postmanPageId);
}

void UserRequestLinkItem::gotoNazarSanji()
{
    contents::PageData page = contents::Contents::getPage(surveyPageId);
    page.content = QStringLiteral("1");
    contents::Contents::addSinglePageData(page);
    // The order's id is handed over in a static member, set before the page is asked for. An id
    // that is not finite becomes 0.
    pages::SurvayPage::userRequestID = std::isfinite(order_.Id) ? std::int32_t(order_.Id) : 0;
    changeTo(surveyPageId);
}

bool UserRequestLinkItem::inPostmanWindow(const QDateTime& orderTime, const QDateTime& now)
{
    // A missing or invalid time counts as outside the window, so no request is made for it.
    if (!orderTime.isValid() || !now.isValid())
        return false;
    // Whole minutes of the instants, so the device's zone and the server's do not matter.
    const auto minuteOf = [](const QDateTime& date) {
        // Rounds down for times before 1970 too. Plain division rounds towards zero and would put
        // -1 ms into minute 0; here (-1 - 59999) / 60000 gives -1, and -60000 ms also gives -1.
        const qint64 ms = date.toMSecsSinceEpoch();
        return ms >= 0 ? ms / minuteMs : (ms - minuteMs + 1) / minuteMs;
    };
    // Minutes are cut before subtracting, so 10:00:50 to 10:02:10 counts as 2 although 80 seconds
    // have passed. Both ends of the window are included, and an order time slightly ahead of the
    // clock is accepted.
    const qint64 age = minuteOf(now) - minuteOf(orderTime);
    return age >= -postmanWindowMinutes && age <= postmanWindowMinutes;
}

bool UserRequestLinkItem::mayAskForPostman(const Order& order)
{
    if (order.HasPostman || statusOf(order) == noPostmanStatus)
        return false;
    // A weight that cannot be read rules the request out, while an empty one is compared as 0. The
    // limit itself is already too heavy.
    const std::optional<double> weight = grams(order.Weight);
    return weight && *weight < heaviestForPostman;
}

void UserRequestLinkItem::chekIsToSetPostManList()
{
    // The clock is read anew at each check. order_ does not change between rechecks, so when
    // answers stay empty it is the time window, or the user no longer being active, that ends the
    // repetition.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(platform::runtime::epochTime());
    if (post::core::UserManager::isActive() && mayAskForPostman(order_) && inPostmanWindow(order_.DateTime, now))
        setPostMan();
}

void UserRequestLinkItem::setPostMan()
{
    // The former call is detached before its replacement is made, so one order has at most one
    // postman request held here.
    dropPostmanCall();
    postmanCall.reset(new SetPostman());
    postmanCall->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &UserRequestLinkItem::setPostManResult));
    postmanCall->addEventListener(RestPymEvent::CONNECTION_ERROR,
                                  Callback::bind(this, &UserRequestLinkItem::setPostConnectionError));
    postmanCall->load(order_.Id);
}

void UserRequestLinkItem::setPostManResult()
{
    // Only a result that holds nothing leads to another check; any other answer ends the
    // repetition.
    if (postmanCall == nullptr || !postmanCall->data().Result.holdsNothing())
        return;
    // A pending timer is cleared before a new one is set, so rechecks do not pile up.
    platform::runtime::clearTimeout(recheckTimer);
    recheckTimer = platform::runtime::setTimeout(Callback::bind(this, &UserRequestLinkItem::onDown), recheckMs);
}

void UserRequestLinkItem::setPostConnectionError()
{
    // After a lost connection the same call is loaded again, without going back through the
    // checks.
    if (postmanCall != nullptr)
        postmanCall->reLoad();
}

void UserRequestLinkItem::onDown()
{
    // The timer has fired, so its id is cleared before the check, which may lead to a new one.
    recheckTimer = 0;
    chekIsToSetPostManList();
}

void UserRequestLinkItem::cancelSubmit_fun()
{
    // Nothing is sent yet; the request starts in onDownCancelRequest, which is given to the
    // question as its callback.
    pages::Hints::ask(QString(""), cancelQuestion, Callback::bind(this, &UserRequestLinkItem::onDownCancelRequest));
}

void UserRequestLinkItem::onDownCancelRequest()
{
    preLoader_->setVisible(true);
    // Asking twice replaces the first call, so only the latest one can report to the card.
    dropCancelCall();
    cancelCall.reset(new CancelRequest());
    cancelCall->addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &UserRequestLinkItem::cancelResult));
    cancelCall->addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &UserRequestLinkItem::cancelFailed));
    cancelCall->addEventListener(RestPymEvent::CONNECTION_ERROR,
                                 Callback::bind(this, &UserRequestLinkItem::cancelConnectionError));
    cancelCall->load(order_.Id);
}

void UserRequestLinkItem::cancelResult()
{
    preLoader_->setVisible(false);
    // The result is read before the refresh event goes out, because a listener may remove the
    // card, and unload would then drop cancelCall.
    pages::Hints::show(cancelCall->data().Result);
    appManager::AppEventContent reload = appManager::AppEvent::refreshEvent();
    dispatchEvent(reload);
}

void UserRequestLinkItem::cancelFailed()
{
    // The order stays as it was and no refresh is requested; the user can go on using the card.
    preLoader_->setVisible(false);
}

void UserRequestLinkItem::cancelConnectionError()
{
    // The preloader stays visible here, since the cancellation is still being tried.
    if (cancelCall != nullptr)
        cancelCall->reLoad();
}

void UserRequestLinkItem::dropPostmanCall()
{
    // Without this test the first request, which has no predecessor, would dereference null.
    if (postmanCall == nullptr)
        return;
    postmanCall->cansel();
    postmanCall->removeEventListener(RestPymEvent::SERVER_RESULT,
                                     Callback::bind(this, &UserRequestLinkItem::setPostManResult));
    postmanCall->removeEventListener(RestPymEvent::CONNECTION_ERROR,
                                     Callback::bind(this, &UserRequestLinkItem::setPostConnectionError));
    postmanCall.reset();
}

void UserRequestLinkItem::dropCancelCall()
{
    if (cancelCall == nullptr)
        return;
    cancelCall->cansel();
    // Each removal names the same event, object and method as the matching registration in
    // onDownCancelRequest; a listener added there needs its counterpart here.
    cancelCall->removeEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, &UserRequestLinkItem::cancelResult));
    cancelCall->removeEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &UserRequestLinkItem::cancelFailed));
    cancelCall->removeEventListener(RestPymEvent::CONNECTION_ERROR,
                                    Callback::bind(this, &UserRequestLinkItem::cancelConnectionError));
    cancelCall.reset();
}

void UserRequestLinkItem::unload()
{
    // Runs on removal from the stage and again on destruction. The second run finds no calls and a
    // timer id of 0, which stands for no timer.
    dropCancelCall();
    dropPostmanCall();
    platform::runtime::clearTimeout(recheckTimer);
    recheckTimer = 0;
}

} // namespace post::ui::linkItem
