/*
 * Sends the mobile number to the recovery operation and reads the reply as a LoginRespond.
 */
#include "post/webservice/service/RecoveryPassword.h"

namespace post::webservice::service {

RecoveryPassword::RecoveryPassword()
    : BaseCaller(QStringLiteral("/api/mainapi/RecoveryPassword"), QVariant::fromValue(type::LoginRespond()), false, false)
{
    id = recoveryPasswordServiceId;
    // A stored reply would report a code that the server was not asked for.
    neverCacheAnswers();
}

void RecoveryPassword::load(const QString& MobileNumber)
{
    loadParam(QVariantMap{{QStringLiteral("MobileNumber"), MobileNumber}});
}

} // namespace post::webservice::service
