/*
 * Sends the booking of one slot to the appointment server, in the same two fields that
 * PostOfficeReserveList uses for its query.
 */
#include "post/webservice/service/ReservePost/ReservePost.h"

namespace post::webservice::service::ReservePost {

ReservePost::ReservePost()
    : ReserveDomainCaller(QStringLiteral("ReservePost"), QVariant::fromValue(ReservePostRespond()), false, false,
                          QDateTime(), false)
{
    // A booking writes, so it rules out stored answers where PostOfficeReserveList calls onlyReads
    // instead.
    neverCacheAnswers();
}

ReservePost& ReservePost::load(const QDateTime& date, qint64 OrderPostAddressId)
{
    loadOnReserveDomain(
        QVariantMap{{QStringLiteral("ReservedDate"), date}, {QStringLiteral("OrderPostAddressId"), OrderPostAddressId}});
    return *this;
}

} // namespace post::webservice::service::ReservePost
