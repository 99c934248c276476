#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/Get_NezamVazifeRespond.h"

namespace post::webservice::service {

// The delivery events of a vehicle's card (flag "C") or of its identity
// document (flag "S"), by the plate.
class get_CarDoc : public BaseCaller {
    Q_OBJECT
public:
    explicit get_CarDoc(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                        const QDateTime& maximomOfflineData = QDateTime());

    type::Get_NezamVazifeRespond& data() { return dataAs<type::Get_NezamVazifeRespond>(); }
    void load(const QString& serial1, const QString& serial2, const QString& ircode, const QString& letter,
              const QString& flag);
};

} // namespace post::webservice::service
