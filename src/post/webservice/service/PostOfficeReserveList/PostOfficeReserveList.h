#pragma once

#include "post/webservice/service/PostOfficeReserveList/PostOfficeReserveListRespond.h"
#include "post/webservice/service/ReserveDomainCaller.h"

namespace post::webservice::service::PostOfficeReserveList {

// The taken slots of a branch on the day of the date.
class PostOfficeReserveList : public ReserveDomainCaller {
    Q_OBJECT
public:
    explicit PostOfficeReserveList(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                                   const QDateTime& maximomOfflineData = QDateTime());

    PostOfficeReserveListRespond& data() { return dataAs<PostOfficeReserveListRespond>(); }
    PostOfficeReserveList& load(const QDateTime& date, qint64 OrderPostAddressId);
};

} // namespace post::webservice::service::PostOfficeReserveList
