#include "post/webservice/type/UserDestinationAddressRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredUserDestinationAddressRespond =
    platform::data::ModelClass::registerModel<UserDestinationAddressRespond>(QStringLiteral("post.webservice.type.UserDestinationAddressRespond"));
} // namespace

} // namespace post::webservice::type
