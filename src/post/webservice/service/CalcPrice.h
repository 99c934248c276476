#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/CalcPriceRespond.h"

namespace post::webservice::service {

// The postage of an item. The review page and the plain price page send the
// first fourteen values; the service-desk price page sends all of them.
class CalcPrice : public BaseCaller {
    Q_OBJECT
public:
    CalcPrice();

    type::CalcPriceRespond& data() { return dataAs<type::CalcPriceRespond>(); }
    void load(int Lafaf, int DestinationCode, int InsuranceType, bool NonStandardPackage, int ParcelServiceType,
              int ParcelType, const QString& Weight, int OriginCityId, int OriginStateId, int DetinationCityId,
              int DestinationStateId, double InsurSayAmount, double RecieverPostalCode, double SenderPostalCode,
              bool SendPlaceType = false, int Tls = -1, bool ServiceTable = false, bool IsCOT = false,
              bool ElectronicTwoReceiptant = false, bool SmsService = false, bool TwoReceiptant = false,
              bool IsBulkConsign = false, bool IsExpress = false, bool ElectronicDue = false, int ExtraTime = 0);
};

} // namespace post::webservice::service
