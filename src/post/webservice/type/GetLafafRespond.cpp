/*
 * Makes the packing-size reply known to ModelClass through the initialiser of one constant.
 */
#include "post/webservice/type/GetLafafRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredGetLafafRespond =
    platform::data::ModelClass::registerModel<GetLafafRespond>(QStringLiteral("post.webservice.type.GetLafafRespond"));
} // namespace

} // namespace post::webservice::type
