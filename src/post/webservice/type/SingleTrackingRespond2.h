#pragma once

#include "post/webservice/type/BaseResult.h"
#include "post/webservice/type/NullableResult.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <cmath>

namespace post::webservice::type {

// One event of a tracked postal item. Type: 1 arrived at an exchange point,
// 2 left one, 3 entered distribution, 4 held at a counter.
struct SingleTrackingRespondResultModelTableModel2 : BaseResult {
    Q_GADGET
    Q_PROPERTY(double DType MEMBER DType)
    Q_PROPERTY(QString Describe MEMBER Describe)
    Q_PROPERTY(double PostnodeID MEMBER PostnodeID)
    Q_PROPERTY(QString State MEMBER State)
    Q_PROPERTY(QString TDate MEMBER TDate)
    Q_PROPERTY(QString TFDate MEMBER TFDate)
    Q_PROPERTY(double Type MEMBER Type)
public:
    double DType = std::nan("");
    QString Describe;
    double PostnodeID = std::nan("");
    QString State;
    QString TDate;
    QString TFDate;
    double Type = std::nan("");

    friend bool operator==(const SingleTrackingRespondResultModelTableModel2&,
                           const SingleTrackingRespondResultModelTableModel2&) = default;
};

struct SingleTrackingRespondResultModel2 {
    Q_GADGET
    Q_PROPERTY(QList<post::webservice::type::SingleTrackingRespondResultModelTableModel2> Table MEMBER Table)
public:
    QList<SingleTrackingRespondResultModelTableModel2> Table;

    friend bool operator==(const SingleTrackingRespondResultModel2&, const SingleTrackingRespondResultModel2&) = default;
};

// The events of one postal item by its barcode, in the server's order.
struct SingleTrackingRespond2 {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QVariant Result READ resultValue WRITE setResultValue)
public:
    double ErrorId = std::nan("");
    QString ErrorTitle;
    NullableResult<SingleTrackingRespondResultModel2> Result;

    QVariant resultValue() const { return Result.plain(); }
    void setResultValue(const QVariant& plain) { Result.setPlain(plain); }

    // The tracking page shows the server's title in place of the events for
    // any id but 0, but only when there is a title to show.
    bool showsError() const { return ErrorId != 0 && !ErrorTitle.isEmpty(); }
};

} // namespace post::webservice::type
