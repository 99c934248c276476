#include "post/webservice/service/get_MotorDoc.h"

namespace post::webservice::service {

get_MotorDoc::get_MotorDoc(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/Api/MainApi/get_MotorDoc"), QVariant::fromValue(type::Get_NezamVazifeRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
}

void get_MotorDoc::load(const QString& serial, const QString& ircode)
{
    loadParam(QVariantMap{{QStringLiteral("serial"), serial}, {QStringLiteral("ircode"), ircode}});
}

} // namespace post::webservice::service
