#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/UserRequestRespond.h"

namespace post::webservice::service {

// The orders of the signed-in user.
class UserRequest : public BaseCaller {
    Q_OBJECT
public:
    explicit UserRequest(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                         const QDateTime& maximomOfflineData = QDateTime());

    type::UserRequestRespond& data() { return dataAs<type::UserRequestRespond>(); }
    void load();

    // One link per order, each order first told how many orders there are.
    contents::PageData pageDataResult(const QString& pageId = QString()) override;
};

} // namespace post::webservice::service
