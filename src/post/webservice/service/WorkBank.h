#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/WorkBankRespond.h"

namespace post::webservice::service {

// One level of the jobs bank ("code" the parent activity's code, "" at the
// top) or a search ("code" "0", "title" the search text).
class WorkBank : public BaseCaller {
    Q_OBJECT
public:
    explicit WorkBank(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                      const QDateTime& maximomOfflineData = QDateTime());

    type::WorkBankRespond& data() { return dataAs<type::WorkBankRespond>(); }
    void load(const QString& code = QStringLiteral(""), const QString& title = QStringLiteral(""));
};

} // namespace post::webservice::service
