#pragma once

#include "post/webservice/type/TextResultRespond.h"

namespace post::webservice::type {

// The reply to an accepted carrier offer; "Result" is the message to show.
struct SubmitPorterageOrderRespond : TextResultRespond {
    Q_GADGET
};

} // namespace post::webservice::type
