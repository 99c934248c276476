#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/PostAddressRespond.h"

#include <QVariantMap>

namespace post::webservice::service {

// One page of the post offices near the device or matching a search and a
// province-and-city filter. Skip is the number of rows already listed, Take
// Skip plus a page; Lat and Lon are 0 while no position is known.
class PostAddress : public BaseCaller {
    Q_OBJECT
public:
    explicit PostAddress(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                         const QDateTime& maximomOfflineData = QDateTime());

    type::PostAddressRespond& data() { return dataAs<type::PostAddressRespond>(); }
    void load(int Skip, int Take, double Lat = 0, double Lon = 0, const QString& Srch = QStringLiteral(""),
              const QString& state = QStringLiteral(""), const QString& city = QStringLiteral(""));

    // The search fields of a page, the filter under "state" and "city"; the
    // search text goes with the Arabic forms of yeh and kaf the server indexes.
    static QVariantMap searchFields(int Skip, int Take, double Lat, double Lon, const QString& Srch,
                                    const QString& state, const QString& city);
};

} // namespace post::webservice::service
