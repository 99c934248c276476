#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/ServiceStateRespond.h"

namespace post::webservice::service {

// The provinces of the name filters and of the jobs bank's province list.
class ServiceState : public BaseCaller {
    Q_OBJECT
public:
    explicit ServiceState(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                          const QDateTime& maximomOfflineData = QDateTime());

    type::ServiceStateRespond& data() { return dataAs<type::ServiceStateRespond>(); }
    void load();
};

} // namespace post::webservice::service
