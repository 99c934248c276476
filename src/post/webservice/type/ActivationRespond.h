#pragma once

#include "platform/data/ModelClass.h"
#include "post/webservice/type/TextResultRespond.h"

namespace post::webservice::type {

// The reply of the activation: "Result" is the session token.
struct ActivationRespond : TextResultRespond {
    Q_GADGET
};

// Known to the mapper by name wherever the model is used.
inline const auto registeredActivationRespond =
    platform::data::ModelClass::registerModel<ActivationRespond>(QStringLiteral("post.webservice.type.ActivationRespond"));

} // namespace post::webservice::type
