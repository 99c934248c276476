/*
 * Registers the province row and its reply envelope at static initialization, each under its own
 * dotted name.
 */
#include "post/webservice/type/ServiceStateRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
using platform::data::ModelClass;
// The envelope's "Result" is a list of this row type.
const auto registeredRow = ModelClass::registerModel<ServiceStateRespondResultModel>(
    QStringLiteral("post.webservice.type.ServiceStateRespondResultModel"));
const auto registeredRespond =
    ModelClass::registerModel<ServiceStateRespond>(QStringLiteral("post.webservice.type.ServiceStateRespond"));
} // namespace

} // namespace post::webservice::type
