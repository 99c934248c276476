#include "post/webservice/service/SingleTracking.h"

namespace post::webservice::service {

SingleTracking::SingleTracking()
    : BaseCaller(QStringLiteral("/Api/MainApi/gettrack"), QVariant::fromValue(type::SingleTrackingRespond2()), false,
                 false, QDateTime(), true)
{
    // A page asks again with the same object: no field of an earlier answer
    // may show through a later one that lacks it (a title, the table).
    mapEachAnswerOntoInitialModel();
}

void SingleTracking::load(const QString& barcode)
{
    loadParam(QVariantMap{{QStringLiteral("barcode"), barcode}});
}

} // namespace post::webservice::service
