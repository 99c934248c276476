#pragma once

#include "post/webservice/type/NullableResult.h"
#include "post/webservice/type/SetPostmanRespondResultModel.h"

#include <QObject>
#include <QVariant>

namespace post::webservice::type {

// The reply of the automatic postman request: "Result" holds nothing while no
// postman has been assigned.
struct SetPostmanRespond : NullableResultRespond<SetPostmanRespondResultModel> {
    Q_GADGET
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QVariant Result READ resultValue WRITE setResultValue)
};

} // namespace post::webservice::type
