/*
 * Enters the place row and then the reply that lists such rows in ModelClass, as a side effect of
 * initialising two constants.
 */
#include "post/webservice/type/GetCitiesRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
using platform::data::ModelClass;
const auto registeredRow =
    ModelClass::registerModel<GetCitiesRespondResultModel>(QStringLiteral("post.webservice.type.GetCitiesRespondResultModel"));
const auto registeredRespond =
    ModelClass::registerModel<GetCitiesRespond>(QStringLiteral("post.webservice.type.GetCitiesRespond"));
} // namespace

} // namespace post::webservice::type
