#pragma once

#include "post/webservice/type/TextResultRespond.h"

namespace post::webservice::type {

// The reply to a removed address and to a cancelled order; "Result" is the
// message to show.
struct RemoveUserAddressRespond : TextResultRespond {
    Q_GADGET
};

} // namespace post::webservice::type
