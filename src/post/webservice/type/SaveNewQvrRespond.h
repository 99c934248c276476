#pragma once

#include "post/webservice/type/TextResultRespond.h"

namespace post::webservice::type {

// The answer to a new complaint: "Result" is its tracking code. Judged by the reply check.
struct SaveNewQvrRespond : TextResultRespond {
    Q_GADGET
};

} // namespace post::webservice::type
