#pragma once

#include "platform/data/ModelClass.h"
#include "post/webservice/type/TextResultRespond.h"

namespace post::webservice::type {

// The reply of submitting one order or a batch of kept orders: "Result" is
// the server's message, shown after a good submit.
struct SubmitRequestRespond : TextResultRespond {
    Q_GADGET
};

// Known to the mapper by name wherever the model is used.
inline const auto registeredSubmitRequestRespond =
    platform::data::ModelClass::registerModel<SubmitRequestRespond>(QStringLiteral("post.webservice.type.SubmitRequestRespond"));

} // namespace post::webservice::type
