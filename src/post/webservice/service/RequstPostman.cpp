/*
 * Asks by GET for the postman of one order, with the order's id as the single parameter.
 */
#include "post/webservice/service/RequstPostman.h"

namespace post::webservice::service {

// The offline options are the caller's here, while SetPostman fixes both to false and turns
// caching off.
RequstPostman::RequstPostman(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/api/mainapi/RequstPostman"), QVariant::fromValue(type::RequstPostmanRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
}

void RequstPostman::load(double requestId)
{
    loadParam(QVariantMap{{QStringLiteral("requestId"), requestId}});
}

} // namespace post::webservice::service
