/*
 * Registers the reply that carries a list of offers; the offer type has its own registration
 * elsewhere.
 */
#include "post/webservice/type/PorterageOrderRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredPorterageOrderRespond =
    platform::data::ModelClass::registerModel<PorterageOrderRespond>(QStringLiteral("post.webservice.type.PorterageOrderRespond"));
} // namespace

} // namespace post::webservice::type
