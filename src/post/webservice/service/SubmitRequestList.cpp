#include "post/webservice/service/SubmitRequestList.h"

#include "post/webservice/service/OrderFields.h"

namespace post::webservice::service {

SubmitRequestList::SubmitRequestList()
    : BaseCaller(QStringLiteral("//api/mainapi/SubmitRequestList"), QVariant::fromValue(type::SubmitRequestRespond()),
                 false, false)
{
    neverCacheAnswers();
}

void SubmitRequestList::load(const QList<type::SubmitRequestRespondModel>& submitRequestList)
{
    loadParam(batchOf(submitRequestList));
}

QVariantMap SubmitRequestList::batchOf(const QList<type::SubmitRequestRespondModel>& submitRequestList)
{
    QVariantList orders;
    orders.reserve(submitRequestList.size());
    for (const type::SubmitRequestRespondModel& order : submitRequestList) {
        QVariantMap fields = OrderFields::common(order);
        fields.insert(QStringLiteral("OriginPlaceId"), order.OriginPlaceId);
        fields.insert(QStringLiteral("DestinationPlaceId"), order.DestinationPlaceId);
        orders.append(fields);
    }
    return QVariantMap{{QStringLiteral("UserRequestViewModels"), orders}};
}

} // namespace post::webservice::service
