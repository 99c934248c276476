#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/UserAddressListRespond.h"

namespace post::webservice::service {

// The saved addresses of the signed-in user.
class UserAddressList : public BaseCaller {
    Q_OBJECT
public:
    UserAddressList();

    type::UserAddressListRespond& data() { return dataAs<type::UserAddressListRespond>(); }
    void load();
};

} // namespace post::webservice::service
