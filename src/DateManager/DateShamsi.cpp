/*
 * Carries a Solar Hijri date as plain numbers and leaves the calendar arithmetic to MyShamsi,
 * converting to and from QDateTime in a given time zone.
 */
#include "DateManager/DateShamsi.h"

#include "diagrams/calender/MyShamsi.h"
#include "platform/data/EcmaNumber.h"

#include <QDebug>

using diagrams::calender::MyShamsi;

namespace DateManager {

// Nothing is checked or carried over here: a month of 12 stays 12 until a conversion judges it.
DateShamsi::DateShamsi(double fullYear, double month, double date, double hours, double minutes,
                       double seconds, double milliseconds)
    : fullYear(fullYear), month(month), date(date), hours(hours), minutes(minutes),
      seconds(seconds), milliseconds(milliseconds)
{
}

QDateTime DateShamsi::shamsiToMiladi(const DateShamsi& value, const QTimeZone& zone)
{
    const QDateTime local = MyShamsi::localDateOf(value.fullYear, value.month, value.date, value.hours,
                                                  value.minutes, value.seconds, value.milliseconds, zone);
    if (local.isValid())
        return local;
    qWarning().noquote() << value.toString() + QStringLiteral(" is not in standard form");
    // The caller gets a valid date in the same zone either way, so only the warning tells this
    // fallback from a converted value.
    return QDateTime::currentDateTimeUtc().toTimeZone(zone);
}

std::optional<DateShamsi> DateShamsi::miladiToShamsi(const QDateTime& date, const QTimeZone& zone)
{
    const std::optional<MyShamsi> value = MyShamsi::miladiToShamsi(date, zone);
    if (!value)
        return std::nullopt;
    // MyShamsi gives its month through a method; here it becomes a plain number that later code
    // may set freely.
    return DateShamsi(value->fullYear, value->month(), value->date, value->hours, value->minutes,
                      value->seconds, value->milliseconds);
}

double DateShamsi::shamsiTime() const
{
    return MyShamsi::shamsiTimeOf(fullYear, month, date, hours, minutes, seconds, milliseconds);
}

QString DateShamsi::toString() const
{
    const auto text = [](double number) { return platform::data::EcmaNumber::toText(number); };
    // Milliseconds are left out, so two values that differ only there read the same.
    return u'[' + text(fullYear) + u',' + text(month) + u',' + text(date) + QStringLiteral("   ")
        + text(hours) + u':' + text(minutes) + u':' + text(seconds) + u']';
}

} // namespace DateManager
