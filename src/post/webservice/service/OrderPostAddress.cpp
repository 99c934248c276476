#include "post/webservice/service/OrderPostAddress.h"

#include "post/webservice/service/PostAddress.h"

namespace post::webservice::service {

OrderPostAddress::OrderPostAddress(bool offlineDataIsOK_v, bool instantOfflineData_v,
                                   const QDateTime& maximomOfflineData)
    : ReserveDomainCaller(QStringLiteral("OrderPostAddress"), QVariant::fromValue(type::OrderPostAddressRespond()),
                          offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, false)
{
    onlyReads();
}

OrderPostAddress& OrderPostAddress::load(int Skip, int Take, double Lat, double Lon, const QString& Srch,
                                         const QString& state, const QString& city)
{
    QVariantMap fields = PostAddress::searchFields(Skip, Take, Lat, Lon, Srch, state, city);
    fields.insert(QStringLiteral("State"), fields.take(QStringLiteral("state")));
    fields.insert(QStringLiteral("City"), fields.take(QStringLiteral("city")));
    loadOnReserveDomain(fields);
    return *this;
}

} // namespace post::webservice::service
