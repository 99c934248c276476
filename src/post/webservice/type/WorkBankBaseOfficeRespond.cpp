#include "post/webservice/type/WorkBankBaseOfficeRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
using platform::data::ModelClass;
const auto registeredRow = ModelClass::registerModel<WorkBankBaseOfficeRespondResult>(
    QStringLiteral("post.webservice.type.WorkBankBaseOfficeRespondResult"));
const auto registeredRespond = ModelClass::registerModel<WorkBankBaseOfficeRespond>(
    QStringLiteral("post.webservice.type.WorkBankBaseOfficeRespond"));
} // namespace

} // namespace post::webservice::type
