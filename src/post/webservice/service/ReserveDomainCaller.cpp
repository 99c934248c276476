/*
 * Builds the address of an appointment operation from the reserveDomain setting and sends requests
 * there. The constructor gives the base class a first address; loadOnReserveDomain builds it anew
 * each time, so a changed setting also reaches objects that already exist.
 */
#include "post/webservice/service/ReserveDomainCaller.h"

#include "TamriskLogger.h"
#include "contents/Config.h"
#include "contents/Contents.h"

#include <QUrl>

namespace post::webservice::service {

ReserveDomainCaller::ReserveDomainCaller(const QString& operationName, const QVariant& RequestedData,
                                         bool offlineDataIsOK_v, bool instantOfflineData_v,
                                         const QDateTime& maximomOfflineData, bool useGetMethod)
    : BaseCaller(addressOf(operationName), RequestedData, offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData,
                 useGetMethod),
      operationName(operationName)
{
}

void ReserveDomainCaller::loadOnReserveDomain(const QVariant& obj)
{
    // Has to precede loadParam, or the request would go out with the address of the previous load
    // or of construction.
    pureRequest.url = QUrl(addressOf(operationName));
    loadParam(obj);
}

// Static because the constructor calls it for the base class, before the operationName member
// exists.
QString ReserveDomainCaller::addressOf(const QString& operationName)
{
    const QString base = contents::Contents::config().reserveDomain;
    // Only the beginning of the text is tested, and the result only decides about the log line:
    // the address is built the same way in either case.
    if (!base.startsWith(u"http"))
        TamriskLogger::log(QStringLiteral("The setting reserveDomain is no absolute address; ") + operationName
                           + QStringLiteral(" goes to the main server"));
    return base + QStringLiteral("/api/mainapi/") + operationName;
}

} // namespace post::webservice::service
