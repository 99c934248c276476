/*
 * Registers the envelope size under a name of its own, apart from the base type that holds its id
 * and caption.
 */
#include "post/webservice/type/GetLafafResultModelPocketModel.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredGetLafafResultModelPocketModel =
    platform::data::ModelClass::registerModel<GetLafafResultModelPocketModel>(QStringLiteral("post.webservice.type.GetLafafResultModelPocketModel"));
} // namespace

} // namespace post::webservice::type
