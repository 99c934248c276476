#pragma once

#include "post/webservice/type/TextResultRespond.h"

namespace post::webservice::type {

// The state of one complaint as a text. Judged by the reply check.
struct QueryQvrRespond : TextResultRespond {
    Q_GADGET
public:
    // The server's own words for an unknown tracking code, which the page
    // replaces with its text; any other title, even in another letter case, is shown as it came.
    bool notFound() const { return ErrorTitle == u"Data Not Found"; }
};

} // namespace post::webservice::type
