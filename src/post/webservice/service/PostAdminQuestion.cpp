/*
 * Wraps the list of answers in one QVariant and hands it to loadParam as the request body; the
 * reply is read as a PostAdminQuestionRespond.
 */
#include "post/webservice/service/PostAdminQuestion.h"

namespace post::webservice::service {

PostAdminQuestion::PostAdminQuestion(bool offlineDataIsOK_v, bool instantOfflineData_v,
                                     const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/Api/MainApi/PostAdminQuestion"),
                 QVariant::fromValue(type::PostAdminQuestionRespond()), offlineDataIsOK_v, instantOfflineData_v,
                 maximomOfflineData)
{
    // The offline arguments come from the caller and allow offline data by default, so this call
    // is what rules it out.
    neverCacheAnswers();
}

void PostAdminQuestion::load(const QList<type::PostAdminQuestionRequest>& answers)
{
    loadParam(QVariant::fromValue(answers));
}

} // namespace post::webservice::service
