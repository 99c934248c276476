#include "post/webservice/service/SingleTracking.h"

namespace post::webservice::service {

SingleTracking::SingleTracking()
    : BaseCaller(QStringLiteral("/Api/MainApi/gettrack"), QVariant::fromValue(type::SingleTrackingRespond2()), false,
                 false, QDateTime(), true)
{
}

void SingleTracking::load(const QString& barcode)
{
    loadParam(QVariantMap{{QStringLiteral("barcode"), barcode}});
}

} // namespace post::webservice::service
