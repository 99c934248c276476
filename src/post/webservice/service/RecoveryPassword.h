#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/LoginRespond.h"

namespace post::webservice::service {

// Asks for a password-recovery code for the mobile number.
class RecoveryPassword : public BaseCaller {
    Q_OBJECT
public:
    RecoveryPassword();

    type::LoginRespond& data() { return dataAs<type::LoginRespond>(); }
    void load(const QString& MobileNumber);
};

} // namespace post::webservice::service
