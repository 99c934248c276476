#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/SubmitPorterageOrderRespond.h"

namespace post::webservice::service {

// Accepts a carrier's offer.
class SubmitPorterageOrder : public BaseCaller {
    Q_OBJECT
public:
    SubmitPorterageOrder();

    type::SubmitPorterageOrderRespond& data() { return dataAs<type::SubmitPorterageOrderRespond>(); }
    // The offer's Id; it goes out as its shortest decimal text.
    void load(double porterageOrderId);
};

} // namespace post::webservice::service
