#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/SingleTrackingRespond2.h"

namespace post::webservice::service {

// The events of one postal item by its barcode; always asked of the server.
class SingleTracking : public BaseCaller {
    Q_OBJECT
public:
    SingleTracking();

    type::SingleTrackingRespond2& data() { return dataAs<type::SingleTrackingRespond2>(); }
    void load(const QString& barcode);
    // One link per event of "Table", in the server's order.
    contents::PageData pageDataa() { return pageDataTable(); }
};

} // namespace post::webservice::service
