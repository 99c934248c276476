#pragma once

#include "post/webservice/type/TextResultRespond.h"

namespace post::webservice::type {

// The reply to a new address; no page reads its "Result".
struct AddUserAddressRespond : TextResultRespond {
    Q_GADGET
};

} // namespace post::webservice::type
