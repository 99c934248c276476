/*
 * Registers the single offer under its own name, separately from the reply that holds a list of
 * them.
 */
#include "post/webservice/type/PorterageOrderRespondResultModel.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredPorterageOrderRespondResultModel =
    platform::data::ModelClass::registerModel<PorterageOrderRespondResultModel>(QStringLiteral("post.webservice.type.PorterageOrderRespondResultModel"));
} // namespace

} // namespace post::webservice::type
