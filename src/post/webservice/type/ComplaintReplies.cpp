/*
 * Registers the models of the two complaint replies, the one to saving and the one to querying, in
 * a single unit, as their headers are both included here.
 */
#include "post/webservice/type/QueryQvrRespond.h"
#include "post/webservice/type/SaveNewQvrRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
using platform::data::ModelClass;
const auto registeredSaveNewQvrRespond =
    ModelClass::registerModel<SaveNewQvrRespond>(QStringLiteral("post.webservice.type.SaveNewQvrRespond"));
const auto registeredQueryQvrRespond =
    ModelClass::registerModel<QueryQvrRespond>(QStringLiteral("post.webservice.type.QueryQvrRespond"));
} // namespace

} // namespace post::webservice::type
