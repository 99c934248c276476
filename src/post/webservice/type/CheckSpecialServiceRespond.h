#pragma once

#include "platform/data/ModelClass.h"
#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// Whether the special service with the chosen delivery time is possible:
// "ErrorId" 0 yes; below 0 no, and "ErrorTitle" lists the possible days.
struct CheckSpecialServiceRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(bool Result MEMBER Result)
public:
    double ErrorId = std::nan("");
    QString ErrorTitle;
    bool Result = false;
};

// Known to the mapper by name wherever the model is used.
inline const auto registeredCheckSpecialServiceRespond =
    platform::data::ModelClass::registerModel<CheckSpecialServiceRespond>(QStringLiteral("post.webservice.type.CheckSpecialServiceRespond"));

} // namespace post::webservice::type
