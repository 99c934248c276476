#include "post/webservice/service/GetIsicRecord.h"

namespace post::webservice::service {

GetIsicRecord::GetIsicRecord(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/Api/MainApi/GetIsicRecord"), QVariant::fromValue(type::GetIsicRecordRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
}

void GetIsicRecord::load(const QString& isic, const QString& stateId)
{
    loadParam(QVariantMap{{QStringLiteral("isic"), isic}, {QStringLiteral("stateId"), stateId}});
}

} // namespace post::webservice::service
