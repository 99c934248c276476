#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

namespace diagrams::calender {

// A weekday's full name and its one-letter short form.
struct DayNamesModel
{
    DayNamesModel(QString longName, QString shortName);
    QString longName;
    QString shortName;
};

// The Persian names of the weekdays and months.
class CalenderConstants
{
public:
    // Saturday first, indexed by the weekday of MyShamsi.
    static const QStringList dayNames;
    static const QList<DayNamesModel> dayNames2;
    // Sunday first, indexed by the Gregorian weekday.
    static const QStringList dayNamesMiladi;
    static const QStringList monthNames;

    // The Persian weekday name of a date's local day; null for none.
    static QString getDayNameFarsi(const QDateTime& date,
                                   const QTimeZone& zone = QTimeZone::systemTimeZone());
    // A light colour (0xRRGGBB) that stays the same for the same seed.
    static quint32 generateColor(const QString& seed);
};

} // namespace diagrams::calender
