#pragma once

#include "platform/data/ModelClass.h"
#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// A parcel pick-up order: the current order that the wizard edits, and the
// stored form of an order kept for later. Written and read only by member
// name, through the JSON mapper and the key-value store.
struct SubmitRequestRespondModel {
    Q_GADGET
    Q_PROPERTY(QString Id MEMBER Id)
    Q_PROPERTY(bool IsSelected MEMBER IsSelected)
    Q_PROPERTY(QString Description MEMBER Description)
    Q_PROPERTY(QString Destination MEMBER Destination)
    Q_PROPERTY(qint64 DestinationId MEMBER DestinationId)
    Q_PROPERTY(QString DestinationShortName MEMBER DestinationShortName)
    Q_PROPERTY(QString DestinationLongName MEMBER DestinationLongName)
    Q_PROPERTY(QString DestinationLatitude MEMBER DestinationLatitude)
    Q_PROPERTY(QString DestinationLongitiude MEMBER DestinationLongitiude)
    Q_PROPERTY(QString DestinationPlaceId MEMBER DestinationPlaceId)
    Q_PROPERTY(QString ImageFile MEMBER ImageFile)
    Q_PROPERTY(QString NumberOfTruk MEMBER NumberOfTruk)
    Q_PROPERTY(QString Origin MEMBER Origin)
    Q_PROPERTY(qint64 OriginId MEMBER OriginId)
    Q_PROPERTY(QString OriginShortName MEMBER OriginShortName)
    Q_PROPERTY(QString OriginPlaceId MEMBER OriginPlaceId)
    Q_PROPERTY(QString OriginLongName MEMBER OriginLongName)
    Q_PROPERTY(QString OriginLatitude MEMBER OriginLatitude)
    Q_PROPERTY(QString OriginLongitiude MEMBER OriginLongitiude)
    Q_PROPERTY(QString Title MEMBER Title)
    Q_PROPERTY(QString TrukTypeId MEMBER TrukTypeId)
    Q_PROPERTY(QString TrukTypeTitle MEMBER TrukTypeTitle)
    Q_PROPERTY(QString BarTypeId MEMBER BarTypeId)
    Q_PROPERTY(QString BarTypeTitle MEMBER BarTypeTitle)
    Q_PROPERTY(QString Weight MEMBER Weight)
    Q_PROPERTY(QString RecieverFirstName MEMBER RecieverFirstName)
    Q_PROPERTY(QString RecieverLastName MEMBER RecieverLastName)
    Q_PROPERTY(QString RecieverPostalCode MEMBER RecieverPostalCode)
    Q_PROPERTY(QString SenderPostalCode MEMBER SenderPostalCode)
    Q_PROPERTY(QString Volume MEMBER Volume)
    Q_PROPERTY(int Lafaf MEMBER Lafaf)
    Q_PROPERTY(int InsuranceType MEMBER InsuranceType)
    Q_PROPERTY(int ParcelType MEMBER ParcelType)
    Q_PROPERTY(bool NonStandardPackage MEMBER NonStandardPackage)
    Q_PROPERTY(int ParcelServiceType MEMBER ParcelServiceType)
    Q_PROPERTY(QString SenderLastName MEMBER SenderLastName)
    Q_PROPERTY(QString SenderFirstName MEMBER SenderFirstName)
    Q_PROPERTY(QString SenderMobileNumber MEMBER SenderMobileNumber)
    Q_PROPERTY(QString RecieverMobileNumber MEMBER RecieverMobileNumber)
    Q_PROPERTY(bool IsBreakable MEMBER IsBreakable)
    Q_PROPERTY(bool IsLiquid MEMBER IsLiquid)
    Q_PROPERTY(QString FileName MEMBER FileName)
    Q_PROPERTY(int SpsTls MEMBER SpsTls)
    Q_PROPERTY(QString ReciverDesc MEMBER ReciverDesc)
    Q_PROPERTY(QString SenderDesc MEMBER SenderDesc)
    Q_PROPERTY(QString PriceSum MEMBER PriceSum)
    Q_PROPERTY(int LafafStatus MEMBER LafafStatus)
    Q_PROPERTY(QString OutInsuranceAmount MEMBER OutInsuranceAmount)
    Q_PROPERTY(QString OutTaxAmount MEMBER OutTaxAmount)
    Q_PROPERTY(QString OutPostalCommAmount MEMBER OutPostalCommAmount)
    Q_PROPERTY(QString OutCustomerCommAmount MEMBER OutCustomerCommAmount)
    Q_PROPERTY(int OriginStateId MEMBER OriginStateId)
    Q_PROPERTY(int DestinationStateId MEMBER DestinationStateId)
    Q_PROPERTY(double InsurSayAmount MEMBER InsurSayAmount)
    Q_PROPERTY(QString Prohibited MEMBER Prohibited)
public:
    // Identifies an order kept for later; none until it is first kept.
    QString Id;
    bool IsSelected = false;
    // The declared contents of the parcel.
    QString Description = QStringLiteral("");
    // The receiver's address as text.
    QString Destination = QStringLiteral("");
    // The address-book entry chosen as the destination; 0 when typed. The
    // server's ids go beyond 32 bits.
    qint64 DestinationId = 0;
    QString DestinationShortName = QStringLiteral("");
    QString DestinationLongName = QStringLiteral("");
    QString DestinationLatitude = QStringLiteral("");
    QString DestinationLongitiude = QStringLiteral("");
    // The destination town's id (in truck orders, the place's id of the places API).
    QString DestinationPlaceId = QStringLiteral("");
    // Never empty, so the review list always has its picture line.
    QString ImageFile = QStringLiteral("sample");
    QString NumberOfTruk = QStringLiteral("");
    // The sender's address as text.
    QString Origin = QStringLiteral("");
    // The address-book entry chosen as the origin; 0 when typed.
    qint64 OriginId = 0;
    QString OriginShortName = QStringLiteral("");
    // The origin town's id (in truck orders, the place's id of the places API).
    QString OriginPlaceId = QStringLiteral("");
    QString OriginLongName = QStringLiteral("");
    QString OriginLatitude = QStringLiteral("");
    QString OriginLongitiude = QStringLiteral("");
    QString Title = QStringLiteral("");
    QString TrukTypeId = QStringLiteral("");
    QString TrukTypeTitle = QStringLiteral("");
    QString BarTypeId = QStringLiteral("");
    QString BarTypeTitle = QStringLiteral("");
    // Grams, as typed.
    QString Weight = QStringLiteral("");
    QString RecieverFirstName;
    QString RecieverLastName;
    QString RecieverPostalCode;
    QString SenderPostalCode;
    // The caption of the chosen packaging size; none without packaging.
    QString Volume;
    // The chosen packaging size's id; 0 for none.
    int Lafaf = 0;
    // 1 no valuables, 2 cash, 3 bank papers, 5 other; 0 not chosen (sent as 1).
    int InsuranceType = 0;
    // 1 envelope, 2 parcel; 3 and 4 under the registered service.
    int ParcelType = 0;
    bool NonStandardPackage = false;
    // 1 express, 2 registered, 3 special with a delivery time, 5 city courier.
    int ParcelServiceType = 0;
    QString SenderLastName;
    QString SenderFirstName;
    QString SenderMobileNumber;
    QString RecieverMobileNumber;
    bool IsBreakable = false;
    bool IsLiquid = false;
    // The order's photo as Base64 text, once submitted or kept.
    QString FileName;
    // The special service's delivery time; 0 under other services.
    int SpsTls = 0;
    QString ReciverDesc;
    QString SenderDesc;
    // The amounts of the last price check, as texts.
    QString PriceSum;
    // Packaging asked for: 0 none, 1 envelope sizes, 2 box sizes.
    int LafafStatus = 0;
    QString OutInsuranceAmount;
    QString OutTaxAmount;
    QString OutPostalCommAmount;
    QString OutCustomerCommAmount;
    int OriginStateId = 0;
    int DestinationStateId = 0;
    // The declared value of the contents.
    double InsurSayAmount = std::nan("");
    // "true" once the user has confirmed the notice on forbidden contents.
    QString Prohibited = QStringLiteral("");
};

// Known to the mapper by name wherever the model is used.
inline const auto registeredSubmitRequestRespondModel =
    platform::data::ModelClass::registerModel<SubmitRequestRespondModel>(QStringLiteral("post.webservice.type.SubmitRequestRespondModel"));

} // namespace post::webservice::type
