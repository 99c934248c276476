/*
 * Requests the about text by GET without parameters; the answer is held as a LoginRespond, and the
 * offline settings pass through unchanged.
 */
#include "post/webservice/service/About.h"

namespace post::webservice::service {

About::About(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/api/mainapi/about"), QVariant::fromValue(type::LoginRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
}

void About::load()
{
    loadParam();
}

} // namespace post::webservice::service
