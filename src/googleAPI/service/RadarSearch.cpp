/*
 * Sends a point, a radius and a type as query fields, and receives the answer in a
 * RadarSearchRespond.
 */
#include "googleAPI/service/RadarSearch.h"

namespace googleAPI::service {

RadarSearch::RadarSearch(bool offlineDataIsOK_v, bool instantOfflineData_v)
    : PlacesCaller(QStringLiteral("/maps/api/place/radarsearch/json"), QVariant::fromValue(type::RadarSearchRespond()),
                   offlineDataIsOK_v, instantOfflineData_v, freshDays)
{
}

void RadarSearch::load(const QString& latitude, const QString& longitude, const QString& radius, const QString& type)
{
    // Latitude comes first, joined by a comma without a space: "35.7" and "51.4" give "35.7,51.4".
    loadFields({{QStringLiteral("location"), latitude + u',' + longitude},
                {QStringLiteral("radius"), radius},
                {QStringLiteral("type"), type}});
}

} // namespace googleAPI::service
