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

// Worked out once per local day: every branch row asks for it, also while
// an answer is mapped, and the local date costs a look at the time zone.
int todaysWeekday()
{
    static qint64 dayStart = 0;
    static qint64 dayEnd = 0;
    static int weekday = 0;
    const qint64 now = platform::runtime::epochTime();
    if (now < dayStart || now >= dayEnd) {
        const QDate today = QDateTime::fromMSecsSinceEpoch(now).date();
        // Qt counts Monday 1 to Sunday 7.
        weekday = today.dayOfWeek() % 7;
        dayStart = today.startOfDay().toMSecsSinceEpoch();
        dayEnd = today.addDays(1).startOfDay().toMSecsSinceEpoch();
    }
    return weekday;
}

} // namespace

QString OrderPostAddressRespondResultModel::Time() const
{
    return currentDateActivity().End.section(QLatin1Char(':'), 0, 0);
}

OrderPostAddressRespondResultModel::ActivityModel OrderPostAddressRespondResultModel::currentDateActivity(int daysToSkip) const
{
    const QString day = weekdayName(((todaysWeekday() + daysToSkip) % 7 + 7) % 7);
    if (!day.isNull())
        for (const ActivityModel& activity : Activity)
            if (activity.Day == day)
                return activity;
    return ActivityModel();
}

} // namespace post::webservice::type
