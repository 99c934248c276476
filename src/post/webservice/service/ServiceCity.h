#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/ServiceCityRespond.h"

namespace post::webservice::service {

// The cities of one province of the name filters, by the province's Id as decimal text.
class ServiceCity : public BaseCaller {
    Q_OBJECT
public:
    explicit ServiceCity(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                         const QDateTime& maximomOfflineData = QDateTime());

    type::ServiceCityRespond& data() { return dataAs<type::ServiceCityRespond>(); }
    void load(const QString& stateId);
};

} // namespace post::webservice::service
