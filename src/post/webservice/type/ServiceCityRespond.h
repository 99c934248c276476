#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// One city of a province in the name filters; offered in a pick list, never as a list row.
struct ServiceCityRespondResultModel {
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString Title MEMBER Title)
public:
    int Id = 0;
    QString Title;

    friend bool operator==(const ServiceCityRespondResultModel&, const ServiceCityRespondResultModel&) = default;
};

struct ServiceCityRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QList<post::webservice::type::ServiceCityRespondResultModel> Result MEMBER Result)
public:
    double ErrorId = std::nan("");
    QString ErrorTitle;
    QList<ServiceCityRespondResultModel> Result;

    // The pickers take only a clean answer that names at least one city.
    bool accepted() const { return ErrorId == 0 && !Result.isEmpty(); }
};

} // namespace post::webservice::type
