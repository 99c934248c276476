/*
 * Looks up the jobs bank by a parent code or a search text; both parameters go out with each
 * request.
 */
#include "post/webservice/service/WorkBank.h"

#include "UnicodeStatic.h"

namespace post::webservice::service {

WorkBank::WorkBank(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/api/mainapi/WorkBank"), QVariant::fromValue(type::WorkBankRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, false)
{
    onlyReads();
}

// Null arguments become empty, non-null strings, so a null QString and the default "" give the
// same request. Only the title has its letters converted.
void WorkBank::load(const QString& code, const QString& title)
{
    // The server indexes the Arabic forms of yeh and kaf.
    loadParam(QVariantMap{{QStringLiteral("code"), code.isNull() ? QStringLiteral("") : code},
                          {QStringLiteral("title"), UnicodeStatic::KaafYe(title.isNull() ? QStringLiteral("") : title)}});
}

} // namespace post::webservice::service
