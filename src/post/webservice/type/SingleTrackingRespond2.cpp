/*
 * Registers the three nested models of the item tracking reply at static initialization, from the
 * single event outwards to the envelope.
 */
#include "post/webservice/type/SingleTrackingRespond2.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
using platform::data::ModelClass;
// Within this file the registrations run top to bottom: event, then the holder of the event list,
// then the envelope.
const auto registeredTableModel2 = ModelClass::registerModel<SingleTrackingRespondResultModelTableModel2>(
    QStringLiteral("post.webservice.type.SingleTrackingRespondResultModelTableModel2"));
const auto registeredResultModel2 = ModelClass::registerModel<SingleTrackingRespondResultModel2>(
    QStringLiteral("post.webservice.type.SingleTrackingRespondResultModel2"));
const auto registeredRespond2 =
    ModelClass::registerModel<SingleTrackingRespond2>(QStringLiteral("post.webservice.type.SingleTrackingRespond2"));
} // namespace

} // namespace post::webservice::type
