#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/CheckSpecialServiceRespond.h"

namespace post::webservice::service {

// Whether the special service with the chosen delivery time is possible
// between two places.
class CheckSpecialService : public BaseCaller {
    Q_OBJECT
public:
    explicit CheckSpecialService(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false);

    type::CheckSpecialServiceRespond& data() { return dataAs<type::CheckSpecialServiceRespond>(); }
    void load(int FirstStateCode, int FirstCityCode, int LastStateCode, int LastCityCode, int SPSTimeCode);
};

} // namespace post::webservice::service
