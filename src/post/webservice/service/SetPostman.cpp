/*
 * Requests a postman for one order by GET, with the order's id as requestId.
 */
#include "post/webservice/service/SetPostman.h"

namespace post::webservice::service {

SetPostman::SetPostman()
    : BaseCaller(QStringLiteral("/Api/MainApi/SetPostman"), QVariant::fromValue(type::SetPostmanRespond()),
                 false, false, QDateTime(), true)
{
    // Though sent by GET, this is no plain read, so each request has to reach the server.
    neverCacheAnswers();
}

void SetPostman::load(double requestId)
{
    loadParam(QVariantMap{{QStringLiteral("requestId"), requestId}});
}

} // namespace post::webservice::service
