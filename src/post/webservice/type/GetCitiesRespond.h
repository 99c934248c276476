#pragma once

#include "post/webservice/type/BaseResult.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// One country, province or city of the address pickers.
struct GetCitiesRespondResultModel : BaseResult {
    Q_GADGET
    Q_PROPERTY(double Id MEMBER Id)
    Q_PROPERTY(QString Title MEMBER Title)
public:
    double Id = std::nan("");
    QString Title;

    friend bool operator==(const GetCitiesRespondResultModel&, const GetCitiesRespondResultModel&) = default;
};

// The places of one level of the address pickers; judged by the reply check.
struct GetCitiesRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QList<post::webservice::type::GetCitiesRespondResultModel> Result MEMBER Result)
public:
    double ErrorId = std::nan("");
    QString ErrorTitle;
    QList<GetCitiesRespondResultModel> Result;
};

} // namespace post::webservice::type
