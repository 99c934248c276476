/*
 * Registers the complaint reply and its row, and formats a complaint's key for display.
 */
#include "post/webservice/type/ListQvrRespond.h"

#include "platform/data/EcmaNumber.h"
#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
using platform::data::ModelClass;
const auto registeredRow =
    ModelClass::registerModel<ListQvrRespondResultModel>(QStringLiteral("post.webservice.type.ListQvrRespondResultModel"));
const auto registeredRespond = ModelClass::registerModel<ListQvrRespond>(QStringLiteral("post.webservice.type.ListQvrRespond"));
} // namespace

QString ListQvrRespondResultModel::keyText() const
{
    // The key is a double, so whole numbers beyond 2^53 may already be rounded before this point.
    return platform::data::EcmaNumber::toText(key);
}

} // namespace post::webservice::type
