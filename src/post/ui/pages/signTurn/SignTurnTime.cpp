/*
 * Shows the opening hours of one branch for one day and asks the server which of its slots are
 * taken. setUp takes the branch from the page data, then updateInterface works out the day from
 * daySkipper, builds the rows and starts loadReservedTimes. The two day buttons change daySkipper
 * and run updateInterface again. The answer goes to SignTurnStatics, which sends the change event.
 * The branch must be in that shared state before updateInterface runs, as the request reads its Id
 * there.
 */
#include "post/ui/pages/signTurn/SignTurnTime.h"

#include "Obj.h"
#include "UnicodeStatic.h"
#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/Config.h"
#include "contents/Contents.h"
#include "contents/displayPages/DynamicLinks.h"
#include "diagrams/calender/CalenderConstants.h"
#include "diagrams/calender/MyShamsi.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/signTurn/SignTurnStatics.h"

#include <cmath>

namespace post::ui::pages::signTurn {

using appManager::displayContentElemets::TitleText;
using contents::displayPages::DynamicLinks;
using platform::display::Clip;
using platform::events::Callback;
using platform::screens::part;
using webservice::service::PostOfficeReserveList::PostOfficeReserveList;
using webservice::type::OrderPostAddressRespondResultModel;

PLATFORM_REGISTER_CLASS(post::ui::pages::signTurn::SignTurnTime)

namespace {

// A time of day "hh:mm:ss" as the hours and minutes read as unsigned numbers.
std::pair<unsigned, unsigned> clockOf(const QString& time)
{
    // "08:30:00" gives 8 and 30. A part that is missing or no number gives 0, so an empty text
    // reads as midnight.
    return {time.section(u':', 0, 0).toUInt(), time.section(u':', 1, 1).toUInt()};
}

// Minutes per slot as an unsigned number: anything below 1 offers no slot.
unsigned minutesOf(double waiting)
{
    // 15.9 gives 15 and 0.5 gives 0; NaN fails the comparison, infinity the second test. The cap
    // is the largest 32-bit unsigned value, as converting a larger double is undefined.
    return waiting >= 1 && std::isfinite(waiting) ? unsigned(std::min(std::floor(waiting), 4294967295.0)) : 0;
}

} // namespace

SignTurnTime::SignTurnTime()
    : current_date_mc(&part<TitleText>(*this, "current_date_mc")),
      prev_mc(&part<Clip>(*this, "prev_mc")),
      next_mc(&part<Clip>(*this, "next_mc")),
      postList_mc(&part<DynamicLinks>(*this, "postList_mc")),
      loader_mc(&part<PreLoader>(*this, "loader_mc"))
{
}

SignTurnTime::~SignTurnTime() = default;

void SignTurnTime::setUp(const contents::PageData& pageData)
{
    PageContentBaseClass::setUp(pageData);
    const double extra = contents::Contents::config().deltaStageRect().height();
    // The list grows and the buttons move down by the same amount, which keeps their distance from
    // its lower edge.
    postList_mc->setHeight(postList_mc->height() + extra);
    prev_mc->setY(prev_mc->y() + extra);
    next_mc->setY(next_mc->y() + extra);
    // The type must match exactly: a page opened with other data, or with none, counts as having
    // no branch.
    const bool hasBranch = pageData.dynamicData.metaType() == QMetaType::fromType<OrderPostAddressRespondResultModel>();
    if (hasBranch) {
        data = pageData.dynamicData.value<OrderPostAddressRespondResultModel>();
        SignTurnStatics::selectedShobe() = data;
    }
    Obj::setButton(next_mc, Callback::bind(this, &SignTurnTime::nextDay));
    Obj::setButton(prev_mc, Callback::bind(this, &SignTurnTime::previousDay));
    loader_mc->setVisible(false);
    if (!hasBranch) {
        goBack();
        return;
    }
    updateInterface();
}

void SignTurnTime::updateInterface()
{
    const OrderPostAddressRespondResultModel::ActivityModel entry = data.currentDateActivity(int(daySkipper));
    const QDate day = SignTurnStatics::now().date().addDays(daySkipper);
    const auto [startHours, startMinutes] = clockOf(entry.Start);
    const auto [endHours, endMinutes] = clockOf(entry.End);
    const QDateTime start = SignTurnStatics::atClock(day, startHours, startMinutes);
    const QDateTime end = SignTurnStatics::atClock(day, endHours, endMinutes);

    const auto shamsi = diagrams::calender::MyShamsi::miladiToShamsi(start);
    current_date_mc->setUp((shamsi ? shamsi->showStringFormat(false) : QString("")) + u' '
                               + UnicodeStatic::convert(diagrams::calender::CalenderConstants::getDayNameFarsi(start)),
                           false);
    // Equal start and end pass this test and give a day without rows; only a start after the end
    // leads back.
    if (start > end || minutesOf(entry.Waiting) == 0) {
        goBack();
        return;
    }

    contents::PageData rows;
    QDateTime t = start;
    // From 08:30 to 10:30 the rows start at 08:30, 09:00 and 10:00, and t is left at 11:00, the
    // value the request below is given. Only the first row can start off the full hour.
    while (t < end) {
        rows.links1.append(entry.linkData(t));
        t = SignTurnStatics::nextFullHour(t);
    }
    // The rows about to be built must not take another day's taken slots.
    SignTurnStatics::clearReservedList();
    postList_mc->setUp(rows);
    prev_mc->setVisible(daySkipper > 0);
    next_mc->setVisible(daySkipper < lastDay);
    loadReservedTimes(t);
}

void SignTurnTime::nextDay()
{
    // The limit holds here too, not only through the hidden button.
    if (daySkipper >= lastDay)
        return;
    ++daySkipper;
    updateInterface();
}

void SignTurnTime::previousDay()
{
    // daySkipper is unsigned, so a step below 0 would wrap to a huge number of days.
    if (daySkipper == 0)
        return;
    --daySkipper;
    updateInterface();
}

void SignTurnTime::loadReservedTimes(const QDateTime& day)
{
    // A late answer for the day just left would otherwise fill the shared list with that day's
    // slots.
    if (reservedTimes != nullptr)
        reservedTimes->cancel();
    loader_mc->setVisible(true);
    reservedTimes.reset(new PostOfficeReserveList(true, true));
    // Held weakly, as the callback may run after the page's loader is gone.
    QPointer<PreLoader> loader = loader_mc;
    reservedTimes->load(day, SignTurnStatics::selectedShobe().Id)
        .then(Callback::bind(this, &SignTurnTime::reservedTimesAnswered))
        .onConnected(Callback([loader] {
            if (loader != nullptr)
                loader->setVisible(false);
        }))
        .catchAndReload(SignTurnStatics::retryDelay);
}

void SignTurnTime::reservedTimesAnswered()
{
    SignTurnStatics::setReservedList(reservedTimes->data().Result);
}

void SignTurnTime::goBack()
{
    appManager::AppEventContent back = appManager::AppEventContent::lastPage();
    dispatchEvent(back);
}

void SignTurnTime::UnLoad(platform::events::Event* event)
{
    // Stopped before the page goes, so that no answer changes the shared state on behalf of a page
    // no longer shown.
    if (reservedTimes != nullptr)
        reservedTimes->cancel();
    PageContentBaseClass::UnLoad(event);
}

} // namespace post::ui::pages::signTurn
