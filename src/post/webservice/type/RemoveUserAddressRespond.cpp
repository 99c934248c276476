/*
 * Registers the reply shared by address removal and order cancelling at static initialization,
 * under one dotted name.
 */
#include "post/webservice/type/RemoveUserAddressRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredRemoveUserAddressRespond =
    platform::data::ModelClass::registerModel<RemoveUserAddressRespond>(QStringLiteral("post.webservice.type.RemoveUserAddressRespond"));
} // namespace

} // namespace post::webservice::type
