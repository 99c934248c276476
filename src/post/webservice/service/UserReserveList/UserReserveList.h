/*
 * Declares the caller that fetches the user's appointments and exposes them as a typed reply.
 * load() starts the request, and data() is a mutable reference into the caller, so changes made
 * through it stay there.
 */
#pragma once

#include "post/webservice/service/ReserveDomainCaller.h"
#include "post/webservice/service/UserReserveList/UserReserveListRespond.h"

namespace post::webservice::service::UserReserveList {

// The signed-in user's counter appointments.
class UserReserveList : public ReserveDomainCaller {
    Q_OBJECT
public:
    explicit UserReserveList(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                             const QDateTime& maximomOfflineData = QDateTime());

    UserReserveListRespond& data() { return dataAs<UserReserveListRespond>(); }
    UserReserveList& load();
};

} // namespace post::webservice::service::UserReserveList
