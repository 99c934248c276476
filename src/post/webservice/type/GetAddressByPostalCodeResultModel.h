#pragma once

#include "platform/data/ModelClass.h"
#include <QObject>
#include <QString>

namespace post::webservice::type {

// The address behind a postal code, with the province and town and their ids.
struct GetAddressByPostalCodeResultModel {
    Q_GADGET
    Q_PROPERTY(QString State MEMBER State)
    Q_PROPERTY(QString Town MEMBER Town)
    Q_PROPERTY(QString Address MEMBER Address)
    Q_PROPERTY(QString StateId MEMBER StateId)
    Q_PROPERTY(QString TownId MEMBER TownId)
public:
    QString State;
    QString Town;
    QString Address;
    QString StateId;
    QString TownId;
};

// Known to the mapper by name wherever the model is used.
inline const auto registeredGetAddressByPostalCodeResultModel =
    platform::data::ModelClass::registerModel<GetAddressByPostalCodeResultModel>(QStringLiteral("post.webservice.type.GetAddressByPostalCodeResultModel"));

} // namespace post::webservice::type
