#pragma once

#include "platform/events/EventDispatcher.h"
#include "post/webservice/service/PostOfficeReserveList/PostOfficeReserveListRespond.h"
#include "post/webservice/service/UserReserveList/UserReserveListRespond.h"
#include "post/webservice/type/OrderPostAddressRespondResultModel.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace post::ui::pages::signTurn {

// The booking state that the day page, its slot buttons and the reservation
// button share: the branch of the open day, the taken slots of the shown day
// and the user's own reservations, with one change event for all of them.
// It lives as long as the application object and is reachable only from the
// classes of this package.
class SignTurnStatics {
    friend class SignTurnTime;
    friend class TimeItem;
    friend class SignTimeMinutes;
    friend class ReservedTurnButton;
    // The benchmark's way in, to hold a taken list without a server.
    friend struct SignTurnStaticsPeer;

public:
    SignTurnStatics() = delete;

    static inline const QString CHANGE = QStringLiteral("change");
    static constexpr qint64 retryDelay = 4000;

private:
    using Branch = webservice::type::OrderPostAddressRespondResultModel;
    using TakenSlot = webservice::service::PostOfficeReserveList::PostOfficeReserveListRespondResultModel;
    using Slot = webservice::service::PostOfficeReserveList::PostOfficeReserveListRespond::Slot;
    using Reservation = webservice::service::UserReserveList::UserReserveListRespondResultModel;

    // The branch whose day is shown; the slot buttons book at its Id.
    static Branch& selectedShobe();
    static platform::events::EventDispatcher& dispatcher();

    // Keeps a copy of the shown day's taken slots and sends the change event.
    static void setReservedList(const QList<TakenSlot>& list);
    // Forgets the taken slots while a new day's are on their way, so that no
    // slot is judged against another day's or branch's list.
    static void clearReservedList();
    static bool hasReservedList();
    // A booking of this device: the slot is the user's from now on.
    static void addOwnReservation(const QDateTime& start);
    static Slot amIreserved(const QDateTime& date);

    // Fetches the user's reservations again; also the listener of sign-in,
    // sign-out and the application coming back to the foreground.
    static void loadMyTurns();
    // The user's latest reservation, past ones included; none when signed out
    // or before an answer for this session.
    static std::optional<Reservation> getMyReservation();

    // The device's current time, on the runtime's clock.
    static QDateTime now();
    // The next full hour after the date.
    static QDateTime nextFullHour(const QDateTime& date);
    // The day at hours and minutes; values past a day run on into the next.
    static QDateTime atClock(const QDate& day, unsigned hours, unsigned minutes);
};

} // namespace post::ui::pages::signTurn
