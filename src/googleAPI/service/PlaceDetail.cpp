/*
 * Requests one place's details by its id, leaving the key and the sending to loadFields and the
 * reply's shape to the model passed at construction.
 */
#include "googleAPI/service/PlaceDetail.h"

namespace googleAPI::service {

PlaceDetail::PlaceDetail(bool offlineDataIsOK_v, bool instantOfflineData_v)
    : PlacesCaller(QStringLiteral("/maps/api/place/details/json"), QVariant::fromValue(type::PlaceDetailClass()),
                   offlineDataIsOK_v, instantOfflineData_v, freshDays)
{
}

void PlaceDetail::load(const QString& placeid)
{
    loadFields({{QStringLiteral("placeid"), placeid}});
}

} // namespace googleAPI::service
