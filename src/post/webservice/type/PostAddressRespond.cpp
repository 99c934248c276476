/*
 * Registers the post office row and its page envelope at static initialization, each under its own
 * dotted name.
 */
#include "post/webservice/type/PostAddressRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
using platform::data::ModelClass;
// The envelope's "Result" is a list of this row type.
const auto registeredRow = ModelClass::registerModel<PostAddressRespondResultModel>(
    QStringLiteral("post.webservice.type.PostAddressRespondResultModel"));
const auto registeredRespond =
    ModelClass::registerModel<PostAddressRespond>(QStringLiteral("post.webservice.type.PostAddressRespond"));
} // namespace

} // namespace post::webservice::type
