#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/ActivationRespond.h"

namespace post::webservice::service {

// Sends the SMS code, or with an empty code the password; the session token
// comes back.
class Activation : public BaseCaller {
    Q_OBJECT
public:
    Activation();

    type::ActivationRespond& data() { return dataAs<type::ActivationRespond>(); }
    void load(const QString& ActiveCode, const QString& MobileNumber, const QString& OneSignalId, const QString& pass,
              bool Recovery);
};

} // namespace post::webservice::service
