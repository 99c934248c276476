/*
 * Registers the envelope of the automatic postman request at static initialization, under its full
 * dotted name.
 */
#include "post/webservice/type/SetPostmanRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredSetPostmanRespond =
    platform::data::ModelClass::registerModel<SetPostmanRespond>(QStringLiteral("post.webservice.type.SetPostmanRespond"));
} // namespace

} // namespace post::webservice::type
