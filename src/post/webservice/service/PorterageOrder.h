#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/PorterageOrderRespond.h"

namespace post::webservice::service {

// The carriers' offers for one order.
class PorterageOrder : public BaseCaller {
    Q_OBJECT
public:
    explicit PorterageOrder(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                            const QDateTime& maximomOfflineData = QDateTime());

    type::PorterageOrderRespond& data() { return dataAs<type::PorterageOrderRespond>(); }
    // The order's id; it goes out as its shortest decimal text.
    void load(double userRequestId);

    // One link per offer; with a filter id other than 0, only the offer of that id.
    contents::PageData pageDataByFilterIdResult(double filterId = 0);
};

} // namespace post::webservice::service
