#include "post/webservice/type/UserProfileRespondResultModel.h"

#include "platform/data/ModelClass.h"
#include "post/webservice/type/UserImageUrl.h"

namespace post::webservice::type {

namespace {
const auto registeredUserProfileRespondResultModel =
    platform::data::ModelClass::registerModel<UserProfileRespondResultModel>(QStringLiteral("post.webservice.type.UserProfileRespondResultModel"));
} // namespace

QString UserProfileRespondResultModel::imageNameUrl() const { return UserImageUrl::of(ImageName); }

} // namespace post::webservice::type
