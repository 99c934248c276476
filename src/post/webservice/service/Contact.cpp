#include "post/webservice/service/Contact.h"

namespace post::webservice::service {

Contact::Contact(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/api/mainapi/contact"), QVariant::fromValue(type::ContactRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
}

void Contact::load()
{
    loadParam();
}

} // namespace post::webservice::service
