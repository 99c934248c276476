#pragma once

#include "post/webservice/type/BaseResult.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// One province of the name filters and of the jobs bank's province list.
struct ServiceStateRespondResultModel : BaseResult {
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString Title MEMBER Title)
public:
    int Id = 0;
    QString Title;

    friend bool operator==(const ServiceStateRespondResultModel&, const ServiceStateRespondResultModel&) = default;
};

struct ServiceStateRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QList<post::webservice::type::ServiceStateRespondResultModel> Result MEMBER Result)
public:
    double ErrorId = std::nan("");
    QString ErrorTitle;
    QList<ServiceStateRespondResultModel> Result;

    // The pickers take only a clean answer that names at least one province.
    bool accepted() const { return ErrorId == 0 && !Result.isEmpty(); }
};

} // namespace post::webservice::type
