/*
 * Fetches the cities of one province by GET, with the province passed as stateId.
 */
#include "post/webservice/service/ServiceCity.h"

namespace post::webservice::service {

ServiceCity::ServiceCity(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/Api/MainApi/ServiceCity"), QVariant::fromValue(type::ServiceCityRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
}

void ServiceCity::load(const QString& stateId)
{
    // The id stays text all the way and is not parsed here, so the caller supplies it in decimal
    // form.
    loadParam(QVariantMap{{QStringLiteral("stateId"), stateId}});
}

} // namespace post::webservice::service
