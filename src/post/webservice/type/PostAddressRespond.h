#pragma once

#include "post/webservice/type/BaseResult.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// One post office of the locator; Latitude and Longitude are 0 for an office without a map point.
struct PostAddressRespondResultModel : BaseResult {
    Q_GADGET
    Q_PROPERTY(double Id MEMBER Id)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(QString State MEMBER State)
    Q_PROPERTY(QString City MEMBER City)
    Q_PROPERTY(QString Town MEMBER Town)
    Q_PROPERTY(QString Address MEMBER Address)
    Q_PROPERTY(double PostalCode MEMBER PostalCode)
    Q_PROPERTY(double Latitude MEMBER Latitude)
    Q_PROPERTY(double Longitude MEMBER Longitude)
    Q_PROPERTY(double LocId MEMBER LocId)
    Q_PROPERTY(double Distance MEMBER Distance)
public:
    double Id = std::nan("");
    QString Name;
    QString State;
    QString City;
    QString Town;
    QString Address;
    double PostalCode = std::nan("");
    double Latitude = std::nan("");
    double Longitude = std::nan("");
    double LocId = std::nan("");
    double Distance = std::nan("");

    friend bool operator==(const PostAddressRespondResultModel&, const PostAddressRespondResultModel&) = default;
};

// One page of post offices.
struct PostAddressRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QList<post::webservice::type::PostAddressRespondResultModel> Result MEMBER Result)
public:
    static constexpr int pageSize = 20;

    double ErrorId = std::nan("");
    QString ErrorTitle;
    QList<PostAddressRespondResultModel> Result;

    // The locator lists only a clean page; any other shows the title.
    bool accepted() const { return ErrorId == 0; }
    // A full page lets the list ask for the next one; a shorter page is the last.
    bool hasNextPage() const { return Result.size() >= pageSize; }
};

} // namespace post::webservice::type
