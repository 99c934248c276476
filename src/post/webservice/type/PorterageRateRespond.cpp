/*
 * Registers the carrier rating's reply with the model registry at static initialization, under its
 * full dotted type name.
 */
#include "post/webservice/type/PorterageRateRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registeredPorterageRateRespond =
    platform::data::ModelClass::registerModel<PorterageRateRespond>(QStringLiteral("post.webservice.type.PorterageRateRespond"));
} // namespace

} // namespace post::webservice::type
