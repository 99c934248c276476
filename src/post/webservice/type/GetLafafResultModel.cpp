/*
 * Registers the packing-size result; the language fixes no order between this and the
 * registrations in other source files.
 */
#include "post/webservice/type/GetLafafResultModel.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredGetLafafResultModel =
    platform::data::ModelClass::registerModel<GetLafafResultModel>(QStringLiteral("post.webservice.type.GetLafafResultModel"));
} // namespace

} // namespace post::webservice::type
