/*
 * Registers the box size under a name of its own, apart from the base type that supplies its
 * members.
 */
#include "post/webservice/type/GetLafafResultModelBoxModel.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredGetLafafResultModelBoxModel =
    platform::data::ModelClass::registerModel<GetLafafResultModelBoxModel>(QStringLiteral("post.webservice.type.GetLafafResultModelBoxModel"));
} // namespace

} // namespace post::webservice::type
