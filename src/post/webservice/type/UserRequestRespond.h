#pragma once

#include "post/webservice/type/UserRequestRespondResultModel.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// The user's orders in the server's order.
struct UserRequestRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QList<post::webservice::type::UserRequestRespondResultModel> Result MEMBER Result)
public:
    double ErrorId = std::nan("");
    QString ErrorTitle;
    QList<UserRequestRespondResultModel> Result;
};

} // namespace post::webservice::type
