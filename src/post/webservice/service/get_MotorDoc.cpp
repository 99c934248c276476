#include "post/webservice/service/get_MotorDoc.h"

namespace post::webservice::service {

get_MotorDoc::get_MotorDoc(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/Api/MainApi/get_MotorDoc"), QVariant::fromValue(type::Get_NezamVazifeRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
    // A page asks again with the same object: no field of an earlier answer
    // may show through a later one that lacks it (a title, the table).
    mapEachAnswerOntoInitialModel();
}

void get_MotorDoc::load(const QString& serial, const QString& ircode)
{
    loadParam(QVariantMap{{QStringLiteral("serial"), serial}, {QStringLiteral("ircode"), ircode}});
}

} // namespace post::webservice::service
