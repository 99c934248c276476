/*
 * Converts between Gregorian moments and Solar Hijri calendar fields, and turns those fields into
 * texts and a sortable number. The fields are doubles and the month counts from zero, so calls
 * into Shamsi and the texts shift it by one. Conversions to a moment meet in localDateOf, which
 * checks the fields before making integers of them. The time zone decides which calendar day a
 * moment falls on.
 */
#include "diagrams/calender/MyShamsi.h"

#include "ServerDate.h"
#include "Shamsi.h"
#include "TamriskLogger.h"
#include "TimeToString.h"
#include "diagrams/calender/CalenderConstants.h"
#include "platform/data/EcmaNumber.h"

#include <array>
#include <cmath>

namespace diagrams::calender {

namespace {

// No field of a real date comes near this; the cap keeps the integer
// conversions below defined.
constexpr double largestField = 1e9;
constexpr qint64 msPerDay = 86400000;

bool inRange(double field)
{
    // NaN and infinities fail the first test, so the size test only sees ordinary numbers.
    return std::isfinite(field) && std::abs(field) < largestField;
}

QString withoutLeadingZeros(double number)
{
    return platform::data::EcmaNumber::toText(number);
}

} // namespace

MyShamsi::MyShamsi(double fullYear, double month, double date, double hours, double minutes,
                   double seconds, double milliseconds)
    : fullYear(fullYear), date(date), hours(hours), minutes(minutes), seconds(seconds),
      milliseconds(milliseconds)
{
    // Runs after fullYear is initialised, because an out-of-range month changes the year as well.
    setMonth(month);
}

void MyShamsi::setMonth(double month)
{
    // The carry is one year at most: month -1 of 1403 becomes month 11 of 1402, and month 12
    // becomes month 0 of 1404. NaN fails both comparisons and is stored as it is; localDateOf then
    // rejects it.
    if (month < 0) {
        monthIndex = 11;
        fullYear -= 1;
    } else if (month > 11) {
        monthIndex = 0;
        fullYear += 1;
    } else {
        monthIndex = month;
    }
}

std::optional<MyShamsi> MyShamsi::miladiToShamsi(const QDateTime& date, const QTimeZone& zone)
{
    if (!date.isValid())
        return std::nullopt;
    // The zone is applied before the date is split, since the same moment can fall on different
    // days in two zones.
    const QDateTime local = date.toTimeZone(zone);
    const QDate day = local.date();
    const QTime time = local.time();
    const Shamsi::YearMonthDay shamsi = Shamsi::MiladiToShamsi(day.year(), day.month(), day.day());
    MyShamsi value(shamsi.year, shamsi.month - 1, shamsi.day, time.hour(), time.minute(),
                   time.second(), time.msec());
    // Qt counts Monday 1 to Sunday 7; the Solar Hijri week starts on Saturday.
    value.day = (day.dayOfWeek() % 7 + 1) % 7;
    return value;
}

QDateTime MyShamsi::shamsiToMiladi(const MyShamsi& value, const QTimeZone& zone)
{
    // The weekday in value.day plays no part; the result follows from the year, month, date and
    // time alone.
    const QDateTime local = localDateOf(value.fullYear, value.month(), value.date, value.hours,
                                        value.minutes, value.seconds, value.milliseconds, zone);
    if (local.isValid())
        return local;
    // Fields that give no valid moment are logged and answered with the present moment in the
    // zone, so failure does not show as an invalid QDateTime.
    TamriskLogger::log(value.toString() + QStringLiteral(" is not in standard form"));
    return QDateTime::currentDateTimeUtc().toTimeZone(zone);
}

// Here the QDateTime is only a carrier: its year, month and day numbers are read as Solar Hijri
// ones. 1403-01-15 in the zone means day 15 of the first month of 1403. Unlike the other overload,
// an invalid input gives an invalid result and not the present moment.
QDateTime MyShamsi::shamsiToMiladi(const QDateTime& value, const QTimeZone& zone)
{
    if (!value.isValid())
        return {};
    const QDateTime local = value.toTimeZone(zone);
    const QDate day = local.date();
    const QTime time = local.time();
    return shamsiToMiladi(MyShamsi(day.year(), day.month() - 1, day.day(), time.hour(),
                                   time.minute(), time.second(), time.msec()),
                          zone);
}

QDateTime MyShamsi::localDateOf(double fullYear, double month, double date, double hours,
                                double minutes, double seconds, double milliseconds,
                                const QTimeZone& zone)
{
    // All seven fields are checked before the first cast, because converting NaN or a too large
    // double to an integer is undefined. The cap also keeps the hour product near 3.6e15 at most,
    // well within 64 bits.
    const std::array fields{fullYear, month, date, hours, minutes, seconds, milliseconds};
    for (double field : fields)
        if (!inRange(field))
            return {};
    const Shamsi::YearMonthDay gregorian = Shamsi::ShamsiToMiladi(
        int(std::trunc(fullYear)), int(std::trunc(month)) + 1, int(std::trunc(date)));
    // A time of day beyond its range counts on into the neighbouring days.
    const qint64 sinceMidnight = qint64(std::trunc(hours)) * 3600000
        + qint64(std::trunc(minutes)) * 60000 + qint64(std::trunc(seconds)) * 1000
        + qint64(std::trunc(milliseconds));
    // 25 hours are 90000000 ms: one day and a rest of 3600000, so 01:00 on the next day.
    qint64 days = sinceMidnight / msPerDay;
    qint64 rest = sinceMidnight % msPerDay;
    // C++ division rounds toward zero, so a negative time leaves a negative rest. Hour -1 gives
    // day 0 and rest -3600000, corrected here to day -1 and 82800000, which is 23:00 the day
    // before.
    if (rest < 0) {
        rest += msPerDay;
        --days;
    }
    const QDate day = QDate(gregorian.year, gregorian.month, gregorian.day).addDays(days);
    return ServerDate::localDateTime(day, QTime::fromMSecsSinceStartOfDay(int(rest)), zone);
}

double MyShamsi::shamsiTimeOf(double fullYear, double month, double date, double hours,
                              double minutes, double seconds, double milliseconds)
{
    // A number for ordering, not elapsed time: each month takes 32 day slots and each year 13
    // month slots, more than real ones need, so fields in their normal ranges never overlap. Day
    // 31 of month 0 lies in slot 31 and day 1 of month 1 in slot 33, so differences are not true
    // durations.
    return milliseconds
        + 1000 * (seconds + 60 * (minutes + 60 * (hours + 24 * (date + 32 * (month + 13 * fullYear)))));
}

QString MyShamsi::showStringFormat(bool showClock, bool showSeconds,
                                   const QString& houreDateDevider) const
{
    QString text = withoutLeadingZeros(fullYear) + u'/' + TimeToString::numToString(month() + 1)
        + u'/' + TimeToString::numToString(date);
    // Inside this method showClock is the parameter, which hides the method of that name; the
    // clock text comes from TimeToString.
    if (showClock)
        text += houreDateDevider + TimeToString::clockText(hours, minutes, seconds, showSeconds);
    return text;
}

QString MyShamsi::showClock(bool showSecond) const
{
    QString text = TimeToString::numToString(hours) + QStringLiteral(" : ")
        + TimeToString::numToString(minutes);
    if (showSecond)
        text += u':' + TimeToString::numToString(seconds);
    return text;
}

QString MyShamsi::showStringFormatMiladi(const QDateTime& date, bool showClock, bool showSeconds,
                                         const QTimeZone& zone)
{
    if (!date.isValid())
        return {};
    const QDateTime local = date.toTimeZone(zone);
    const QDate day = local.date();
    // Day first, then month and year, the reverse of showStringFormat. QDate's month already
    // counts from one and needs no shift.
    QString text = TimeToString::numToString(day.day()) + u'/' + TimeToString::numToString(day.month())
        + u'/' + QString::number(day.year());
    if (showClock) {
        const QTime time = local.time();
        text += QStringLiteral("    ")
            + TimeToString::clockText(time.hour(), time.minute(), time.second(), showSeconds);
    }
    return text;
}

QString MyShamsi::monthName(double month)
{
    // Lets a caller ask for the month before the first one by plain subtraction: 0 - 1 gives the
    // last name.
    if (month == -1)
        return CalenderConstants::monthNames.last();
    // Fractions and NaN fail these tests, so the cast below yields an index from 0 to 11.
    if (month >= 0 && month <= 11 && month == std::trunc(month))
        return CalenderConstants::monthNames[int(month)];
    return {};
}

QString MyShamsi::timeLable() const
{
    // Underscores stand where toString has slashes and colons. Milliseconds are left out, so two
    // values within the same second get the same label.
    return withoutLeadingZeros(fullYear) + u'_' + withoutLeadingZeros(month() + 1) + u'_'
        + withoutLeadingZeros(date) + u'T' + withoutLeadingZeros(hours) + u'_'
        + withoutLeadingZeros(minutes) + u'_' + withoutLeadingZeros(seconds);
}

double MyShamsi::shamsiTime() const
{
    return shamsiTimeOf(fullYear, month(), date, hours, minutes, seconds, milliseconds);
}

QString MyShamsi::toString() const
{
    // Works on the raw fields without a calendar conversion, so shamsiToMiladi can log values that
    // form no valid date.
    return withoutLeadingZeros(fullYear) + u'/' + withoutLeadingZeros(month() + 1) + u'/'
        + withoutLeadingZeros(date) + QStringLiteral("   ") + withoutLeadingZeros(hours) + u':'
        + withoutLeadingZeros(minutes) + u':' + withoutLeadingZeros(seconds);
}

} // namespace diagrams::calender
