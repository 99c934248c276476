#pragma once

#include "post/webservice/type/BaseResult.h"
#include "post/webservice/type/NullableResult.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <cmath>

namespace post::webservice::type {

// One postal item of the postal box. SSNType is the code's role for it:
// 0 receiver, 1 sender, 2 sender and receiver.
struct GetBarcode_ssnRespondResultModelTableModel : BaseResult {
    Q_GADGET
    Q_PROPERTY(double SSNType MEMBER SSNType)
    Q_PROPERTY(QString UniqueCode MEMBER UniqueCode)
public:
    double SSNType = std::nan("");
    QString UniqueCode;

    friend bool operator==(const GetBarcode_ssnRespondResultModelTableModel&,
                           const GetBarcode_ssnRespondResultModelTableModel&) = default;
};

struct GetBarcode_ssnRespondResultModel {
    Q_GADGET
    Q_PROPERTY(QList<post::webservice::type::GetBarcode_ssnRespondResultModelTableModel> Table MEMBER Table)
public:
    QList<GetBarcode_ssnRespondResultModelTableModel> Table;

    friend bool operator==(const GetBarcode_ssnRespondResultModel&, const GetBarcode_ssnRespondResultModel&) = default;
};

// The postal items of a date range sent or received under a national or postal code.
struct GetBarcode_ssnRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QVariant ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QVariant Result READ resultValue WRITE setResultValue)
public:
    double ErrorId = std::nan("");
    QVariant ErrorTitle;
    NullableResult<GetBarcode_ssnRespondResultModel> Result;

    QVariant resultValue() const { return Result.plain(); }
    void setResultValue(const QVariant& plain) { Result.setPlain(plain); }

    // The postal box takes nothing but id 0.
    bool showsError() const { return ErrorId != 0; }
};

} // namespace post::webservice::type
