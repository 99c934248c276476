/*
 * Accepts an offer with a GET request that carries the offer's id as porterageOrderId.
 */
#include "post/webservice/service/SubmitPorterageOrder.h"

namespace post::webservice::service {

SubmitPorterageOrder::SubmitPorterageOrder()
    : BaseCaller(QStringLiteral("/api/mainapi/SubmitPorterageOrder"), QVariant::fromValue(type::SubmitPorterageOrderRespond()),
                 false, false, QDateTime(), true)
{
    // A stored reply would show an offer as accepted without the server knowing of it, whatever
    // the request method.
    neverCacheAnswers();
}

void SubmitPorterageOrder::load(double porterageOrderId)
{
    loadParam(QVariantMap{{QStringLiteral("porterageOrderId"), porterageOrderId}});
}

} // namespace post::webservice::service
