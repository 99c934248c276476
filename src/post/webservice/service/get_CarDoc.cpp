#include "post/webservice/service/get_CarDoc.h"

namespace post::webservice::service {

get_CarDoc::get_CarDoc(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/Api/MainApi/get_CarCard"), QVariant::fromValue(type::Get_NezamVazifeRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
    // A page asks again with the same object: no field of an earlier answer
    // may show through a later one that lacks it (a title, the table).
    mapEachAnswerOntoInitialModel();
}

void get_CarDoc::load(const QString& serial1, const QString& serial2, const QString& ircode, const QString& letter,
                      const QString& flag)
{
    loadParam(QVariantMap{
        {QStringLiteral("serial1"), serial1},
        {QStringLiteral("serial2"), serial2},
        {QStringLiteral("ircode"), ircode},
        {QStringLiteral("letter"), letter},
        {QStringLiteral("flag"), flag},
    });
}

} // namespace post::webservice::service
