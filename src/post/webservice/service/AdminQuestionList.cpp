/*
 * Fetches the survey questions by GET, with forOrder as the one parameter; it is sent as text, and
 * the caller's offline settings pass to the base class.
 */
#include "post/webservice/service/AdminQuestionList.h"

namespace post::webservice::service {

AdminQuestionList::AdminQuestionList(bool offlineDataIsOK_v, bool instantOfflineData_v,
                                     const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/Api/MainApi/AdminQuestionList"), QVariant::fromValue(type::AdminQuestionListRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
}

void AdminQuestionList::load(const QString& forOrder)
{
    loadParam(QVariantMap{{QStringLiteral("forOrder"), forOrder}});
}

} // namespace post::webservice::service
