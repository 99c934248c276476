#include "post/webservice/service/GetIsicRecord.h"

namespace post::webservice::service {

GetIsicRecord::GetIsicRecord(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/Api/MainApi/GetIsicRecord"), QVariant::fromValue(type::GetIsicRecordRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
    // Each count stands alone: a count missing from an answer must not show
    // the one before it, or the text "null" that it would make of it.
    mapEachAnswerOntoInitialModel();
}

void GetIsicRecord::load(const QString& isic, const QString& stateId)
{
    loadParam(QVariantMap{{QStringLiteral("isic"), isic}, {QStringLiteral("stateId"), stateId}});
}

} // namespace post::webservice::service
