#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/LogoutRespond.h"

namespace post::webservice::service {

// Ends the session on the server. The token being ended is taken when the
// call is made, because the session is cleared at once: every retry still
// carries it, so the server does end that session.
class Logout : public BaseCaller {
    Q_OBJECT
public:
    explicit Logout(QString endingToken);

    type::LogoutRespond& data() { return dataAs<type::LogoutRespond>(); }
    void load();

protected:
    void addHeader() override;

private:
    QString endingToken;
};

} // namespace post::webservice::service
