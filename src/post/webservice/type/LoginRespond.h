#pragma once

#include "platform/data/ModelClass.h"
#include "post/webservice/type/TextResultRespond.h"

namespace post::webservice::type {

// The reply of the sign-in and of the password recovery: "Result" is a code
// that the session manager holds as its active code.
struct LoginRespond : TextResultRespond {
    Q_GADGET
};

// Known to the mapper by name wherever the model is used.
inline const auto registeredLoginRespond =
    platform::data::ModelClass::registerModel<LoginRespond>(QStringLiteral("post.webservice.type.LoginRespond"));

} // namespace post::webservice::type
