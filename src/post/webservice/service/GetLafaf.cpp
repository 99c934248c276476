#include "post/webservice/service/GetLafaf.h"

namespace post::webservice::service {

GetLafaf::GetLafaf(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/api/mainapi/getlafaf"), QVariant::fromValue(type::GetLafafRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
}

void GetLafaf::load()
{
    loadParam();
}

} // namespace post::webservice::service
