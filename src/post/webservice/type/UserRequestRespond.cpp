#include "post/webservice/type/UserRequestRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredUserRequestRespond =
    platform::data::ModelClass::registerModel<UserRequestRespond>(QStringLiteral("post.webservice.type.UserRequestRespond"));
} // namespace

} // namespace post::webservice::type
