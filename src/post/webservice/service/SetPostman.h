#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/SetPostmanRespond.h"

namespace post::webservice::service {

// Asks for a postman for a fresh order. Any order id would do, so it carries
// the session token like every other call.
class SetPostman : public BaseCaller {
    Q_OBJECT
public:
    SetPostman();

    type::SetPostmanRespond& data() { return dataAs<type::SetPostmanRespond>(); }
    // The order's Id; it goes out as its shortest decimal text.
    void load(double requestId);
};

} // namespace post::webservice::service
