/*
 * Fetches the user's orders and turns them into page data. load() sends the request without
 * parameters; pageDataResult() belongs after the answer, since it works on the rows then held by
 * data().
 */
#include "post/webservice/service/UserRequest.h"

namespace post::webservice::service {

UserRequest::UserRequest(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/api/mainapi/UserRequest"), QVariant::fromValue(type::UserRequestRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
}

void UserRequest::load()
{
    loadParam();
}

contents::PageData UserRequest::pageDataResult(const QString& pageId)
{
    // Taken by reference so that the counts land in the caller's own model; with three orders,
    // each gets totalCount 3.
    QList<type::UserRequestRespondResultModel>& orders = data().Result;
    for (type::UserRequestRespondResultModel& order : orders)
        order.totalCount = int(orders.size());
    return BaseCaller::pageDataResult(pageId);
}

} // namespace post::webservice::service
