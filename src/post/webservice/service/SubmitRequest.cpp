/*
 * Builds the request map of a single order and sends it. OrderFields::common supplies the fields
 * also used by SubmitRequestList, and load lays the fields of this operation over them before
 * loadParam.
 */
#include "post/webservice/service/SubmitRequest.h"

#include "post/webservice/service/OrderFields.h"

namespace post::webservice::service {

SubmitRequest::SubmitRequest()
    : BaseCaller(QStringLiteral("//api/mainapi/SubmitRequest"), QVariant::fromValue(type::SubmitRequestRespond()),
                 false, false)
{
    neverCacheAnswers();
}

void SubmitRequest::load(const type::SubmitRequestRespondModel& order)
{
    QVariantMap fields = OrderFields::common(order);
    // Inserting a map replaces the values of keys already present, so these entries win over
    // common and must come after it. The place ids go out twice: unchanged under the CityId names
    // and through wholeNumber under the PlaceId names. An InsuranceType of 0 goes out as 1; other
    // values stay.
    fields.insert(QVariantMap{
        {QStringLiteral("Description"), combinedDescription(order)},
        {QStringLiteral("OriginCityId"), order.OriginPlaceId},
        {QStringLiteral("DestinationCityId"), order.DestinationPlaceId},
        {QStringLiteral("OriginStateId"), order.OriginStateId},
        {QStringLiteral("DestinationStateId"), order.DestinationStateId},
        {QStringLiteral("OriginPlaceId"), OrderFields::wholeNumber(order.OriginPlaceId)},
        {QStringLiteral("DestinationPlaceId"), OrderFields::wholeNumber(order.DestinationPlaceId)},
        {QStringLiteral("InsuranceType"), order.InsuranceType == 0 ? 1 : order.InsuranceType},
        {QStringLiteral("OutInsuranceAmount"), order.OutInsuranceAmount},
        {QStringLiteral("OutTaxAmount"), order.OutTaxAmount},
        {QStringLiteral("OutPostalCommAmount"), order.OutPostalCommAmount},
        {QStringLiteral("OutCustomerCommAmount"), order.OutCustomerCommAmount},
        {QStringLiteral("Lafaf"), order.Lafaf},
    });
    loadParam(fields);
}

QString SubmitRequest::combinedDescription(const type::SubmitRequestRespondModel& order)
{
    // Both labels are written even when a note is empty, so an order without notes still ends in
    // the two bare labels.
    return order.Description + QStringLiteral("  توضیحات فرستنده:") + order.SenderDesc
           + QStringLiteral("  توضیحات گیرنده:") + order.ReciverDesc;
}

} // namespace post::webservice::service
