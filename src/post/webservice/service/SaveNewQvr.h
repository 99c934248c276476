#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/SaveNewQvrRespond.h"

namespace post::webservice::service {

// Files a complaint; the answer's "Result" is its tracking code. Filing
// changes the server's state, so an identical complaint sent again waits for
// the server and is never shown the earlier tracking code from the cache.
// ComplaintType, ServiceId and To_Org_Id are ids of the complaint trees as
// decimal texts; a service or region that was not chosen goes out as "0".
class SaveNewQvr : public BaseCaller {
    Q_OBJECT
public:
    explicit SaveNewQvr(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                        const QDateTime& maximomOfflineData = QDateTime());

    type::SaveNewQvrRespond& data() { return dataAs<type::SaveNewQvrRespond>(); }
    void load(const QString& Code_Meli, const QString& ComplaintType, const QString& FirstName, const QString& LastName,
              const QString& Mobile = QStringLiteral(""), const QString& Serial_No = QStringLiteral(""),
              const QString& ServiceId = QStringLiteral(""), const QString& Title = QStringLiteral(""),
              const QString& To_Org_Id = QStringLiteral(""));
};

} // namespace post::webservice::service
