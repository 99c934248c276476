/*
 * Holds one booking state for the running application and answers from it which slots are free,
 * taken or the user's own, and which reservation the user has. The taken list and its index by
 * start time are filled, extended and emptied together, and amIreserved reads the index alone.
 * loadMyTurns fetches the user's reservations through one caller kept in the state, and
 * getMyReservation gives one out only while the session is the one last answered. A change event
 * follows a new list, a new own booking, an answer, and a loadMyTurns without a session; clearing
 * the list sends none.
 */
#include "post/ui/pages/signTurn/SignTurnStatics.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timer.h"
#include "post/core/EventManager.h"
#include "post/core/Manager.h"
#include "post/core/UserManager.h"
#include "post/webservice/service/UserReserveList/UserReserveList.h"

#include <QHash>
#include <QPointer>

namespace post::ui::pages::signTurn {

using platform::events::Callback;
using platform::events::Event;
using webservice::service::PostOfficeReserveList::PostOfficeReserveListRespond;
using webservice::service::UserReserveList::UserReserveList;

namespace {

// A child of the application object: a new run (a new application) starts
// with a state of its own, and the caller goes with the application it served.
struct BookingState : QObject {
    using QObject::QObject;

    webservice::type::OrderPostAddressRespondResultModel selectedShobe;
    std::optional<PostOfficeReserveListRespond> reservedTimes;
    // The held rows by start, the first row of a start winning as in the
    // list's own look-up: every slot shown asks at each change.
    QHash<qint64, bool> takenAt;
    platform::events::EventDispatcher dispatcher;
    QPointer<UserReserveList> service_loadMyTurns;
    // The session whose reservations the caller last answered with: another
    // user's appointment never shows in between.
    QString answeredFor;
};

BookingState& state()
{
    // The QPointer turns null when the application deletes its child, so the next call builds a
    // fresh state instead of using a deleted one. Without a runtime the state has no parent to
    // delete it.
    static QPointer<BookingState> current;
    if (current == nullptr) {
        platform::runtime::Runtime* runtime = platform::runtime::Runtime::current();
        current = new BookingState(runtime != nullptr ? &runtime->application() : nullptr);
    }
    return *current;
}

void sendChange()
{
    Event change(SignTurnStatics::CHANGE);
    state().dispatcher.dispatchEvent(change);
}

} // namespace

SignTurnStatics::Branch& SignTurnStatics::selectedShobe() { return state().selectedShobe; }

platform::events::EventDispatcher& SignTurnStatics::dispatcher() { return state().dispatcher; }

void SignTurnStatics::setReservedList(const QList<TakenSlot>& list)
{
    BookingState& booking = state();
    booking.reservedTimes = PostOfficeReserveListRespond();
    booking.reservedTimes->Result = list;
    booking.takenAt.clear();
    // Rows without a valid start stay in the list but get no entry in the index. Of two rows at
    // 09:00 where only the second is the user's, the index keeps false and the slot reads as
    // Taken.
    for (const TakenSlot& row : list)
        if (row.ReservedDate.isValid() && !booking.takenAt.contains(row.ReservedDate.toMSecsSinceEpoch()))
            booking.takenAt.insert(row.ReservedDate.toMSecsSinceEpoch(), row.IsItYou);
    sendChange();
}

void SignTurnStatics::clearReservedList()
{
    state().reservedTimes.reset();
    state().takenAt.clear();
}

bool SignTurnStatics::hasReservedList() { return state().reservedTimes.has_value(); }

void SignTurnStatics::addOwnReservation(const QDateTime& start)
{
    BookingState& booking = state();
    // With no list there is nothing to extend, and no change event goes out.
    if (!booking.reservedTimes)
        return;
    TakenSlot own;
    own.ReservedDate = start;
    own.IsItYou = true;
    own.OrderPostAddressId = double(selectedShobe().Id);
    // Put first in the list and written over any entry in the index, so that both keep the rule
    // that the first row of a start wins.
    booking.reservedTimes->Result.prepend(own);
    booking.takenAt.insert(start.toMSecsSinceEpoch(), true);
    sendChange();
}

// The list's own rule (PostOfficeReserveListRespond::slotAt), by the index.
SignTurnStatics::Slot SignTurnStatics::amIreserved(const QDateTime& date)
{
    const BookingState& booking = state();
    const auto found = booking.takenAt.constFind(date.toMSecsSinceEpoch());
    // The index is asked before the clock, so a past slot of the user's still reads as Yours,
    // while a past slot that nobody holds reads as Taken.
    if (found != booking.takenAt.cend())
        return found.value() ? Slot::Yours : Slot::Taken;
    return date < now() ? Slot::Taken : Slot::Free;
}

void SignTurnStatics::loadMyTurns()
{
    // One listener, so that each trigger holds it once.
    static const Callback reloadTrigger = [] { loadMyTurns(); };
    if (post::core::Manager::userManager != nullptr) {
        post::core::Manager::userManager->addEventListener(post::core::EventManager::LOGGED, reloadTrigger);
        post::core::Manager::userManager->addEventListener(post::core::EventManager::LOGOUT, reloadTrigger);
    }
    if (platform::runtime::Runtime* runtime = platform::runtime::Runtime::current())
        runtime->application().addEventListener(Event::ACTIVATE, reloadTrigger);
    // Without a session the event is enough: getMyReservation gives none by itself.
    if (!post::core::UserManager::isActive()) {
        sendChange();
        return;
    }
    BookingState& booking = state();
    if (booking.service_loadMyTurns != nullptr) {
        booking.service_loadMyTurns->cansel(true);
        booking.service_loadMyTurns->changeOfflineDate(now());
    } else {
        booking.service_loadMyTurns = new UserReserveList(true, true);
        booking.service_loadMyTurns->setParent(&booking);
    }
    UserReserveList& caller = *booking.service_loadMyTurns;
    caller.load().then(Callback([] {
        // Set before the event, since a listener that asks getMyReservation during it would
        // otherwise get none.
        state().answeredFor = post::core::UserManager::token();
        sendChange();
    }));
    caller.catchAndReload(retryDelay);
}

std::optional<SignTurnStatics::Reservation> SignTurnStatics::getMyReservation()
{
    const BookingState& booking = state();
    if (!post::core::UserManager::isActive() || booking.service_loadMyTurns == nullptr
        || booking.answeredFor != post::core::UserManager::token())
        return std::nullopt;
    return booking.service_loadMyTurns->data().appointment();
}

QDateTime SignTurnStatics::now() { return QDateTime::fromMSecsSinceEpoch(platform::runtime::epochTime()); }

QDateTime SignTurnStatics::nextFullHour(const QDateTime& date)
{
    // 09:20 is cut to 09:00 and gives 10:00; 10:00 itself gives 11:00, so a loop that steps by
    // this moves on.
    const QDateTime hour(date.date(), QTime(date.time().hour(), 0));
    return hour.addSecs(3600);
}

QDateTime SignTurnStatics::atClock(const QDate& day, unsigned hours, unsigned minutes)
{
    // A time within the day is set by the clock, as seconds added to midnight can miss it on a day
    // when the clocks change.
    if (hours < 24 && minutes < 60)
        return QDateTime(day, QTime(int(hours), int(minutes)));
    // 24:00 gives the next day's midnight and 25:30 gives 01:30 there, which a QTime cannot hold.
    // The qint64 keeps large values from wrapping.
    return QDateTime(day, QTime(0, 0)).addSecs(qint64(hours) * 3600 + qint64(minutes) * 60);
}

} // namespace post::ui::pages::signTurn
