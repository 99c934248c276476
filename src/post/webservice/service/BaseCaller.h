#pragma once

#include "contents/PageData.h"
#include "restPymService/RestPymServiceCaller.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace post::webservice::service {

// The caller base of the operator's web API: the session token as the
// "Token" header (but for the sign-in call), the service id that the reply
// check and the hub events use, and page records made from reply lists.
class BaseCaller : public restPymService::RestPymServiceCaller {
    Q_OBJECT
public:
    static constexpr int LoginServiceId = 1;
    static constexpr int logOffServiceId = 2;
    static constexpr int activationServiceId = 3;
    static constexpr int recoveryPasswordServiceId = 4;
    static constexpr int setPassServerId = 5;

    // Every answer is parsed into the model: parse_p is accepted for callers
    // written against the older client, and changes nothing.
    BaseCaller(const QString& myWebServiceLocation, const QVariant& RequestedData, bool offlineDataIsOK_v = true,
               bool instantOfflineData_v = false, const QDateTime& maximomOfflineData = QDateTime(),
               bool useGetMethod = false, bool parse_p = true);

    // The service id of this caller, fixed by the operation's constructor.
    int id = 0;

    // A page record whose links1 holds one link per element of "Result".
    virtual contents::PageData pageDataResult(const QString& pageId = QString());
    // The same for the elements of "Table" of "Result".
    contents::PageData pageDataTable(const QString& pageId = QString());
    // The same for the elements of the model itself, when it is a list.
    contents::PageData pageData();
    contents::PageData pageDataRevers();

protected:
    void addHeader() override;
};

} // namespace post::webservice::service
