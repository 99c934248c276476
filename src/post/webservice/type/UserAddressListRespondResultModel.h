#pragma once

#include "post/webservice/type/BaseResult.h"

#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// One saved address of the user; Latitude and Longitiude are decimal texts.
struct UserAddressListRespondResultModel : BaseResult {
    Q_GADGET
    Q_PROPERTY(QString Address MEMBER Address)
    Q_PROPERTY(double Id MEMBER Id)
    Q_PROPERTY(QString Latitude MEMBER Latitude)
    Q_PROPERTY(QString Longitiude MEMBER Longitiude)
    Q_PROPERTY(int StateId MEMBER StateId)
    Q_PROPERTY(int TownId MEMBER TownId)
    Q_PROPERTY(QString State MEMBER State)
    Q_PROPERTY(QString Town MEMBER Town)
    Q_PROPERTY(QString PostalCode MEMBER PostalCode)
public:
    QString Address;
    double Id = std::nan("");
    QString Latitude;
    QString Longitiude;
    int StateId = 0;
    int TownId = 0;
    QString State;
    QString Town;
    QString PostalCode;

    friend bool operator==(const UserAddressListRespondResultModel&, const UserAddressListRespondResultModel&) = default;
};

} // namespace post::webservice::type
