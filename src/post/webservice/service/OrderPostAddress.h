#pragma once

#include "post/webservice/service/ReserveDomainCaller.h"
#include "post/webservice/type/OrderPostAddressRespond.h"

namespace post::webservice::service {

// One page of the branches that take counter appointments, asked as the
// post offices are, with the filter under "State" and "City".
class OrderPostAddress : public ReserveDomainCaller {
    Q_OBJECT
public:
    explicit OrderPostAddress(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                              const QDateTime& maximomOfflineData = QDateTime());

    type::OrderPostAddressRespond& data() { return dataAs<type::OrderPostAddressRespond>(); }
    OrderPostAddress& load(int Skip, int Take, double Lat = 0, double Lon = 0, const QString& Srch = QStringLiteral(""),
                           const QString& state = QStringLiteral(""), const QString& city = QStringLiteral(""));
};

} // namespace post::webservice::service
