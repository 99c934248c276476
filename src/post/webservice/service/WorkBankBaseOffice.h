/*
 * Declares the caller for the jobs bank's base offices. By default offline data is accepted but
 * not used instantly, and load() needs no arguments because the request has no filter.
 */
#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/WorkBankBaseOfficeRespond.h"

namespace post::webservice::service {

// The base offices of the jobs bank.
class WorkBankBaseOffice : public BaseCaller {
    Q_OBJECT
public:
    explicit WorkBankBaseOffice(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                                const QDateTime& maximomOfflineData = QDateTime());

    type::WorkBankBaseOfficeRespond& data() { return dataAs<type::WorkBankBaseOfficeRespond>(); }
    void load();
};

} // namespace post::webservice::service
