#include "post/webservice/type/UserProfileRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredUserProfileRespond =
    platform::data::ModelClass::registerModel<UserProfileRespond>(QStringLiteral("post.webservice.type.UserProfileRespond"));
} // namespace

} // namespace post::webservice::type
