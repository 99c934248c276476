#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/RequstPostmanRespond.h"

namespace post::webservice::service {

// The postman assigned to an order.
class RequstPostman : public BaseCaller {
    Q_OBJECT
public:
    explicit RequstPostman(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                           const QDateTime& maximomOfflineData = QDateTime());

    type::RequstPostmanRespond& data() { return dataAs<type::RequstPostmanRespond>(); }
    // The order's Id; it goes out as its shortest decimal text.
    void load(double requestId);
};

} // namespace post::webservice::service
