#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/SubmitRequestRespond.h"
#include "post/webservice/type/SubmitRequestRespondModel.h"

namespace post::webservice::service {

// Submits one order. A submit changes the server's state, so its answer is
// never taken from the offline cache: a stored answer would report as sent
// an order that never reached the server.
class SubmitRequest : public BaseCaller {
    Q_OBJECT
public:
    SubmitRequest();

    type::SubmitRequestRespond& data() { return dataAs<type::SubmitRequestRespond>(); }
    // The order's fields under their wire names; the photo goes as Base64 text.
    void load(const type::SubmitRequestRespondModel& order);

    // The order's description with the sender's and the receiver's notes.
    static QString combinedDescription(const type::SubmitRequestRespondModel& order);
};

} // namespace post::webservice::service
