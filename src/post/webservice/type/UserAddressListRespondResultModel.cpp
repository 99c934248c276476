#include "post/webservice/type/UserAddressListRespondResultModel.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredUserAddressListRespondResultModel =
    platform::data::ModelClass::registerModel<UserAddressListRespondResultModel>(QStringLiteral("post.webservice.type.UserAddressListRespondResultModel"));
} // namespace

} // namespace post::webservice::type
