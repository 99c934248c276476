/*
 * Registers the opening hours of one weekday and wraps them, with a chosen date, in a link's
 * dynamic data.
 */
#include "post/webservice/type/OrderPostAddressRespondResultModelActivityModel.h"

#include "platform/data/ModelClass.h"

namespace post::webservice::type {

namespace {
const auto registered = platform::data::ModelClass::registerModel<OrderPostAddressRespondResultModelActivityModel>(
    QStringLiteral("post.webservice.type.OrderPostAddressRespondResultModelActivityModel"));
} // namespace

contents::LinkData OrderPostAddressRespondResultModelActivityModel::linkData(const QDateTime& date) const
{
    // The date goes on a copy, so the branch's own activity keeps its _currentDate and can serve
    // many rows.
    OrderPostAddressRespondResultModelActivityModel copy = *this;
    copy._currentDate = date;
    contents::LinkData link;
    link.dynamicData = QVariant::fromValue(copy);
    return link;
}

} // namespace post::webservice::type
