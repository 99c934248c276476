#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/SetPassRespond.h"

namespace post::webservice::service {

// Sets the password of the signed-in account.
class SetPass : public BaseCaller {
    Q_OBJECT
public:
    SetPass();

    type::SetPassRespond& data() { return dataAs<type::SetPassRespond>(); }
    void load(const QString& pass);
};

} // namespace post::webservice::service
