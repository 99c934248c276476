#pragma once

#include "platform/data/ModelClass.h"
#include "post/webservice/type/TextResultRespond.h"

namespace post::webservice::type {

// The reply of setting a password.
struct SetPassRespond : TextResultRespond {
    Q_GADGET
};

// Known to the mapper by name wherever the model is used.
inline const auto registeredSetPassRespond =
    platform::data::ModelClass::registerModel<SetPassRespond>(QStringLiteral("post.webservice.type.SetPassRespond"));

} // namespace post::webservice::type
