#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/GetBarcode_ssnRespond.h"

namespace post::webservice::service {

// The postal items of a date range whose sender or receiver has the given
// national code (type "2") or postal code (type "1"). It lists anyone's
// items by a code alone, so it carries the session's "Token" like every
// other look-up. The dates are Solar Hijri "YYYY/MM/DD" texts.
class GetBarcode_ssn : public BaseCaller {
    Q_OBJECT
public:
    explicit GetBarcode_ssn(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                            const QDateTime& maximomOfflineData = QDateTime());

    type::GetBarcode_ssnRespond& data() { return dataAs<type::GetBarcode_ssnRespond>(); }
    void load(const QString& fromdate, const QString& ssn_pcode, const QString& todate, const QString& type);
    // One link per item of "Table", in the server's order.
    contents::PageData pageData() { return pageDataTable(); }
};

} // namespace post::webservice::service
