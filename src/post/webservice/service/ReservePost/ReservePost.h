#pragma once

#include "post/webservice/service/ReserveDomainCaller.h"
#include "post/webservice/service/ReservePost/ReservePostRespond.h"

namespace post::webservice::service::ReservePost {

// Books the slot that starts at the date at a branch. A booking changes the
// server's state: it is never answered from the offline cache, retries
// included, and never retried by itself.
class ReservePost : public ReserveDomainCaller {
    Q_OBJECT
public:
    ReservePost();

    ReservePostRespond& data() { return dataAs<ReservePostRespond>(); }
    ReservePost& load(const QDateTime& date, qint64 OrderPostAddressId);
};

} // namespace post::webservice::service::ReservePost
