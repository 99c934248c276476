#include "post/webservice/service/CheckSpecialService.h"

namespace post::webservice::service {

CheckSpecialService::CheckSpecialService(bool offlineDataIsOK_v, bool instantOfflineData_v)
    : BaseCaller(QStringLiteral("/api/mainapi/CheckSpecialService"),
                 QVariant::fromValue(type::CheckSpecialServiceRespond()), offlineDataIsOK_v, instantOfflineData_v)
{
    onlyReads();
}

void CheckSpecialService::load(int FirstStateCode, int FirstCityCode, int LastStateCode, int LastCityCode,
                               int SPSTimeCode)
{
    loadParam(QVariantMap{
        {QStringLiteral("FirstStateCode"), FirstStateCode},
        {QStringLiteral("FirstCityCode"), FirstCityCode},
        {QStringLiteral("LastStateCode"), LastStateCode},
        {QStringLiteral("LastCityCode"), LastCityCode},
        {QStringLiteral("SPSTimeCode"), SPSTimeCode},
    });
}

} // namespace post::webservice::service
