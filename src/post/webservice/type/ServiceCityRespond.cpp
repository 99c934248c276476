/*
 * Registers the city row and its reply envelope at static initialization, each under its own
 * dotted name.
 */
#include "post/webservice/type/ServiceCityRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
using platform::data::ModelClass;
// The envelope's "Result" is a list of this row type.
const auto registeredRow = ModelClass::registerModel<ServiceCityRespondResultModel>(
    QStringLiteral("post.webservice.type.ServiceCityRespondResultModel"));
const auto registeredRespond =
    ModelClass::registerModel<ServiceCityRespond>(QStringLiteral("post.webservice.type.ServiceCityRespond"));
} // namespace

} // namespace post::webservice::type
