#include "post/webservice/service/get_NezamVazife.h"

namespace post::webservice::service {

get_NezamVazife::get_NezamVazife(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/Api/MainApi/get_NezamVazife"), QVariant::fromValue(type::Get_NezamVazifeRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
    // A page asks again with the same object: no field of an earlier answer
    // may show through a later one that lacks it (a title, the table).
    mapEachAnswerOntoInitialModel();
}

void get_NezamVazife::load(const QString& code_meli)
{
    loadParam(QVariantMap{{QStringLiteral("code_meli"), code_meli}});
}

} // namespace post::webservice::service
