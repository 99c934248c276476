/*
 * Registers the appointment models by name and picks the one appointment that counts from a reply.
 */
#include "post/webservice/service/UserReserveList/UserReserveListRespond.h"

#include "platform/data/ModelClass.h"

#include <algorithm>

namespace post::webservice::service::UserReserveList {

namespace {
using platform::data::ModelClass;
const auto registeredRow = ModelClass::registerModel<UserReserveListRespondResultModel>(
    QStringLiteral("post.webservice.service.UserReserveList.UserReserveListRespondResultModel"));
const auto registeredRespond = ModelClass::registerModel<UserReserveListRespond>(
    QStringLiteral("post.webservice.service.UserReserveList.UserReserveListRespond"));

// A row without a date sorts before every dated one.
qint64 startOf(const UserReserveListRespondResultModel& row)
{
    // The smallest qint64 stands in for a missing date, so an undated row wins only when no row
    // has a date.
    return row.ReservedDate.isValid() ? row.ReservedDate.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}
} // namespace

std::optional<UserReserveListRespondResultModel> UserReserveListRespond::appointment() const
{
    // Starts of 1000, none and 5000 ms give the third row; among equal starts max_element keeps
    // the first.
    const auto latest = std::max_element(Result.cbegin(), Result.cend(), [](const auto& a, const auto& b) {
        return startOf(a) < startOf(b);
    });
    // An empty list yields cend(), which must not be dereferenced.
    if (latest == Result.cend())
        return std::nullopt;
    return *latest;
}

} // namespace post::webservice::service::UserReserveList
