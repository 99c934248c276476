#include "post/webservice/type/OrderPostAddressRespondResultModel.h"

#include "platform/data/ModelClass.h"
#include "platform/runtime/Timer.h"

#include <QDateTime>

namespace post::webservice::type {

namespace {

const auto registered = platform::data::ModelClass::registerModel<OrderPostAddressRespondResultModel>(
    QStringLiteral("post.webservice.type.OrderPostAddressRespondResultModel"));

// Sunday 0 to Saturday 6; Friday (5) is left without a name.
QString weekdayName(int weekday)
{
    static const char* const names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", nullptr, "Saturday"};
    const char* name = names[weekday];
    return name ? QString::fromLatin1(name) : QString();
}

int todaysWeekday()
{
    // Qt counts Monday 1 to Sunday 7.
    return QDateTime::fromMSecsSinceEpoch(platform::runtime::epochTime()).date().dayOfWeek() % 7;
}

} // namespace

QString OrderPostAddressRespondResultModel::Time() const
{
    return currentDateActivity().End.section(QLatin1Char(':'), 0, 0);
}

OrderPostAddressRespondResultModel::Activity_t OrderPostAddressRespondResultModel::currentDateActivity(int daysToSkip) const
{
    const QString day = weekdayName((todaysWeekday() + daysToSkip) % 7);
    if (!day.isNull())
        for (const Activity_t& activity : Activity)
            if (activity.Day == day)
                return activity;
    return Activity_t();
}

} // namespace post::webservice::type
