#pragma once

#include "contents/LinkData.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// The opening hours of a branch on one weekday. The initial values are the
// activity of a day the branch is closed: no hours, and one slot of a whole day.
struct OrderPostAddressRespondResultModelActivityModel {
    Q_GADGET
    Q_PROPERTY(QString Day MEMBER Day)
    Q_PROPERTY(QString End MEMBER End)
    Q_PROPERTY(double Id MEMBER Id)
    Q_PROPERTY(double OrderPostAddressId MEMBER OrderPostAddressId)
    Q_PROPERTY(QString PersianDay MEMBER PersianDay)
    Q_PROPERTY(QString Start MEMBER Start)
    Q_PROPERTY(double Waiting MEMBER Waiting)
    Q_PROPERTY(QDateTime _currentDate MEMBER _currentDate)
public:
    // The weekday's English name, "Sunday" ... "Saturday".
    QString Day = QStringLiteral("");
    // Closing and opening times as "hh:mm:ss".
    QString End = QStringLiteral("00:00:00");
    double Id = -1;
    double OrderPostAddressId = std::nan("");
    QString PersianDay;
    QString Start = QStringLiteral("00:00:00");
    // Minutes per appointment slot; 0 offers no slots.
    double Waiting = 1440;
    // Only on the copies of linkData: the start of one hour row of the booking page.
    QDateTime _currentDate;

    // A link whose dynamic data is a copy of this activity starting at the date.
    contents::LinkData linkData(const QDateTime& date) const;

    friend bool operator==(const OrderPostAddressRespondResultModelActivityModel&,
                           const OrderPostAddressRespondResultModelActivityModel&) = default;
};

} // namespace post::webservice::type
