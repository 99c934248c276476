#pragma once

#include "googleAPI/service/PlacesCaller.h"
#include "googleAPI/type/PlaceDetailClass.h"

namespace googleAPI::service {

// The details of one place by its id; cached answers are fresh for 300 days.
class PlaceDetail : public PlacesCaller {
    Q_OBJECT
public:
    explicit PlaceDetail(bool offlineDataIsOK_v = true, bool instantOfflineData_v = true);

    static constexpr int freshDays = 300;

    void load(const QString& placeid);
    type::PlaceDetailClass& data() { return dataAs<type::PlaceDetailClass>(); }
};

} // namespace googleAPI::service
