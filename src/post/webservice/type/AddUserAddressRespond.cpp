/*
 * Registers the reply model of a new address under its full name, as part of this unit's static
 * initialisation.
 */
#include "post/webservice/type/AddUserAddressRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredAddUserAddressRespond =
    platform::data::ModelClass::registerModel<AddUserAddressRespond>(QStringLiteral("post.webservice.type.AddUserAddressRespond"));
} // namespace

} // namespace post::webservice::type
