#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/Get_NezamVazifeRespond.h"

namespace post::webservice::service {

// The delivery events of a motorcycle's document, by its plate number and city code.
class get_MotorDoc : public BaseCaller {
    Q_OBJECT
public:
    explicit get_MotorDoc(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                          const QDateTime& maximomOfflineData = QDateTime());

    type::Get_NezamVazifeRespond& data() { return dataAs<type::Get_NezamVazifeRespond>(); }
    void load(const QString& serial, const QString& ircode);
};

} // namespace post::webservice::service
