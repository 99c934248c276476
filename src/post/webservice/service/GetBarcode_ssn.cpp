#include "post/webservice/service/GetBarcode_ssn.h"

namespace post::webservice::service {

GetBarcode_ssn::GetBarcode_ssn(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/Api/MainApi/GetBarcode_ssn"), QVariant::fromValue(type::GetBarcode_ssnRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
    // A page asks again with the same object: no field of an earlier answer
    // may show through a later one that lacks it (a title, the table).
    mapEachAnswerOntoInitialModel();
}

void GetBarcode_ssn::load(const QString& fromdate, const QString& ssn_pcode, const QString& todate, const QString& type)
{
    loadParam(QVariantMap{
        {QStringLiteral("fromdate"), fromdate},
        {QStringLiteral("ssn_pcode"), ssn_pcode},
        {QStringLiteral("todate"), todate},
        {QStringLiteral("type"), type},
    });
}

} // namespace post::webservice::service
