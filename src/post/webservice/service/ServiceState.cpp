/*
 * Fetches the list of provinces by GET.
 */
#include "post/webservice/service/ServiceState.h"

namespace post::webservice::service {

ServiceState::ServiceState(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/Api/MainApi/ServiceState"), QVariant::fromValue(type::ServiceStateRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
}

void ServiceState::load()
{
    // No argument is passed because the list depends on no input; the Id of a province is what
    // ServiceCity then takes as stateId.
    loadParam();
}

} // namespace post::webservice::service
