#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/LoginRespond.h"

namespace post::webservice::service {

// Sign-in or sign-up by mobile number; the only call without the "Token"
// header. Fields left as none go out as null.
class Login : public BaseCaller {
    Q_OBJECT
public:
    Login();

    type::LoginRespond& data() { return dataAs<type::LoginRespond>(); }
    void load(const QString& MobileNumber, const QString& ReagentCode = QString(), const QString& FirstName = QString(),
              const QString& LastName = QString(), const QString& NationalCode = QString(),
              const QString& PostalCode = QString(), const QString& BornDate = QString());
};

} // namespace post::webservice::service
