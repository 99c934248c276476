/*
 * Holds the Persian weekday and month names, picks a weekday name for a moment in a time zone, and
 * derives a repeatable colour from a text. The name lists differ in their first day, so an index
 * made for one does not fit the other.
 */
#include "diagrams/calender/CalenderConstants.h"

#include <utility>

namespace diagrams::calender {

DayNamesModel::DayNamesModel(QString longName, QString shortName)
    : longName(std::move(longName)), shortName(std::move(shortName))
{
}

const QStringList CalenderConstants::dayNames{
    QStringLiteral("شنبه"),      QStringLiteral("یک شنبه"),   QStringLiteral("دو شنبه"),
    QStringLiteral("سه شنبه"),   QStringLiteral("چهار شنبه"), QStringLiteral("پنج شنبه"),
    QStringLiteral("جمعه"),
};

// Same order as dayNames, so one index serves both lists.
const QList<DayNamesModel> CalenderConstants::dayNames2{
    {QStringLiteral("شنبه"), QStringLiteral("ش")},      {QStringLiteral("یک شنبه"), QStringLiteral("ی")},
    {QStringLiteral("دو شنبه"), QStringLiteral("د")},   {QStringLiteral("سه شنبه"), QStringLiteral("س")},
    {QStringLiteral("چهار شنبه"), QStringLiteral("چ")}, {QStringLiteral("پنج شنبه"), QStringLiteral("پ")},
    {QStringLiteral("جمعه"), QStringLiteral("ج")},
};

const QStringList CalenderConstants::dayNamesMiladi{
    QStringLiteral("یک شنبه"),  QStringLiteral("دو شنبه"),  QStringLiteral("سه شنبه"),
    QStringLiteral("چهار شنبه"), QStringLiteral("پنج شنبه"), QStringLiteral("جمعه"),
    QStringLiteral("شنبه"),
};

const QStringList CalenderConstants::monthNames{
    QStringLiteral("فروردین"), QStringLiteral("اردیبهشت"), QStringLiteral("خرداد"),
    QStringLiteral("تیر"),     QStringLiteral("مرداد"),    QStringLiteral("شهریور"),
    QStringLiteral("مهر"),     QStringLiteral("آبان"),     QStringLiteral("آذر"),
    QStringLiteral("دی"),      QStringLiteral("بهمن"),     QStringLiteral("اسفند"),
};

QString CalenderConstants::getDayNameFarsi(const QDateTime& date, const QTimeZone& zone)
{
    if (!date.isValid())
        return {};
    // Qt counts Monday 1 to Sunday 7; the list starts on Saturday.
    const int sundayZero = date.toTimeZone(zone).date().dayOfWeek() % 7;
    // Saturday is 6 in Qt and gives index 0; Sunday is 7, becomes 0 and gives index 1.
    return dayNames[(sundayZero + 1) % 7];
}

quint32 CalenderConstants::generateColor(const QString& seed)
{
    // Unsigned arithmetic wraps on long seeds, so the result stays defined and repeatable.
    quint32 number = 0;
    for (QChar character : seed)
        number = number * 10 + character.unicode();
    // The remainder keeps the result between 0xAAAAAA and 0xFFFFFE. The seed "a" gives 97 * 20 =
    // 1940, so 0xAAB23E; an empty seed gives 0xAAAAAA.
    return 0xAAAAAA + (number * 20) % 0x555555;
}

} // namespace diagrams::calender
