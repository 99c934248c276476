#pragma once

#include "post/webservice/type/BaseResult.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// One business activity of the jobs bank's tree; an activity of level 4 has
// no level below and carries the number of units instead.
struct WorkBankRespondResultModel : BaseResult {
    Q_GADGET
    Q_PROPERTY(QString Code MEMBER Code)
    Q_PROPERTY(QString Title MEMBER Title)
    Q_PROPERTY(double Level MEMBER Level)
public:
    QString Code;
    QString Title;
    double Level = std::nan("");

    friend bool operator==(const WorkBankRespondResultModel&, const WorkBankRespondResultModel&) = default;
};

// One level of the jobs bank, or the activities matching a search.
struct WorkBankRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QList<post::webservice::type::WorkBankRespondResultModel> Result MEMBER Result)
public:
    double ErrorId = std::nan("");
    QString ErrorTitle;
    QList<WorkBankRespondResultModel> Result;

    // The page lists only a clean answer; any other shows the title and goes back.
    bool accepted() const { return ErrorId == 0; }
};

} // namespace post::webservice::type
