/*
 * Asks the server for the texts of earlier destinations; load() adds no parameters, and data()
 * views the reply as the model handed to the base here.
 */
#include "post/webservice/service/UserDestinationAddress.h"

namespace post::webservice::service {

UserDestinationAddress::UserDestinationAddress()
    : BaseCaller(QStringLiteral("/api/mainapi/UserDestinationAddress"), QVariant::fromValue(type::UserDestinationAddressRespond()),
                 true, true, QDateTime(), true)
{
}

void UserDestinationAddress::load()
{
    loadParam();
}

} // namespace post::webservice::service
