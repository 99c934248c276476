/*
 * Registers the reply to a sent survey at static initialization, keyed by its full dotted type
 * name.
 */
#include "post/webservice/type/PostAdminQuestionRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registered = platform::data::ModelClass::registerModel<PostAdminQuestionRespond>(
    QStringLiteral("post.webservice.type.PostAdminQuestionRespond"));
} // namespace

} // namespace post::webservice::type
