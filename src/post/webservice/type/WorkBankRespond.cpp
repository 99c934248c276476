#include "post/webservice/type/WorkBankRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
using platform::data::ModelClass;
const auto registeredRow = ModelClass::registerModel<WorkBankRespondResultModel>(
    QStringLiteral("post.webservice.type.WorkBankRespondResultModel"));
const auto registeredRespond =
    ModelClass::registerModel<WorkBankRespond>(QStringLiteral("post.webservice.type.WorkBankRespond"));
} // namespace

} // namespace post::webservice::type
