#pragma once

#include "post/webservice/type/BaseResult.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// The signed-in user's profile.
struct UserProfileRespondResultModel : BaseResult {
    Q_GADGET
    Q_PROPERTY(QDateTime DateTime MEMBER DateTime)
    Q_PROPERTY(QString EmailAddress MEMBER EmailAddress)
    Q_PROPERTY(double Id MEMBER Id)
    Q_PROPERTY(QString ImageFile MEMBER ImageFile)
    Q_PROPERTY(QString ImageName MEMBER ImageName)
    Q_PROPERTY(QString MobileNumber MEMBER MobileNumber)
    Q_PROPERTY(QString FirstName MEMBER FirstName)
    Q_PROPERTY(QString LastName MEMBER LastName)
    Q_PROPERTY(QString NationalCode MEMBER NationalCode)
    Q_PROPERTY(QString SmartNumber MEMBER SmartNumber)
    Q_PROPERTY(QDateTime BornDate MEMBER BornDate)
    Q_PROPERTY(QString Phone MEMBER Phone)
    Q_PROPERTY(QString GenderTitle MEMBER GenderTitle)
    Q_PROPERTY(int Gender MEMBER Gender)
public:
    QDateTime DateTime;
    QString EmailAddress;
    double Id = std::nan("");
    QString ImageFile;
    QString ImageName;
    QString MobileNumber;
    QString FirstName;
    QString LastName;
    QString NationalCode;
    QString SmartNumber;
    QDateTime BornDate;
    QString Phone;
    QString GenderTitle;
    int Gender = 0;

    // The profile picture's address; null when there is none.
    QString imageNameUrl() const;

    friend bool operator==(const UserProfileRespondResultModel&, const UserProfileRespondResultModel&) = default;
};

} // namespace post::webservice::type
