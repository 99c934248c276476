/*
 * Turns a list of orders into one JSON text and sends it as a single request. load calls
 * batchText, which estimates the length and then serialises the map built by batchOf.
 */
#include "post/webservice/service/SubmitRequestList.h"

#include "com/velqorapp/JSONParser.h"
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
    loadParam(batchText(submitRequestList));
}

QString SubmitRequestList::batchText(const QList<type::SubmitRequestRespondModel>& submitRequestList)
{
    // The photos make nearly all of it; the other fields of an order stay well under the margin.
    constexpr qsizetype marginPerOrder = 8192;
    qsizetype expected = 64;
    // FileName carries the photo's text, so its length is counted per order. Two orders with
    // 100000 and 0 characters give 64 + 108192 + 8192 = 116448.
    for (const type::SubmitRequestRespondModel& order : submitRequestList)
        expected += order.FileName.size() + marginPerOrder;
    return com::velqorapp::JSONParser::stringify(QVariant(batchOf(submitRequestList)), expected);
}

QVariantMap SubmitRequestList::batchOf(const QList<type::SubmitRequestRespondModel>& submitRequestList)
{
    QVariantList orders;
    orders.reserve(submitRequestList.size());
    for (const type::SubmitRequestRespondModel& order : submitRequestList) {
        QVariantMap fields = OrderFields::common(order);
        // These two replace any values common has put under the same keys, and go out as the model
        // holds them, without the wholeNumber step of SubmitRequest.
        fields.insert(QStringLiteral("OriginPlaceId"), order.OriginPlaceId);
        fields.insert(QStringLiteral("DestinationPlaceId"), order.DestinationPlaceId);
        orders.append(fields);
    }
    // An empty list still yields the key, with an empty array under it.
    return QVariantMap{{QStringLiteral("UserRequestViewModels"), orders}};
}

} // namespace post::webservice::service
