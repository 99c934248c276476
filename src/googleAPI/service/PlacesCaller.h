#pragma once

#include "restPymService/RestPymServiceCaller.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace googleAPI::service {

// A GET request of the places web API at the endpoint of the settings, with
// the key among its query fields (so in its offline cache's key too). Cached
// answers count as fresh for a number of days from when the request was made.
// Each answer fills a fresh reply model: a place lacking a field never shows
// the field of the place before.
class PlacesCaller : public restPymService::RestPymServiceCaller {
    Q_OBJECT
public:
    PlacesCaller(const QString& path, const QVariant& model, bool offlineDataIsOK_v, bool instantOfflineData_v,
                 int freshDays);

protected:
    // Sends the fields with the key.
    void loadFields(QVariantMap fields);
};

} // namespace googleAPI::service
