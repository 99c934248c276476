/*
 * Registers the document-tracking reply together with its event row and result model, each through
 * the initialiser of a constant.
 */
#include "post/webservice/type/Get_NezamVazifeRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
using platform::data::ModelClass;
// The row and result keep the SingleTracking prefix in their registered names; only the reply is
// named after Get_NezamVazife.
const auto registeredTableModel = ModelClass::registerModel<SingleTrackingRespondResultModelTableModel>(
    QStringLiteral("post.webservice.type.SingleTrackingRespondResultModelTableModel"));
const auto registeredResultModel = ModelClass::registerModel<SingleTrackingRespondResultModel>(
    QStringLiteral("post.webservice.type.SingleTrackingRespondResultModel"));
const auto registeredRespond =
    ModelClass::registerModel<Get_NezamVazifeRespond>(QStringLiteral("post.webservice.type.Get_NezamVazifeRespond"));
} // namespace

} // namespace post::webservice::type
