/*
 * Asks the appointment server for the taken slots of one branch and day, sending the date and the
 * branch id as one map.
 */
#include "post/webservice/service/PostOfficeReserveList/PostOfficeReserveList.h"

namespace post::webservice::service::PostOfficeReserveList {

PostOfficeReserveList::PostOfficeReserveList(bool offlineDataIsOK_v, bool instantOfflineData_v,
                                             const QDateTime& maximomOfflineData)
    : ReserveDomainCaller(QStringLiteral("PostOfficeReserveList"), QVariant::fromValue(PostOfficeReserveListRespond()),
                          offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, false)
{
    // The last constructor argument turns GET off, so the method does not show that this request
    // changes nothing; this call says so.
    onlyReads();
}

PostOfficeReserveList& PostOfficeReserveList::load(const QDateTime& date, qint64 OrderPostAddressId)
{
    loadOnReserveDomain(
        QVariantMap{{QStringLiteral("ReservedDate"), date}, {QStringLiteral("OrderPostAddressId"), OrderPostAddressId}});
    // The same object comes back, so a caller can chain on it.
    return *this;
}

} // namespace post::webservice::service::PostOfficeReserveList
