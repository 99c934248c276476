/*
 * Registers the row and the answer type under their dotted names during static initialisation, and
 * decides whether a slot is free, the user's own or taken.
 */
#include "post/webservice/service/PostOfficeReserveList/PostOfficeReserveListRespond.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::service::PostOfficeReserveList {

namespace {
using platform::data::ModelClass;
const auto registeredRow = ModelClass::registerModel<PostOfficeReserveListRespondResultModel>(
    QStringLiteral("post.webservice.service.PostOfficeReserveList.PostOfficeReserveListRespondResultModel"));
const auto registeredRespond = ModelClass::registerModel<PostOfficeReserveListRespond>(
    QStringLiteral("post.webservice.service.PostOfficeReserveList.PostOfficeReserveListRespond"));
} // namespace

PostOfficeReserveListRespond::Slot PostOfficeReserveListRespond::slotAt(const QDateTime& start,
                                                                        const QDateTime& now) const
{
    // Epoch milliseconds compare instants, so a row at 10:00 UTC matches a start of 13:30 at
    // UTC+03:30. The first match decides; a row with an invalid date never matches.
    for (const PostOfficeReserveListRespondResultModel& row : Result)
        if (row.ReservedDate.isValid() && row.ReservedDate.toMSecsSinceEpoch() == start.toMSecsSinceEpoch())
            return row.IsItYou ? Slot::Yours : Slot::Taken;
    // Reached only without a matching row, so the user's own slot stays Yours after it has begun.
    // A start equal to now is still Free.
    return start < now ? Slot::Taken : Slot::Free;
}

} // namespace post::webservice::service::PostOfficeReserveList
