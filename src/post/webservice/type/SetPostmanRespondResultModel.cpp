/*
 * Registers the row nested in the automatic postman request's reply at static initialization,
 * under its own dotted name.
 */
#include "post/webservice/type/SetPostmanRespondResultModel.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredSetPostmanRespondResultModel =
    platform::data::ModelClass::registerModel<SetPostmanRespondResultModel>(QStringLiteral("post.webservice.type.SetPostmanRespondResultModel"));
} // namespace

} // namespace post::webservice::type
