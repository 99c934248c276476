/*
 * Models the reply with the contact details, whose "Result" may be null. Generic code reads and
 * writes it as a QVariant, while typed code uses the NullableResult behind it.
 */
#pragma once

#include "post/webservice/type/NullableResult.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <cmath>

namespace post::webservice::type {

// The operator's contact details.
struct ContactRespondResultModel {
    Q_GADGET
    Q_PROPERTY(QString Address MEMBER Address)
    Q_PROPERTY(QString Code MEMBER Code)
    Q_PROPERTY(QString Call MEMBER Call)
    Q_PROPERTY(QString Phone MEMBER Phone)
public:
    QString Address;
    QString Code;
    QString Call;
    QString Phone;

    friend bool operator==(const ContactRespondResultModel&, const ContactRespondResultModel&) = default;
};

// The envelope and its details; check accepted() before using Result.
struct ContactRespond {
    Q_GADGET
    Q_PROPERTY(double ErrorId MEMBER ErrorId)
    Q_PROPERTY(QString ErrorTitle MEMBER ErrorTitle)
    Q_PROPERTY(QVariant Result READ resultValue WRITE setResultValue)
public:
    // NaN never equals 0, so a reply whose id was not written is not accepted.
    double ErrorId = std::nan("");
    QString ErrorTitle;
    NullableResult<ContactRespondResultModel> Result;

    QVariant resultValue() const { return Result.plain(); }
    // The property's write path: the plain value goes through NullableResult, which accepted()
    // later asks whether it holds nothing.
    void setResultValue(const QVariant& plain) { Result.setPlain(plain); }

    // The page shows the details on id 0 only, and nothing otherwise.
    bool accepted() const { return ErrorId == 0 && !Result.holdsNothing(); }
};

} // namespace post::webservice::type
