/*
 * Builds the address and the freshness limit once, at construction, while the key is read anew for
 * each request.
 */
#include "googleAPI/service/PlacesCaller.h"

#include "contents/Contents.h"
#include "googleAPI/GoogleServices.h"
#include "platform/runtime/Timer.h"

#include <QDateTime>

namespace googleAPI::service {

namespace {

QString endpoint()
{
    QString address = contents::Contents::config().placesApiDomain;
    // The paths begin with a slash, so trailing ones are dropped here to avoid a double one.
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

QDateTime daysAgo(int days)
{
    return QDateTime::fromMSecsSinceEpoch(platform::runtime::epochTime()).addDays(-days);
}

} // namespace

PlacesCaller::PlacesCaller(const QString& path, const QVariant& model, bool offlineDataIsOK_v,
                           bool instantOfflineData_v, int freshDays)
    : RestPymServiceCaller(endpoint() + path, model, offlineDataIsOK_v, instantOfflineData_v, daysAgo(freshDays), "GET")
{
    mapEachAnswerOntoInitialModel();
}

// The map is a copy, so the caller's fields do not gain the key.
void PlacesCaller::loadFields(QVariantMap fields)
{
    const QString& key = GoogleServices::getAPIKey();
    fields.insert(QStringLiteral("key"), key.isNull() ? QString("") : key);
    loadParam(fields);
}

} // namespace googleAPI::service
