#include "post/webservice/service/CancelRequest.h"

namespace post::webservice::service {

CancelRequest::CancelRequest()
    : BaseCaller(QStringLiteral("//api/mainapi/CancelRequest"), QVariant::fromValue(type::RemoveUserAddressRespond()),
                 false, false, QDateTime(), true)
{
    neverCacheAnswers();
}

void CancelRequest::load(double requestId)
{
    loadParam(QVariantMap{{QStringLiteral("requestId"), requestId}});
}

} // namespace post::webservice::service
