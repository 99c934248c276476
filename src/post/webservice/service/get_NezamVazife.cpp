#include "post/webservice/service/get_NezamVazife.h"

namespace post::webservice::service {

get_NezamVazife::get_NezamVazife(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/Api/MainApi/get_NezamVazife"), QVariant::fromValue(type::Get_NezamVazifeRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
}

void get_NezamVazife::load(const QString& code_meli)
{
    loadParam(QVariantMap{{QStringLiteral("code_meli"), code_meli}});
}

} // namespace post::webservice::service
