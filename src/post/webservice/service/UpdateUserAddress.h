#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/UserAddressListRespond.h"

namespace post::webservice::service {

// Changes a saved address. Its answer's "Result" is no list, so the reply
// check fails it only for an "ErrorId" below 0.
class UpdateUserAddress : public BaseCaller {
    Q_OBJECT
public:
    UpdateUserAddress();

    type::UserAddressListRespond& data() { return dataAs<type::UserAddressListRespond>(); }
    // Id is the row's Id, whole: server ids go beyond 32 bits.
    void load(double Id, const QString& Address, const QString& Latitude, const QString& Longitiude, int StateId,
              int TownId, const QString& PostalCode);
};

} // namespace post::webservice::service
