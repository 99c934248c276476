#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/UserDestinationAddressRespond.h"

namespace post::webservice::service {

// The destination addresses the user has sent to before, as texts.
class UserDestinationAddress : public BaseCaller {
    Q_OBJECT
public:
    UserDestinationAddress();

    type::UserDestinationAddressRespond& data() { return dataAs<type::UserDestinationAddressRespond>(); }
    void load();
};

} // namespace post::webservice::service
