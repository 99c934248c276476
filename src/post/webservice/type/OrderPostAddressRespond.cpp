/*
 * Registers the branch page reply with ModelClass while the program's static constants are being
 * initialised.
 */
#include "post/webservice/type/OrderPostAddressRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registered = platform::data::ModelClass::registerModel<OrderPostAddressRespond>(
    QStringLiteral("post.webservice.type.OrderPostAddressRespond"));
} // namespace

} // namespace post::webservice::type
