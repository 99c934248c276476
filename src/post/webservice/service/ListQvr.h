#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/ListQvrRespond.h"

namespace post::webservice::service {

// The complaints filed under a mobile number.
class ListQvr : public BaseCaller {
    Q_OBJECT
public:
    explicit ListQvr(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                     const QDateTime& maximomOfflineData = QDateTime());

    type::ListQvrRespond& data() { return dataAs<type::ListQvrRespond>(); }
    void load(const QString& Phone);
};

} // namespace post::webservice::service
