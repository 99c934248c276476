#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/RemoveUserAddressRespond.h"

namespace post::webservice::service {

// Removes a saved address.
class RemoveUserAddress : public BaseCaller {
    Q_OBJECT
public:
    RemoveUserAddress();

    type::RemoveUserAddressRespond& data() { return dataAs<type::RemoveUserAddressRespond>(); }
    // The row's Id, whole: server ids go beyond 32 bits.
    void load(double Id);
};

} // namespace post::webservice::service
