#pragma once

#include "post/webservice/type/NullableResult.h"
#include "post/webservice/type/UserProfileRespondResultModel.h"

#include <QObject>
#include <QVariant>

namespace post::webservice::type {

// The reply of a profile read or save: the stored profile, or nothing when
// the answer's "Result" is null.
struct UserProfileRespond : NullableResultRespond<UserProfileRespondResultModel> {
    Q_GADGET
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QVariant Result READ resultValue WRITE setResultValue)
};

} // namespace post::webservice::type
