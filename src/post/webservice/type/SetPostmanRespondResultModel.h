/*
 * Holds the assigned postman's details as properties read and written by name.
 */
#pragma once

#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// The postman assigned to an order, his position and distance.
struct SetPostmanRespondResultModel {
    Q_GADGET
    Q_PROPERTY(double Distance MEMBER Distance)
    Q_PROPERTY(QString Latitude MEMBER Latitude)
    Q_PROPERTY(QString Longitiude MEMBER Longitiude)
    Q_PROPERTY(QString MobileNumber MEMBER MobileNumber)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(double PostmanId MEMBER PostmanId)
public:
    // NaN until a distance is given, so 0 stays a real distance.
    double Distance = std::nan("");
    // The position is kept as text, unlike the numeric Distance.
    QString Latitude;
    QString Longitiude;
    QString MobileNumber;
    QString Name;
    double PostmanId = std::nan("");

    // Rows whose Distance or PostmanId is still NaN compare unequal, even to themselves.
    friend bool operator==(const SetPostmanRespondResultModel&, const SetPostmanRespondResultModel&) = default;
};

} // namespace post::webservice::type
