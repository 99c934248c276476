#pragma once

#include "post/webservice/type/BaseResult.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// One base office of the jobs bank. A number that is 0 is shown as "-".
struct WorkBankBaseOfficeRespondResult : BaseResult {
    Q_GADGET
    Q_PROPERTY(double Id MEMBER Id)
    Q_PROPERTY(QString State MEMBER State)
    Q_PROPERTY(QString OfficeName MEMBER OfficeName)
    Q_PROPERTY(QString Postalcode MEMBER Postalcode)
    Q_PROPERTY(double SubNumber MEMBER SubNumber)
    Q_PROPERTY(double Phone MEMBER Phone)
    Q_PROPERTY(double PreNumber MEMBER PreNumber)
    Q_PROPERTY(double MobileNumber MEMBER MobileNumber)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(QString Address MEMBER Address)
public:
    double Id = std::nan("");
    QString State;
    QString OfficeName;
    QString Postalcode;
    double SubNumber = std::nan("");
    double Phone = std::nan("");
    double PreNumber = std::nan("");
    double MobileNumber = std::nan("");
    QString Name;
    QString Address;

    friend bool operator==(const WorkBankBaseOfficeRespondResult&, const WorkBankBaseOfficeRespondResult&) = default;
};

// The base offices of the jobs bank. Judged by the reply check.
struct WorkBankBaseOfficeRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QList<post::webservice::type::WorkBankBaseOfficeRespondResult> Result MEMBER Result)
public:
    double ErrorId = std::nan("");
    QString ErrorTitle;
    QList<WorkBankBaseOfficeRespondResult> Result;
};

} // namespace post::webservice::type
