/*
 * Sends the new password as the single field of the request.
 */
#include "post/webservice/service/SetPass.h"

namespace post::webservice::service {

SetPass::SetPass()
    : BaseCaller(QStringLiteral("/api/mainapi/SetPass"), QVariant::fromValue(type::SetPassRespond()), false, false)
{
    id = setPassServerId;
    // A stored reply would report the password as set although the server had not changed it.
    neverCacheAnswers();
}

void SetPass::load(const QString& pass)
{
    loadParam(QVariantMap{{QStringLiteral("pass"), pass}});
}

} // namespace post::webservice::service
