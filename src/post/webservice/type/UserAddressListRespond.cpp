/*
 * Registers the reply that carries the user's address list at static initialization, under its
 * full dotted type name.
 */
#include "post/webservice/type/UserAddressListRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredUserAddressListRespond =
    platform::data::ModelClass::registerModel<UserAddressListRespond>(QStringLiteral("post.webservice.type.UserAddressListRespond"));
} // namespace

} // namespace post::webservice::type
