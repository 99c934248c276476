#include "post/webservice/service/GetCities.h"

#include "platform/runtime/Timer.h"

namespace post::webservice::service {

namespace {
QDateTime tenMinutesAgo()
{
    return QDateTime::fromMSecsSinceEpoch(platform::runtime::epochTime() - 10 * 60 * 1000);
}
} // namespace

GetCities::GetCities(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("//api/mainapi/GetCities"), QVariant::fromValue(type::GetCitiesRespond()),
                 offlineDataIsOK_v, instantOfflineData_v,
                 maximomOfflineData.isValid() ? maximomOfflineData : tenMinutesAgo())
{
    onlyReads();
}

void GetCities::load(const QString& CountryId, const QString& StateId)
{
    loadParam(QVariantMap{{QStringLiteral("CountryId"), CountryId}, {QStringLiteral("StateId"), StateId}});
}

} // namespace post::webservice::service
