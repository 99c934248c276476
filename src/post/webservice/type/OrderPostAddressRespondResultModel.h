#pragma once

#include "post/webservice/type/BaseResult.h"
#include "post/webservice/type/OrderPostAddressRespondResultModelActivityModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <cmath>

namespace post::webservice::type {

// One post-office branch that takes counter appointments, with its weekly
// opening hours. Id is kept whole: branch ids do not fit 32 bits.
struct OrderPostAddressRespondResultModel : BaseResult {
    Q_GADGET
    Q_PROPERTY(QString Address MEMBER Address)
    Q_PROPERTY(QString City MEMBER City)
    Q_PROPERTY(double Distance MEMBER Distance)
    Q_PROPERTY(qint64 Id MEMBER Id)
    Q_PROPERTY(double Latitude MEMBER Latitude)
    Q_PROPERTY(QVariant LocId MEMBER LocId)
    Q_PROPERTY(double Longitude MEMBER Longitude)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(double Phone MEMBER Phone)
    Q_PROPERTY(double PostalCode MEMBER PostalCode)
    Q_PROPERTY(QString State MEMBER State)
    Q_PROPERTY(QString Time READ Time WRITE setTime)
    Q_PROPERTY(QString Town MEMBER Town)
    Q_PROPERTY(QList<post::webservice::type::OrderPostAddressRespondResultModelActivityModel> Activity MEMBER Activity)
public:
    using ActivityModel = OrderPostAddressRespondResultModelActivityModel;

    QString Address;
    QString City;
    double Distance = std::nan("");
    qint64 Id = 0;
    double Latitude = std::nan("");
    QVariant LocId;
    double Longitude = std::nan("");
    QString Name;
    double Phone = std::nan("");
    double PostalCode = std::nan("");
    QString State;
    QString Town;
    QList<ActivityModel> Activity;

    // Today's closing hour: the hours of the End of today's activity.
    QString Time() const;
    // The answer's own "Time" is kept apart and never read.
    void setTime(const QString& time) { writtenTime = time; }

    // The activity of the device's today plus the days to skip: the first
    // element named for that weekday, else the closed-day activity. Friday,
    // the weekly day off, has no name and so always gets the closed day.
    ActivityModel currentDateActivity(int daysToSkip = 0) const;

    friend bool operator==(const OrderPostAddressRespondResultModel&, const OrderPostAddressRespondResultModel&) = default;

private:
    QString writtenTime;
};

} // namespace post::webservice::type
