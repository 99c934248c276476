#include "post/webservice/service/ListQvr.h"

namespace post::webservice::service {

ListQvr::ListQvr(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/Api/MainApi/ListQvr"), QVariant::fromValue(type::ListQvrRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
}

void ListQvr::load(const QString& Phone)
{
    loadParam(QVariantMap{{QStringLiteral("Phone"), Phone}});
}

} // namespace post::webservice::service
