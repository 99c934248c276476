#pragma once

#include "post/webservice/service/BaseCaller.h"
#include "post/webservice/type/Get_NezamVazifeRespond.h"

namespace post::webservice::service {

// The delivery events of a conscription card, by the holder's national code.
class get_NezamVazife : public BaseCaller {
    Q_OBJECT
public:
    explicit get_NezamVazife(bool offlineDataIsOK_v = true, bool instantOfflineData_v = false,
                             const QDateTime& maximomOfflineData = QDateTime());

    type::Get_NezamVazifeRespond& data() { return dataAs<type::Get_NezamVazifeRespond>(); }
    void load(const QString& code_meli);
};

} // namespace post::webservice::service
