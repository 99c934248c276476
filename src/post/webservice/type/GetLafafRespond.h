#pragma once

#include "post/webservice/type/NullableResult.h"
#include "post/webservice/type/GetLafafResultModel.h"

#include <QObject>
#include <QVariant>

namespace post::webservice::type {

// The reply of the packing sizes; its users accept only "ErrorId" 0.
struct GetLafafRespond : NullableResultRespond<GetLafafResultModel, QVariant> {
    Q_GADGET
    Q_PROPERTY(QVariant ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QVariant Result READ resultValue WRITE setResultValue)
};

} // namespace post::webservice::type
