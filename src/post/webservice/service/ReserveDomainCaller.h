#pragma once

#include "post/webservice/service/BaseCaller.h"

namespace post::webservice::service {

// The base of the counter-appointment operations. They talk to a server of
// their own: the setting "reserveDomain" (an absolute address ending in "/"),
// then "/api/mainapi/" and the operation's name, used unchanged. The setting
// is read again at every load.
class ReserveDomainCaller : public BaseCaller {
    Q_OBJECT
protected:
    ReserveDomainCaller(const QString& operationName, const QVariant& RequestedData, bool offlineDataIsOK_v,
                        bool instantOfflineData_v, const QDateTime& maximomOfflineData, bool useGetMethod);

    // Sends to the appointment server as the setting names it now.
    void loadOnReserveDomain(const QVariant& obj = QVariant());

private:
    static QString addressOf(const QString& operationName);

    QString operationName;
};

} // namespace post::webservice::service
