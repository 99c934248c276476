#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/QueryQvrRespond.h"

namespace post::webservice::service {

// The state of one complaint by its tracking code.
class QueryQvr : public BaseCaller {
    Q_OBJECT
public:
    explicit QueryQvr(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                      const QDateTime& maximomOfflineData = QDateTime());

    type::QueryQvrRespond& data() { return dataAs<type::QueryQvrRespond>(); }
    void load(const QString& PublicKey);
};

} // namespace post::webservice::service
