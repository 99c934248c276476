#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/PorterageRateRespond.h"

namespace post::webservice::service {

// Rates the carrier of an accepted offer.
class PorterageRate : public BaseCaller {
    Q_OBJECT
public:
    PorterageRate();

    type::PorterageRateRespond& data() { return dataAs<type::PorterageRateRespond>(); }
    // The offer's Id and the score, 0 (no star tapped) to 5.
    void load(double porterageOrderId, int rate);
};

} // namespace post::webservice::service
