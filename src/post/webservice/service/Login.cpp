#include "post/webservice/service/Login.h"

namespace post::webservice::service {

Login::Login() : BaseCaller(QStringLiteral("/api/mainapi/Login"), QVariant::fromValue(type::LoginRespond()), false, false)
{
    id = LoginServiceId;
    neverCacheAnswers();
}

void Login::load(const QString& MobileNumber, const QString& ReagentCode, const QString& FirstName,
                 const QString& LastName, const QString& NationalCode, const QString& PostalCode,
                 const QString& BornDate)
{
    loadParam(QVariantMap{
        {QStringLiteral("MobileNumber"), MobileNumber},
        {QStringLiteral("ReagentCode"), ReagentCode},
        {QStringLiteral("FirstName"), FirstName},
        {QStringLiteral("LastName"), LastName},
        {QStringLiteral("NationalCode"), NationalCode},
        {QStringLiteral("PostalCode"), PostalCode},
        {QStringLiteral("BornDate"), BornDate},
    });
}

} // namespace post::webservice::service
