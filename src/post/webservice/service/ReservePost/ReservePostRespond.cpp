/*
 * Registers the booking's answer type under its dotted name during static initialisation; the
 * constant exists only for that side effect.
 */
#include "post/webservice/service/ReservePost/ReservePostRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::service::ReservePost {

namespace {
const auto registered = platform::data::ModelClass::registerModel<ReservePostRespond>(
    QStringLiteral("post.webservice.service.ReservePost.ReservePostRespond"));
} // namespace

} // namespace post::webservice::service::ReservePost
