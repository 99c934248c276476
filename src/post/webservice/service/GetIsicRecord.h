#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/GetIsicRecordRespond.h"

namespace post::webservice::service {

// The number of units of an activity (its ISIC code) in a province (its Id as decimal text).
class GetIsicRecord : public BaseCaller {
    Q_OBJECT
public:
    explicit GetIsicRecord(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                           const QDateTime& maximomOfflineData = QDateTime());

    type::GetIsicRecordRespond& data() { return dataAs<type::GetIsicRecordRespond>(); }
    void load(const QString& isic, const QString& stateId);
};

} // namespace post::webservice::service
