/*
 * Looks up one complaint with a GET request that carries its tracking code as PublicKey.
 */
#include "post/webservice/service/QueryQvr.h"

namespace post::webservice::service {

// The offline options go through as the caller gave them; unlike SaveNewQvr, this class does not
// call neverCacheAnswers.
QueryQvr::QueryQvr(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/Api/MainApi/QueryQvr"), QVariant::fromValue(type::QueryQvrRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
}

void QueryQvr::load(const QString& PublicKey)
{
    loadParam(QVariantMap{{QStringLiteral("PublicKey"), PublicKey}});
}

} // namespace post::webservice::service
