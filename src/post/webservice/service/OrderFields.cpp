#include "post/webservice/service/OrderFields.h"

namespace post::webservice::service {

QVariantMap OrderFields::common(const type::SubmitRequestRespondModel& order)
{
    return {
        {QStringLiteral("Description"), order.Description},
        {QStringLiteral("Destination"), order.Destination},
        {QStringLiteral("ImageFile"), order.FileName},
        {QStringLiteral("Origin"), order.Origin},
        {QStringLiteral("OriginId"), order.OriginId},
        {QStringLiteral("Title"), order.Title},
        {QStringLiteral("TrukTypeId"), order.TrukTypeId},
        {QStringLiteral("Weight"), order.Weight},
        {QStringLiteral("DestinationLatitude"), order.DestinationLatitude},
        {QStringLiteral("DestinationLongitiude"), order.DestinationLongitiude},
        {QStringLiteral("OriginLatitude"), order.OriginLatitude},
        {QStringLiteral("OriginLongitiude"), order.OriginLongitiude},
        {QStringLiteral("DestinationShortName"), order.DestinationShortName},
        {QStringLiteral("DestinationLongName"), order.DestinationLongName},
        {QStringLiteral("OriginShortName"), order.OriginShortName},
        {QStringLiteral("OriginLongName"), order.OriginLongName},
        {QStringLiteral("RecieverFirstName"), order.RecieverFirstName},
        {QStringLiteral("RecieverLastName"), order.RecieverLastName},
        {QStringLiteral("RecieverPostalCode"), order.RecieverPostalCode},
        {QStringLiteral("SenderPostalCode"), order.SenderPostalCode},
        {QStringLiteral("Volume"), order.Volume},
        {QStringLiteral("InsuranceType"), order.InsuranceType},
        {QStringLiteral("ParcelType"), order.ParcelType},
        {QStringLiteral("NonStandardPackage"), order.NonStandardPackage},
        {QStringLiteral("ParcelServiceType"), order.ParcelServiceType},
        {QStringLiteral("InsurSayAmount"), order.InsurSayAmount},
        {QStringLiteral("FirstName"), order.SenderFirstName},
        {QStringLiteral("LastName"), order.SenderLastName},
        {QStringLiteral("SenderMobileNumber"), order.SenderMobileNumber},
        {QStringLiteral("RecieverMobileNumber"), order.RecieverMobileNumber},
        {QStringLiteral("IsBreakable"), order.IsBreakable},
        {QStringLiteral("IsLiquid"), order.IsLiquid},
        {QStringLiteral("PriceSum"), order.PriceSum},
    };
}

qint64 OrderFields::wholeNumber(const QString& text)
{
    bool isNumber = false;
    const qint64 number = text.trimmed().toLongLong(&isNumber);
    return isNumber ? number : 0;
}

} // namespace post::webservice::service
