/*
 * Describes one offer as a value that can be copied, compared and mapped by property name.
 */
#pragma once

#include "post/webservice/type/BaseResult.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// One carrier's offer for an order. Status 0 or less can be accepted, 4 rated.
struct PorterageOrderRespondResultModel : BaseResult {
    Q_GADGET
    Q_PROPERTY(QDateTime DateTime MEMBER DateTime)
    Q_PROPERTY(QString Description MEMBER Description)
    Q_PROPERTY(double FixPrice MEMBER FixPrice)
    Q_PROPERTY(double Id MEMBER Id)
    Q_PROPERTY(double OrderPrice MEMBER OrderPrice)
    Q_PROPERTY(QString Porterage MEMBER Porterage)
    Q_PROPERTY(double PorterageId MEMBER PorterageId)
    Q_PROPERTY(int Rate MEMBER Rate)
    Q_PROPERTY(int Status MEMBER Status)
public:
    QDateTime DateTime;
    QString Description;
    // NaN marks a price that has not been filled in, which keeps it apart from a real price of 0.
    double FixPrice = std::nan("");
    double Id = std::nan("");
    double OrderPrice = std::nan("");
    QString Porterage;
    double PorterageId = std::nan("");
    int Rate = 0;
    // An int has no such marker: an offer whose Status was never filled reads 0, within the
    // acceptable range.
    int Status = 0;

    // Includes the BaseResult part; any NaN member makes two offers unequal.
    friend bool operator==(const PorterageOrderRespondResultModel&, const PorterageOrderRespondResultModel&) = default;
};

} // namespace post::webservice::type
