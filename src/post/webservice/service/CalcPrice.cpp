#include "post/webservice/service/CalcPrice.h"

namespace post::webservice::service {

CalcPrice::CalcPrice()
    : BaseCaller(QStringLiteral("/api/mainapi/CalcPrice"), QVariant::fromValue(type::CalcPriceRespond()), false, false)
{
    onlyReads();
    // A price is asked for anew each time: the retry after a lost connection must not take a stored one.
    neverCacheAnswers();
}

void CalcPrice::load(int Lafaf, int DestinationCode, int InsuranceType, bool NonStandardPackage, int ParcelServiceType,
                     int ParcelType, const QString& Weight, int OriginCityId, int OriginStateId, int DetinationCityId,
                     int DestinationStateId, double InsurSayAmount, double RecieverPostalCode, double SenderPostalCode,
                     bool SendPlaceType, int Tls, bool ServiceTable, bool IsCOT, bool ElectronicTwoReceiptant,
                     bool SmsService, bool TwoReceiptant, bool IsBulkConsign, bool IsExpress, bool ElectronicDue,
                     int ExtraTime)
{
    loadParam(QVariantMap{
        {QStringLiteral("Lafaf"), Lafaf},
        {QStringLiteral("DestinationCode"), DestinationCode},
        {QStringLiteral("InsuranceType"), InsuranceType},
        {QStringLiteral("NonStandardPackage"), NonStandardPackage},
        {QStringLiteral("ParcelServiceType"), ParcelServiceType},
        {QStringLiteral("ParcelType"), ParcelType},
        {QStringLiteral("Weight"), Weight},
        {QStringLiteral("OriginCityId"), OriginCityId},
        {QStringLiteral("OriginStateId"), OriginStateId},
        {QStringLiteral("DetinationCityId"), DetinationCityId},
        {QStringLiteral("DestinationStateId"), DestinationStateId},
        {QStringLiteral("InsurSayAmount"), InsurSayAmount},
        {QStringLiteral("RecieverPostalCode"), RecieverPostalCode},
        {QStringLiteral("SenderPostalCode"), SenderPostalCode},
        {QStringLiteral("SendPlaceType"), SendPlaceType},
        {QStringLiteral("Tls"), Tls},
        {QStringLiteral("ServiceTable"), ServiceTable},
        {QStringLiteral("IsCOT"), IsCOT},
        {QStringLiteral("ElectronicTwoReceiptant"), ElectronicTwoReceiptant},
        {QStringLiteral("SmsService"), SmsService},
        {QStringLiteral("TwoReceiptant"), TwoReceiptant},
        {QStringLiteral("IsBulkConsign"), IsBulkConsign},
        {QStringLiteral("IsExpress"), IsExpress},
        {QStringLiteral("ElectronicDue"), ElectronicDue},
        {QStringLiteral("ExtraTime"), ExtraTime},
    });
}

} // namespace post::webservice::service
