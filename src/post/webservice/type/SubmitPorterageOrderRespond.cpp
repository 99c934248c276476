/*
 * Registers the reply to an accepted carrier offer at static initialization, under the full dotted
 * name of its type.
 */
#include "post/webservice/type/SubmitPorterageOrderRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredSubmitPorterageOrderRespond =
    platform::data::ModelClass::registerModel<SubmitPorterageOrderRespond>(QStringLiteral("post.webservice.type.SubmitPorterageOrderRespond"));
} // namespace

} // namespace post::webservice::type
