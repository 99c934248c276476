/*
 * Registers the envelope of the assigned-postman lookup at static initialization; its row type is
 * registered separately.
 */
#include "post/webservice/type/RequstPostmanRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredRequstPostmanRespond =
    platform::data::ModelClass::registerModel<RequstPostmanRespond>(QStringLiteral("post.webservice.type.RequstPostmanRespond"));
} // namespace

} // namespace post::webservice::type
