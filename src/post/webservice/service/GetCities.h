#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/GetCitiesRespond.h"

namespace post::webservice::service {

// The countries ("CountryId" "0", "StateId" ""), the provinces of a country
// (its id, "") or the cities of a province ("0", its id) of the address pickers.
class GetCities : public BaseCaller {
    Q_OBJECT
public:
    // Without a maximum offline date, cached answers younger than ten minutes count as fresh.
    GetCities(bool offlineDataIsOK_v = true, bool instantOfflineData_v = true,
              const QDateTime& maximomOfflineData = QDateTime());

    type::GetCitiesRespond& data() { return dataAs<type::GetCitiesRespond>(); }
    void load(const QString& CountryId, const QString& StateId);
};

} // namespace post::webservice::service
