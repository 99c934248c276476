#pragma once

#include "post/webservice/type/BaseResult.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// One complaint of a mobile number. stat is its state, 0 to 9; typid and
// svcid its kind and service in the complaint trees of the data files.
struct ListQvrRespondResultModel : BaseResult {
    Q_GADGET
    Q_PROPERTY(QString adate MEMBER adate)
    Q_PROPERTY(double key MEMBER key)
    Q_PROPERTY(double org MEMBER org)
    Q_PROPERTY(QString srial MEMBER srial)
    Q_PROPERTY(double stat MEMBER stat)
    Q_PROPERTY(double svcid MEMBER svcid)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(double typid MEMBER typid)
public:
    QString adate;
    double key = std::nan("");
    double org = std::nan("");
    QString srial;
    double stat = std::nan("");
    double svcid = std::nan("");
    QString title;
    double typid = std::nan("");

    // The tracking code as it is shown: its decimal text.
    QString keyText() const;

    friend bool operator==(const ListQvrRespondResultModel&, const ListQvrRespondResultModel&) = default;
};

// The complaints of a mobile number. Judged by the reply check.
struct ListQvrRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QList<post::webservice::type::ListQvrRespondResultModel> Result MEMBER Result)
public:
    double ErrorId = std::nan("");
    QString ErrorTitle;
    QList<ListQvrRespondResultModel> Result;
};

} // namespace post::webservice::type
