#include "post/webservice/service/PorterageOrder.h"

#include "post/webservice/type/BaseResult.h"

namespace post::webservice::service {

PorterageOrder::PorterageOrder(bool offlineDataIsOK_v, bool instantOfflineData_v, const QDateTime& maximomOfflineData)
    : BaseCaller(QStringLiteral("/api/mainapi/PorterageOrder"), QVariant::fromValue(type::PorterageOrderRespond()),
                 offlineDataIsOK_v, instantOfflineData_v, maximomOfflineData, true)
{
}

void PorterageOrder::load(double userRequestId)
{
    loadParam(QVariantMap{{QStringLiteral("userRequestId"), userRequestId}});
}

contents::PageData PorterageOrder::pageDataByFilterIdResult(double filterId)
{
    contents::PageData page;
    for (const type::PorterageOrderRespondResultModel& offer : data().Result)
        if (filterId == 0 || offer.Id == filterId)
            page.links1.append(type::BaseResult::linkData(QVariant::fromValue(offer)));
    return page;
}

} // namespace post::webservice::service
