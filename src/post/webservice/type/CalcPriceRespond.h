#pragma once

#include "platform/data/ModelClass.h"
#include "post/webservice/type/CalcPriceRespondResultModel.h"
#include "post/webservice/type/NullableResult.h"

#include <QObject>
#include <QVariant>

namespace post::webservice::type {

// The reply of the price operation: the price, or nothing when the answer's
// "Result" is null.
struct CalcPriceRespond : NullableResultRespond<CalcPriceRespondResultModel> {
    Q_GADGET
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QVariant Result READ resultValue WRITE setResultValue)
};

// Known to the mapper by name wherever the model is used.
inline const auto registeredCalcPriceRespond =
    platform::data::ModelClass::registerModel<CalcPriceRespond>(QStringLiteral("post.webservice.type.CalcPriceRespond"));

} // namespace post::webservice::type
