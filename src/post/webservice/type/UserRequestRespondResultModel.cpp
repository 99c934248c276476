#include "post/webservice/type/UserRequestRespondResultModel.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredUserRequestRespondResultModel =
    platform::data::ModelClass::registerModel<UserRequestRespondResultModel>(QStringLiteral("post.webservice.type.UserRequestRespondResultModel"));
} // namespace

} // namespace post::webservice::type
