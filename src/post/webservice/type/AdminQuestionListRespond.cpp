/*
 * Registers the survey models by name during static initialisation: the option, the question that
 * holds a list of options, and the reply that holds a list of questions. Within this unit they run
 * in that order, innermost first.
 */
#include "post/webservice/type/AdminQuestionListRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
using platform::data::ModelClass;
const auto registeredOption =
    ModelClass::registerModel<QusetionOptionsModel>(QStringLiteral("post.webservice.type.QusetionOptionsModel"));
const auto registeredQuestion = ModelClass::registerModel<AdminQuestionListRespondResultModel>(
    QStringLiteral("post.webservice.type.AdminQuestionListRespondResultModel"));
const auto registeredRespond =
    ModelClass::registerModel<AdminQuestionListRespond>(QStringLiteral("post.webservice.type.AdminQuestionListRespond"));
} // namespace

} // namespace post::webservice::type
