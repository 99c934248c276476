/*
 * Registers the survey answer model at static initialization and builds one such answer from a
 * listed question plus the sender's details.
 */
#include "post/webservice/type/PostAdminQuestionRequest.h"

#include "platform/data/EcmaNumber.h"
#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registered = platform::data::ModelClass::registerModel<PostAdminQuestionRequest>(
    QStringLiteral("post.webservice.type.PostAdminQuestionRequest"));
} // namespace

PostAdminQuestionRequest PostAdminQuestionRequest::answerTo(const AdminQuestionListRespondResultModel& question,
                                                            const QString& UserRequestId, const QString& MobileNumber,
                                                            const QString& Email)
{
    PostAdminQuestionRequest answer;
    // The question's id is converted to text here because the request carries it as a QString.
    answer.AdminQuestionId = platform::data::EcmaNumber::toText(question.Id);
    // Taken over without a default, so an unanswered question isn't turned into an empty text.
    answer.UserAnswer = question._answer;
    answer.UserAnswerId = question.UserAnswerId;
    answer.UserRequestId = UserRequestId;
    answer.MobileNumber = MobileNumber;
    answer.Email = Email;
    return answer;
}

} // namespace post::webservice::type
