/*
 * Asks the server for the signed-in user's saved addresses; load() sends no parameters of its own
 * and data() gives the typed reply.
 */
#include "post/webservice/service/UserAddressList.h"

namespace post::webservice::service {

UserAddressList::UserAddressList()
    : BaseCaller(QStringLiteral("/api/mainapi/UserAddressList"), QVariant::fromValue(type::UserAddressListRespond()),
                 true, true, QDateTime(), true)
{
}

void UserAddressList::load()
{
    loadParam();
}

} // namespace post::webservice::service
