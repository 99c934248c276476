/*
 * Holds the collecting postman's details as properties read and written by name, with the picture
 * address derived on demand.
 */
#pragma once

#include "post/webservice/type/BaseResult.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// The postman who collects an order.
struct RequstPostmanRespondResultModel : BaseResult {
    Q_GADGET
    Q_PROPERTY(double Id MEMBER Id)
    Q_PROPERTY(QString MobileNumber MEMBER MobileNumber)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(QString PostmanType MEMBER PostmanType)
    Q_PROPERTY(QString ImageName MEMBER ImageName)
    Q_PROPERTY(QDateTime PostManDate MEMBER PostManDate)
public:
    // NaN marks an id not yet given, which keeps it apart from a real 0.
    double Id = std::nan("");
    QString MobileNumber;
    QString Name;
    QString PostmanType;
    QString ImageName;
    QDateTime PostManDate;

    // The postman's picture address; null when there is none.
    QString imageNameUrl() const;

    // NaN never equals NaN, so two rows without an Id compare unequal, even a row and its copy.
    friend bool operator==(const RequstPostmanRespondResultModel&, const RequstPostmanRespondResultModel&) = default;
};

} // namespace post::webservice::type
