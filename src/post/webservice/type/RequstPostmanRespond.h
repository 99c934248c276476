/*
 * Wraps one postman row in a nullable envelope whose title is a QVariant.
 */
#pragma once

#include "post/webservice/type/NullableResult.h"
#include "post/webservice/type/RequstPostmanRespondResultModel.h"

#include <QObject>
#include <QVariant>

namespace post::webservice::type {

// The reply of the assigned-postman lookup.
struct RequstPostmanRespond : NullableResultRespond<RequstPostmanRespondResultModel, QVariant> {
    // "Result" passes through the accessor pair, not MEMBER, so reads and writes by name use
    // resultValue and setResultValue.
    Q_GADGET
    Q_PROPERTY(QVariant ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QVariant Result READ resultValue WRITE setResultValue)
};

} // namespace post::webservice::type
