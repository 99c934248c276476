/*
 * Fetches the base offices of the jobs bank. The constructor passes the caller's offline choices
 * on to the base unchanged, and load() sends a request without parameters.
 */
#include "post/webservice/service/WorkBankBaseOffice.h"

namespace post::webservice::service {

WorkBankBaseOffice::WorkBankBaseOffice(bool offlineDataIsOK_v, bool instantOfflineData_v,
                                       const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/Api/MainApi/WorkBankBaseOffice"), QVariant::fromValue(type::WorkBankBaseOfficeRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
}

void WorkBankBaseOffice::load()
{
    loadParam();
}

} // namespace post::webservice::service
