#pragma once

#include "googleAPI/service/PlacesCaller.h"
#include "googleAPI/type/RadarSearchRespond.h"

namespace googleAPI::service {

// The places of a type within a radius of a point, all given as texts;
// cached answers are fresh for 300 days.
class RadarSearch : public PlacesCaller {
    Q_OBJECT
public:
    explicit RadarSearch(bool offlineDataIsOK_v = true, bool instantOfflineData_v = true);

    static constexpr int freshDays = 300;

    void load(const QString& latitude, const QString& longitude, const QString& radius,
              const QString& type = QStringLiteral("city"));
    type::RadarSearchRespond& data() { return dataAs<type::RadarSearchRespond>(); }
};

} // namespace googleAPI::service
