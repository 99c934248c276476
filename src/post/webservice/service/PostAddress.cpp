#include "post/webservice/service/PostAddress.h"

#include "UnicodeStatic.h"

#include <cmath>

namespace post::webservice::service {

namespace {
// A position that is no number goes out as "no position".
double coordinate(double value) { return std::isfinite(value) ? value : 0; }
} // namespace

PostAddress::PostAddress(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/api/mainapi/PostAddress"), QVariant::fromValue(type::PostAddressRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData)
{
    onlyReads();
}

void PostAddress::load(int Skip, int Take, double Lat, double Lon, const QString& Srch, const QString& state,
                       const QString& city)
{
    loadParam(searchFields(Skip, Take, Lat, Lon, Srch, state, city));
}

QVariantMap PostAddress::searchFields(int Skip, int Take, double Lat, double Lon, const QString& Srch,
                                      const QString& state, const QString& city)
{
    return QVariantMap{
        {QStringLiteral("Skip"), Skip},
        {QStringLiteral("Take"), Take},
        {QStringLiteral("Lat"), coordinate(Lat)},
        {QStringLiteral("Lon"), coordinate(Lon)},
        {QStringLiteral("Srch"), UnicodeStatic::KaafYe(Srch.isNull() ? QStringLiteral("") : Srch)},
        {QStringLiteral("state"), state.isNull() ? QStringLiteral("") : state},
        {QStringLiteral("city"), city.isNull() ? QStringLiteral("") : city},
    };
}

} // namespace post::webservice::service
