#pragma once

#include "post/webservice/type/UserAddressListRespondResultModel.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cmath>

namespace post::webservice::type {

// The saved addresses in the server's order; also the reply of an address update,
// whose "Result" is no list and leaves the list empty.
struct UserAddressListRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QList<post::webservice::type::UserAddressListRespondResultModel> Result MEMBER Result)
public:
    double ErrorId = std::nan("");
    QString ErrorTitle;
    QList<UserAddressListRespondResultModel> Result;
};

} // namespace post::webservice::type
