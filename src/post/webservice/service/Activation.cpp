/*
 * Posts no stored answers: the activation request is built with both offline flags off, and its
 * five fields go out under the parameter names.
 */
#include "post/webservice/service/Activation.h"

namespace post::webservice::service {

Activation::Activation()
    : BaseCaller(QStringLiteral("/api/mainapi/activation"), QVariant::fromValue(type::ActivationRespond()), false, false)
{
    // Set once the base class is built; BaseCaller::addHeader compares this id to decide on the
    // Token header.
    id = activationServiceId;
    neverCacheAnswers();
}

void Activation::load(const QString& ActiveCode, const QString& MobileNumber, const QString& OneSignalId,
                      const QString& pass, bool Recovery)
{
    loadParam(QVariantMap{
        {QStringLiteral("ActiveCode"), ActiveCode},
        {QStringLiteral("MobileNumber"), MobileNumber},
        {QStringLiteral("OneSignalId"), OneSignalId},
        {QStringLiteral("pass"), pass},
        {QStringLiteral("Recovery"), Recovery},
    });
}

} // namespace post::webservice::service
