/*
 * Puts the barcode reply, its result model and its rows into ModelClass by initialising three
 * namespace-scope constants, so the registrations run without anyone calling a function here.
 */
#include "post/webservice/type/GetBarcode_ssnRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
using platform::data::ModelClass;
// Within one source file these constants initialise top to bottom: row, result, then the reply.
const auto registeredTableModel = ModelClass::registerModel<GetBarcode_ssnRespondResultModelTableModel>(
    QStringLiteral("post.webservice.type.GetBarcode_ssnRespondResultModelTableModel"));
const auto registeredResultModel = ModelClass::registerModel<GetBarcode_ssnRespondResultModel>(
    QStringLiteral("post.webservice.type.GetBarcode_ssnRespondResultModel"));
const auto registeredRespond =
    ModelClass::registerModel<GetBarcode_ssnRespond>(QStringLiteral("post.webservice.type.GetBarcode_ssnRespond"));
} // namespace

} // namespace post::webservice::type
