/*
 * Requests the user's appointments through the reserve-domain base class instead of BaseCaller
 * directly. The constructor hands over the bare operation name, without a path, and an empty reply
 * model.
 */
#include "post/webservice/service/UserReserveList/UserReserveList.h"

namespace post::webservice::service::UserReserveList {

UserReserveList::UserReserveList(bool offlineDataIsOK_v, bool instantOfflineData_v,
                                 const QDateTime& maximomOfflineData)
    : ReserveDomainCaller(QStringLiteral("UserReserveList"), QVariant::fromValue(UserReserveListRespond()),
                          offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
}

UserReserveList& UserReserveList::load()
{
    loadOnReserveDomain();
    // The same object comes back, not a copy, so calls can be chained.
    return *this;
}

} // namespace post::webservice::service::UserReserveList
