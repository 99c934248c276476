/*
 * Holds the reply with the user's appointments, one row model for each. The properties expose the
 * fields by name to Qt's meta-object system, while appointment() reduces the list to a single row.
 * Numbers start as NaN, so an unset value can be told from a real 0.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <cmath>
#include <optional>

namespace post::webservice::service::UserReserveList {

// One appointment of the user, with its branch.
struct UserReserveListRespondResultModel {
    // Q_GADGET leaves the access private, so the "public:" before the fields is needed even in a
    // struct.
    Q_GADGET
    Q_PROPERTY(QString Address MEMBER Address)
    Q_PROPERTY(QString City MEMBER City)
    Q_PROPERTY(QDateTime ReservedDate MEMBER ReservedDate)
    Q_PROPERTY(double Distance MEMBER Distance)
    Q_PROPERTY(double Id MEMBER Id)
    Q_PROPERTY(double Latitude MEMBER Latitude)
    Q_PROPERTY(QVariant LocId MEMBER LocId)
    Q_PROPERTY(double Longitude MEMBER Longitude)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(double OrderPostAddressId MEMBER OrderPostAddressId)
    Q_PROPERTY(double Phone MEMBER Phone)
    Q_PROPERTY(double PostalCode MEMBER PostalCode)
    Q_PROPERTY(QString State MEMBER State)
    Q_PROPERTY(double Time MEMBER Time)
    Q_PROPERTY(QString Town MEMBER Town)
public:
    QString Address;
    QString City;
    // Decides which row appointment() returns; it may be invalid, and such a row ranks last.
    QDateTime ReservedDate;
    double Distance = std::nan("");
    double Id = std::nan("");
    double Latitude = std::nan("");
    QVariant LocId;
    double Longitude = std::nan("");
    QString Name;
    double OrderPostAddressId = std::nan("");
    double Phone = std::nan("");
    double PostalCode = std::nan("");
    QString State;
    double Time = std::nan("");
    QString Town;

    // NaN differs even from itself, so two rows whose numbers are unset compare unequal, a row and
    // its copy included.
    friend bool operator==(const UserReserveListRespondResultModel&, const UserReserveListRespondResultModel&) = default;
};

// The user's appointments; taken without looking at the envelope.
struct UserReserveListRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QVariant ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QList<post::webservice::service::UserReserveList::UserReserveListRespondResultModel> Result MEMBER Result)
public:
    double ErrorId = std::nan("");
    QVariant ErrorTitle;
    // Keeps the order it was filled in; appointment() does not need it sorted.
    QList<UserReserveListRespondResultModel> Result;

    // The user's appointment: the one of the latest start; none without rows.
    std::optional<UserReserveListRespondResultModel> appointment() const;
};

} // namespace post::webservice::service::UserReserveList
