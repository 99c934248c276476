#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/ContactRespond.h"

namespace post::webservice::service {

// The operator's contact details.
class Contact : public BaseCaller {
    Q_OBJECT
public:
    explicit Contact(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                     const QDateTime& maximomOfflineData = QDateTime());

    type::ContactRespond& data() { return dataAs<type::ContactRespond>(); }
    void load();
};

} // namespace post::webservice::service
