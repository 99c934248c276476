/*
 * Declares a caller that is started with load() and read through data(), which views the answer as
 * the LoginRespond model handed to the base class.
 */
#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/LoginRespond.h"

namespace post::webservice::service {

// The operator's "about" text.
class About : public BaseCaller {
    Q_OBJECT
public:
    explicit About(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                   const QDateTime& maximomOfflineData = QDateTime());

    type::LoginRespond& data() { return dataAs<type::LoginRespond>(); }
    void load();
};

} // namespace post::webservice::service
