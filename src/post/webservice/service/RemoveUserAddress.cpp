/*
 * Sends the id of one saved address for removal, with GET and both offline options off.
 */
#include "post/webservice/service/RemoveUserAddress.h"

namespace post::webservice::service {

RemoveUserAddress::RemoveUserAddress()
    : BaseCaller(QStringLiteral("/api/mainapi/RemoveUserAddress"),
                 QVariant::fromValue(type::RemoveUserAddressRespond()), false, false, QDateTime(), false)
{
    neverCacheAnswers();
}

void RemoveUserAddress::load(double Id)
{
    // A double holds whole numbers exactly up to 2^53, so an id such as 5000000000 keeps its
    // value.
    loadParam(QVariantMap{{QStringLiteral("Id"), Id}});
}

} // namespace post::webservice::service
