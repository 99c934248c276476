#pragma once

#include "platform/data/ModelClass.h"
#include "post/webservice/type/GetAddressByPostalCodeResultModel.h"
#include "post/webservice/type/NullableResult.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace post::webservice::type {

// The reply of the address lookup by postal code; "ErrorId" 0 means found,
// unless "Result" is null.
struct GetAddressByPostalCodeResult {
    Q_GADGET
    Q_PROPERTY(int ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QVariant Result READ resultValue WRITE setResultValue)
public:
    int ErrorId = 0;
    QString ErrorTitle;
    NullableResult<GetAddressByPostalCodeResultModel> Result;

    QVariant resultValue() const { return Result.plain(); }
    void setResultValue(const QVariant& plain) { Result.setPlain(plain); }
};

// Known to the mapper by name wherever the model is used.
inline const auto registeredGetAddressByPostalCodeResult = platform::data::ModelClass::registerModel<
    GetAddressByPostalCodeResult>(QStringLiteral("post.webservice.type.GetAddressByPostalCodeResult"));

} // namespace post::webservice::type
