#pragma once

#include "post/webservice/type/TextResultRespond.h"

namespace post::webservice::service::ReservePost {

// The answer to a booking; its "Result" is read by no page.
struct ReservePostRespond : type::TextResultRespond {
    Q_GADGET
public:
    // The slot is the user's only on id 0; anything else shows the title.
    bool accepted() const { return ErrorId == 0; }
};

} // namespace post::webservice::service::ReservePost
