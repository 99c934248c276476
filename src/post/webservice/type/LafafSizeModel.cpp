/*
 * Registers the shared size base itself; the types derived from it have registrations of their
 * own.
 */
#include "post/webservice/type/LafafSizeModel.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredLafafSizeModel =
    platform::data::ModelClass::registerModel<LafafSizeModel>(QStringLiteral("post.webservice.type.LafafSizeModel"));
} // namespace

} // namespace post::webservice::type
