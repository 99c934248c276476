#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/GetLafafRespond.h"

namespace post::webservice::service {

// The packing sizes: envelopes and boxes.
class GetLafaf : public BaseCaller {
    Q_OBJECT
public:
    explicit GetLafaf(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                      const QDateTime& maximomOfflineData = QDateTime());

    type::GetLafafRespond& data() { return dataAs<type::GetLafafRespond>(); }
    void load();
};

} // namespace post::webservice::service
