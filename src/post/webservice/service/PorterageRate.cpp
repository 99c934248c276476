#include "post/webservice/service/PorterageRate.h"

namespace post::webservice::service {

PorterageRate::PorterageRate()
    : BaseCaller(QStringLiteral("/api/mainapi/PorterageRate"), QVariant::fromValue(type::PorterageRateRespond()),
                 false, false, QDateTime(), true)
{
    neverCacheAnswers();
}

void PorterageRate::load(double porterageOrderId, int rate)
{
    loadParam(QVariantMap{{QStringLiteral("porterageOrderId"), porterageOrderId}, {QStringLiteral("rate"), rate}});
}

} // namespace post::webservice::service
