#pragma once

#include "post/webservice/type/BaseResult.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

#include <cmath>

namespace post::webservice::type {

// One order of the user as the web API lists it; also the form that the
// price calculator hands to its result page, whose fields feed the price
// operation. totalCount is set by the orders caller to the number of orders
// in the answer.
struct UserRequestRespondResultModel : BaseResult {
    Q_GADGET
    Q_PROPERTY(QDateTime DateTime MEMBER DateTime)
    Q_PROPERTY(QString Description MEMBER Description)
    Q_PROPERTY(QString Destination MEMBER Destination)
    Q_PROPERTY(QString DestinationLatitude MEMBER DestinationLatitude)
    Q_PROPERTY(QString DestinationLongName MEMBER DestinationLongName)
    Q_PROPERTY(QVariant DestinationLongitiude MEMBER DestinationLongitiude)
    Q_PROPERTY(QVariant DestinationPlaceId MEMBER DestinationPlaceId)
    Q_PROPERTY(QString DestinationShortName MEMBER DestinationShortName)
    Q_PROPERTY(double DetinationCityId MEMBER DetinationCityId)
    Q_PROPERTY(double Id MEMBER Id)
    Q_PROPERTY(QString ImageFile MEMBER ImageFile)
    Q_PROPERTY(QString ImageName MEMBER ImageName)
    Q_PROPERTY(QString NumberOfTruk MEMBER NumberOfTruk)
    Q_PROPERTY(QString Origin MEMBER Origin)
    Q_PROPERTY(double OriginCityId MEMBER OriginCityId)
    Q_PROPERTY(QString OriginLatitude MEMBER OriginLatitude)
    Q_PROPERTY(QString OriginLongName MEMBER OriginLongName)
    Q_PROPERTY(QString OriginLongitiude MEMBER OriginLongitiude)
    Q_PROPERTY(QString OriginPlaceId MEMBER OriginPlaceId)
    Q_PROPERTY(QString OriginShortName MEMBER OriginShortName)
    Q_PROPERTY(double Status MEMBER Status)
    Q_PROPERTY(QString Title MEMBER Title)
    Q_PROPERTY(QString TrukType MEMBER TrukType)
    Q_PROPERTY(double TrukTypeId MEMBER TrukTypeId)
    Q_PROPERTY(double BarTypeId MEMBER BarTypeId)
    Q_PROPERTY(QString BarType MEMBER BarType)
    Q_PROPERTY(double UserId MEMBER UserId)
    Q_PROPERTY(QString Volume MEMBER Volume)
    Q_PROPERTY(QString BarCode MEMBER BarCode)
    Q_PROPERTY(QString Weight MEMBER Weight)
    Q_PROPERTY(int AcceptOrderId MEMBER AcceptOrderId)
    Q_PROPERTY(QString RecieverFirstName MEMBER RecieverFirstName)
    Q_PROPERTY(QString RecieverLastName MEMBER RecieverLastName)
    Q_PROPERTY(QString RecieverPostalCode MEMBER RecieverPostalCode)
    Q_PROPERTY(QString SenderPostalCode MEMBER SenderPostalCode)
    Q_PROPERTY(QString Code MEMBER Code)
    Q_PROPERTY(QString StatusValue MEMBER StatusValue)
    Q_PROPERTY(QString FirstName MEMBER FirstName)
    Q_PROPERTY(QString LastName MEMBER LastName)
    Q_PROPERTY(QString ParcelTypeVal MEMBER ParcelTypeVal)
    Q_PROPERTY(QString ParcelServiceTypeVal MEMBER ParcelServiceTypeVal)
    Q_PROPERTY(QString NonStandardPackageVal MEMBER NonStandardPackageVal)
    Q_PROPERTY(bool NonStandardPackage MEMBER NonStandardPackage)
    Q_PROPERTY(QString InsuranceTypeVal MEMBER InsuranceTypeVal)
    Q_PROPERTY(QString InsurSayAmount MEMBER InsurSayAmount)
    Q_PROPERTY(int InsuranceType MEMBER InsuranceType)
    Q_PROPERTY(int ParcelServiceType MEMBER ParcelServiceType)
    Q_PROPERTY(int ParcelType MEMBER ParcelType)
    Q_PROPERTY(int OriginStateId MEMBER OriginStateId)
    Q_PROPERTY(int DestinationStateId MEMBER DestinationStateId)
    Q_PROPERTY(QString PostOfficeDescription MEMBER PostOfficeDescription)
    Q_PROPERTY(QDateTime PostOfficeNewDate MEMBER PostOfficeNewDate)
    Q_PROPERTY(QString PostOfficeNewTime MEMBER PostOfficeNewTime)
    Q_PROPERTY(QDateTime GetDateTime MEMBER GetDateTime)
    Q_PROPERTY(bool IsLiquid MEMBER IsLiquid)
    Q_PROPERTY(bool IsBreakable MEMBER IsBreakable)
    Q_PROPERTY(QString RecieverMobileNumber MEMBER RecieverMobileNumber)
    Q_PROPERTY(QString SenderMobileNumber MEMBER SenderMobileNumber)
    Q_PROPERTY(QString PriceSum MEMBER PriceSum)
    Q_PROPERTY(bool HasAnswer MEMBER HasAnswer)
    Q_PROPERTY(bool HasPostman MEMBER HasPostman)
    Q_PROPERTY(int ExtraTime MEMBER ExtraTime)
    Q_PROPERTY(int totalCount MEMBER totalCount)
    Q_PROPERTY(bool SendPlaceType MEMBER SendPlaceType)
    Q_PROPERTY(int Tls MEMBER Tls)
    Q_PROPERTY(bool ServiceTable MEMBER ServiceTable)
    Q_PROPERTY(bool IsCOT MEMBER IsCOT)
    Q_PROPERTY(bool ElectronicTwoReceiptant MEMBER ElectronicTwoReceiptant)
    Q_PROPERTY(bool SmsService MEMBER SmsService)
    Q_PROPERTY(bool TwoReceiptant MEMBER TwoReceiptant)
    Q_PROPERTY(int DestinationCode MEMBER DestinationCode)
    Q_PROPERTY(bool IsBulkConsign MEMBER IsBulkConsign)
    Q_PROPERTY(bool IsExpress MEMBER IsExpress)
    Q_PROPERTY(bool ElectronicDue MEMBER ElectronicDue)
    Q_PROPERTY(int Lafaf MEMBER Lafaf)
    Q_PROPERTY(QString Message MEMBER Message)
public:
    QDateTime DateTime;
    QString Description;
    QString Destination;
    QString DestinationLatitude;
    QString DestinationLongName;
    QVariant DestinationLongitiude;
    QVariant DestinationPlaceId;
    QString DestinationShortName;
    double DetinationCityId = std::nan("");
    double Id = std::nan("");
    QString ImageFile;
    QString ImageName;
    QString NumberOfTruk;
    QString Origin;
    double OriginCityId = std::nan("");
    QString OriginLatitude;
    QString OriginLongName;
    QString OriginLongitiude;
    QString OriginPlaceId;
    QString OriginShortName;
    double Status = std::nan("");
    QString Title;
    QString TrukType;
    double TrukTypeId = std::nan("");
    double BarTypeId = std::nan("");
    QString BarType;
    double UserId = std::nan("");
    QString Volume;
    QString BarCode;
    QString Weight;
    int AcceptOrderId = 0;
    QString RecieverFirstName;
    QString RecieverLastName;
    QString RecieverPostalCode;
    QString SenderPostalCode;
    QString Code;
    QString StatusValue;
    QString FirstName;
    QString LastName;
    QString ParcelTypeVal;
    QString ParcelServiceTypeVal;
    QString NonStandardPackageVal;
    bool NonStandardPackage = false;
    QString InsuranceTypeVal;
    QString InsurSayAmount;
    int InsuranceType = 0;
    int ParcelServiceType = 0;
    int ParcelType = 0;
    int OriginStateId = 0;
    int DestinationStateId = 0;
    QString PostOfficeDescription;
    QDateTime PostOfficeNewDate;
    QString PostOfficeNewTime;
    QDateTime GetDateTime;
    bool IsLiquid = false;
    bool IsBreakable = false;
    QString RecieverMobileNumber;
    QString SenderMobileNumber;
    QString PriceSum;
    bool HasAnswer = false;
    bool HasPostman = false;
    int ExtraTime = 0;
    int totalCount = 0;
    bool SendPlaceType = false;
    int Tls = 0;
    bool ServiceTable = false;
    bool IsCOT = false;
    bool ElectronicTwoReceiptant = false;
    bool SmsService = false;
    bool TwoReceiptant = false;
    int DestinationCode = 0;
    bool IsBulkConsign = false;
    bool IsExpress = false;
    bool ElectronicDue = false;
    int Lafaf = 0;
    QString Message;

    friend bool operator==(const UserRequestRespondResultModel&, const UserRequestRespondResultModel&) = default;
};

} // namespace post::webservice::type
