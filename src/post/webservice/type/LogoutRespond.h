#pragma once

#include "platform/data/ModelClass.h"
#include "post/webservice/type/TextResultRespond.h"

namespace post::webservice::type {

// The reply of the sign-out; nothing reads it.
struct LogoutRespond : TextResultRespond {
    Q_GADGET
};

// Known to the mapper by name wherever the model is used.
inline const auto registeredLogoutRespond =
    platform::data::ModelClass::registerModel<LogoutRespond>(QStringLiteral("post.webservice.type.LogoutRespond"));

} // namespace post::webservice::type
