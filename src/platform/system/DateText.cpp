/*
 * Writes a date as six blank-separated parts and reads that text back. Writing goes to local time
 * first, then takes the zone's offset rounded to minutes and the fields from wallClock, so that
 * the clock shown and the offset beside it agree. Reading splits on blanks and builds a date with
 * that fixed offset. The names come from fixed tables, so the system's language does not change
 * the text.
 */
#include "platform/system/DateText.h"

#include <QStringList>

#include <cmath>
#include <cstdlib>

namespace platform::system {

namespace {
const char* const dayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const monthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Gives 1 to 12; the 0 for an unknown name makes the date built in parse invalid.
int monthOf(QStringView name)
{
    for (int m = 0; m < 12; ++m)
        if (name == QLatin1String(monthNames[m]))
            return m + 1;
    return 0;
}
} // namespace

int DateText::weekday(const QDateTime& date)
{
    // Qt counts Monday as 1 to Sunday as 7, so the remainder moves only Sunday, to 0.
    return date.toLocalTime().date().dayOfWeek() % 7;
}

int DateText::offsetMinutes(const QDateTime& date)
{
    return int(std::lround(date.offsetFromUtc() / 60.0));
}

QDateTime DateText::wallClock(const QDateTime& date)
{
    // Only an offset of seconds moves the fields, to those of the rounded
    // offset: beyond either end of the platform's range, no date.
    if (!date.isValid() || date.offsetFromUtc() % 60 == 0)
        return date;
    // An offset of 1172 s rounds to 20 min, so the fields read 28 s later than local time. The
    // result is marked as UTC: use its fields, not its instant.
    return date.toUTC().addSecs(qint64(offsetMinutes(date)) * 60);
}

QString DateText::format(const QDateTime& date)
{
    const QDateTime local = date.isValid() ? date.toLocalTime() : QDateTime();
    const QDateTime wall = wallClock(local);
    if (!local.isValid() || !wall.isValid())
        return QStringLiteral("Invalid Date");
    const int offset = offsetMinutes(local);
    // Hours and minutes side by side as one number: 210 min gives 3 * 100 + 30 = 330, padded below
    // to 0330. The sign is written apart.
    const int hhmm = std::abs(offset) / 60 * 100 + std::abs(offset) % 60;
    return QStringLiteral("%1 %2 %3 %4 GMT%5%6 %7")
        .arg(QLatin1String(dayNames[wall.date().dayOfWeek() % 7]), QLatin1String(monthNames[wall.date().month() - 1]))
        .arg(wall.date().day())
        .arg(wall.time().toString(QStringLiteral("HH:mm:ss")), offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        .arg(hhmm, 4, 10, QLatin1Char('0'))
        .arg(wall.date().year());
}

std::optional<QDateTime> DateText::parse(QStringView text)
{
    const auto parts = text.split(u' ');
    // Eight characters are "GMT", a sign and four digits; this also makes the slicing below stay
    // in range.
    if (parts.size() != 6 || !parts[4].startsWith(u"GMT") || parts[4].size() != 8)
        return std::nullopt;
    bool dayOk = false, yearOk = false, zoneOk = false;
    const int day = parts[2].toInt(&dayOk);
    const int year = parts[5].toInt(&yearOk);
    const QStringView zone = parts[4].sliced(3);
    const int hhmm = zone.sliced(1).toInt(&zoneOk);
    const QTime time = QTime::fromString(parts[3].toString(), QStringLiteral("HH:mm:ss"));
    const QDate date(year, monthOf(parts[1]), dayOk ? day : 0);
    if (!yearOk || !zoneOk || !time.isValid() || !date.isValid() || (zone[0] != u'+' && zone[0] != u'-'))
        return std::nullopt;
    // Undoes the hhmm form: 330 gives 3 * 3600 + 30 * 60 = 12600 s, negated for a minus sign.
    const int offset = (zone[0] == u'-' ? -1 : 1) * (hhmm / 100 * 3600 + hhmm % 100 * 60);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

} // namespace platform::system
