/*
 * Registers the contact details and the reply around them by name, the inner model first, during
 * this unit's static initialisation.
 */
#include "post/webservice/type/ContactRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
using platform::data::ModelClass;
const auto registeredResult =
    ModelClass::registerModel<ContactRespondResultModel>(QStringLiteral("post.webservice.type.ContactRespondResultModel"));
const auto registeredRespond = ModelClass::registerModel<ContactRespond>(QStringLiteral("post.webservice.type.ContactRespond"));
} // namespace

} // namespace post::webservice::type
