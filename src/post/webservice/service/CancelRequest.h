#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/RemoveUserAddressRespond.h"

namespace post::webservice::service {

// Cancels one of the user's orders; "Result" is the message to show.
class CancelRequest : public BaseCaller {
    Q_OBJECT
public:
    CancelRequest();

    type::RemoveUserAddressRespond& data() { return dataAs<type::RemoveUserAddressRespond>(); }
    // The order's Id; it goes out as its shortest decimal text.
    void load(double requestId);
};

} // namespace post::webservice::service
