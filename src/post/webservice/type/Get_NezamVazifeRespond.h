#pragma once

#include "post/webservice/type/BaseResult.h"
#include "post/webservice/type/NullableResult.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <cmath>

namespace post::webservice::type {

// One delivery event of a state document (a vehicle card or identity
// document, a motorcycle document, a driving licence, a conscription card).
struct SingleTrackingRespondResultModelTableModel : BaseResult {
    Q_GADGET
    Q_PROPERTY(QString Describe MEMBER Describe)
    Q_PROPERTY(QString Description MEMBER Description)
    Q_PROPERTY(QString DispatchPostNodeGroupName MEMBER DispatchPostNodeGroupName)
    Q_PROPERTY(QDateTime EVENT_TIME MEMBER EVENT_TIME)
    Q_PROPERTY(QString PARCEL_CODE MEMBER PARCEL_CODE)
    Q_PROPERTY(double POSTNODETYPE MEMBER POSTNODETYPE)
    Q_PROPERTY(QString SITEID MEMBER SITEID)
    Q_PROPERTY(QString TFDate MEMBER TFDate)
    Q_PROPERTY(QString State MEMBER State)
public:
    QString Describe;
    QString Description;
    QString DispatchPostNodeGroupName;
    QDateTime EVENT_TIME;
    QString PARCEL_CODE;
    double POSTNODETYPE = std::nan("");
    QString SITEID;
    QString TFDate;
    QString State;

    friend bool operator==(const SingleTrackingRespondResultModelTableModel&,
                           const SingleTrackingRespondResultModelTableModel&) = default;
};

struct SingleTrackingRespondResultModel {
    Q_GADGET
    Q_PROPERTY(QList<post::webservice::type::SingleTrackingRespondResultModelTableModel> Table MEMBER Table)
public:
    QList<SingleTrackingRespondResultModelTableModel> Table;

    friend bool operator==(const SingleTrackingRespondResultModel&, const SingleTrackingRespondResultModel&) = default;
};

// The delivery events of a state document, shared by the four document look-ups.
struct Get_NezamVazifeRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QVariant Result READ resultValue WRITE setResultValue)
public:
    double ErrorId = std::nan("");
    QString ErrorTitle;
    NullableResult<SingleTrackingRespondResultModel> Result;

    QVariant resultValue() const { return Result.plain(); }
    void setResultValue(const QVariant& plain) { Result.setPlain(plain); }

    // Only a failure id with a title to show is an error here; any other
    // answer lists whatever events it carries.
    bool showsError() const { return ErrorId < 0 && !ErrorTitle.isEmpty(); }
};

} // namespace post::webservice::type
