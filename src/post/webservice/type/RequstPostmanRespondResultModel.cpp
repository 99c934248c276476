/*
 * Registers the collecting postman's row at static initialization and derives the picture address
 * from its stored image name.
 */
#include "post/webservice/type/RequstPostmanRespondResultModel.h"

#include "platform/data/ModelClass.h"
#include "post/webservice/type/UserImageUrl.h"

namespace post::webservice::type {

namespace {
const auto registeredRequstPostmanRespondResultModel =
    platform::data::ModelClass::registerModel<RequstPostmanRespondResultModel>(QStringLiteral("post.webservice.type.RequstPostmanRespondResultModel"));
} // namespace

// Computed on each call, so a changed ImageName shows at once; it isn't a property.
QString RequstPostmanRespondResultModel::imageNameUrl() const { return UserImageUrl::of(ImageName); }

} // namespace post::webservice::type
