#include "ServerDate.h"

#include "TamriskLogger.h"
#include "TimeToString.h"
#include "platform/system/DateText.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using diagrams::calender::MyShamsi;

namespace {

using Pieces = QList<QStringView>;

// A missing piece, or one that is not a number, counts 0.
quint32 numberAt(const Pieces& pieces, qsizetype index)
{
    return TimeToString::readUnsigned(pieces.value(index)).value_or(0);
}

// Minutes east of UTC of a zone written after its sign: "03:30", "0330" or "03".
qint64 zoneMinutes(const QString& zone)
{
    if (zone.contains(u':'))
        return TimeToString::stringToNumBased60(zone);
    if (zone.size() <= 2)
        return qint64(TimeToString::readUnsigned(zone).value_or(0)) * 60;
    const QStringView digits(zone);
    return qint64(TimeToString::readUnsigned(digits.chopped(2)).value_or(0)) * 60
        + TimeToString::readUnsigned(digits.right(2)).value_or(0);
}

// The seconds piece of the wire form, split from the zone that may follow it.
struct SecondsAndZone
{
    QStringView seconds;
    std::optional<qint64> minutesEast;
};

SecondsAndZone splitZone(const Pieces& clock)
{
    const QStringView piece = clock[2];
    const QString rest = clock.size() > 3 ? u':' + clock[3].toString() : QString();
    for (const QChar sign : {u'+', u'-'}) {
        const qsizetype at = piece.indexOf(sign);
        if (at >= 0) {
            const qint64 minutes = zoneMinutes(piece.mid(at + 1).toString() + rest);
            return {piece.left(at), sign == u'+' ? minutes : -minutes};
        }
    }
    if (piece.endsWith(u'Z', Qt::CaseInsensitive))
        return {piece.chopped(1), 0};
    return {piece, std::nullopt};
}

// The number of `count` digits from `at`, or -1 where one is no digit.
int digitsAt(QStringView text, qsizetype at, qsizetype count)
{
    int number = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + (c - u'0');
    }
    return number;
}

// The form the servers write, "2024-03-05T14:07:09" alone, with "Z" or with
// "+03:30" (or "-"), read without pieces: an answer holds thousands of them.
// None for any other text, which the general reading below then reads; the
// date is what that reading gives.
std::optional<QDateTime> readCommonForm(QStringView text, const QTimeZone& zone)
{
    const qsizetype size = text.size();
    if (size != 19 && size != 20 && size != 25)
        return std::nullopt;
    if (text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':' || text[16] != u':')
        return std::nullopt;
    const int fields[] = {digitsAt(text, 0, 4),  digitsAt(text, 5, 2),  digitsAt(text, 8, 2),
                          digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2)};
    if (std::find(std::begin(fields), std::end(fields), -1) != std::end(fields))
        return std::nullopt;
    std::optional<qint64> minutesEast;
    if (size == 20) {
        if (text[19] != u'Z' && text[19] != u'z')
            return std::nullopt;
        minutesEast = 0;
    } else if (size == 25) {
        const int hours = digitsAt(text, 20, 2);
        const int minutes = digitsAt(text, 23, 2);
        if ((text[19] != u'+' && text[19] != u'-') || text[22] != u':' || hours < 0 || minutes < 0)
            return std::nullopt;
        minutesEast = (text[19] == u'+' ? 1 : -1) * qint64(hours * 60 + minutes);
    }
    const QDate day(fields[0], fields[1], fields[2]);
    const QTime time(fields[3], fields[4], fields[5]);
    if (!day.isValid() || !time.isValid())
        return QDateTime();
    if (!minutesEast)
        return ServerDate::localDateTime(day, time, zone);
    // The wall clock as a UTC instant, counted from the day's number: four
    // digits of year always give a day inside the dates' range.
    constexpr qint64 unixEpochDay = 2440588;
    constexpr qint64 msPerDay = 86400000;
    const qint64 wallClock = (day.toJulianDay() - unixEpochDay) * msPerDay + time.msecsSinceStartOfDay();
    return QDateTime::fromMSecsSinceEpoch(wallClock - *minutesEast * 60000, zone);
}

// The wire form read strictly enough that a text which only looks like a date
// stays a text: the date must be three numbers.
QDateTime readWireForm(const QString& text, const QTimeZone& zone)
{
    if (const std::optional<QDateTime> common = readCommonForm(text, zone))
        return *common;
    const Pieces halves = QStringView(text).split(u'T');
    if (halves.size() < 2)
        return {};
    const Pieces dateParts = halves[0].split(u'-');
    const Pieces clock = halves[1].split(u':');
    if (dateParts.size() != 3 || clock.size() < 3)
        return {};
    std::array<int, 3> yearMonthDay{};
    for (qsizetype i = 0; i < 3; ++i) {
        const std::optional<quint32> number = TimeToString::readUnsigned(dateParts[i]);
        if (!number)
            return {};
        yearMonthDay[i] = int(*number);
    }
    const QDate day(yearMonthDay[0], yearMonthDay[1], yearMonthDay[2]);
    const SecondsAndZone secondsAndZone = splitZone(clock);
    const QTime time(int(numberAt(clock, 0)), int(numberAt(clock, 1)),
                     int(TimeToString::readUnsigned(secondsAndZone.seconds).value_or(0)));
    if (!day.isValid() || !time.isValid())
        return {};
    if (!secondsAndZone.minutesEast)
        return ServerDate::localDateTime(day, time, zone);
    return QDateTime(day, time, QTimeZone::utc())
        .addSecs(-*secondsAndZone.minutesEast * 60)
        .toTimeZone(zone);
}

// The hour of the forms with an AM or PM word: "12" is the start of the half day.
int hourOfDay(quint32 hour, QStringView halfOfDay)
{
    const int fromMidnight = hour == 12 ? 0 : int(hour);
    const bool afternoon = halfOfDay.compare(u"PM", Qt::CaseInsensitive) == 0;
    return afternoon && fromMidnight < 12 ? fromMidnight + 12 : fromMidnight;
}

// "Y/M/D" or "Y-M-D".
QDate dayOf(QStringView text)
{
    const Pieces parts = text.split(text.contains(u'/') ? u'/' : u'-');
    return QDate(int(numberAt(parts, 0)), int(numberAt(parts, 1)), int(numberAt(parts, 2)));
}

QTime clockOf(QStringView text, int hour)
{
    const Pieces parts = text.split(u':');
    return QTime(hour, int(numberAt(parts, 1)), int(numberAt(parts, 2)));
}

// A separator and a number below 100 in two digits, as numToString pads it.
void appendTwoDigits(QString& text, char16_t separator, int number)
{
    const char16_t units[] = {separator, char16_t(u'0' + number / 10), char16_t(u'0' + number % 10)};
    text.append(reinterpret_cast<const QChar*>(units), 3);
}

QDateTime now(const QTimeZone& zone)
{
    return QDateTime::currentDateTimeUtc().toTimeZone(zone);
}

} // namespace

QString ServerDate::dateToServerDate2(const QDateTime& date, bool addTimeZone, const QTimeZone& zone)
{
    if (!date.isValid())
        return {};
    const QDateTime local = date.toTimeZone(zone);
    // With the zone the fields are those of the offset in whole minutes, so
    // that an old local mean time (+03:25:44) names the same instant.
    const QDateTime fields = addTimeZone ? platform::system::DateText::wallClock(local) : local;
    if (!local.isValid() || !fields.isValid())
        return {};
    const QDate day = fields.date();
    const QTime time = fields.time();
    // Written straight into one text: every date of a model goes out so.
    QString text;
    text.reserve(32);
    text += QString::number(day.year());
    appendTwoDigits(text, u'-', day.month());
    appendTwoDigits(text, u'-', day.day());
    appendTwoDigits(text, u'T', time.hour());
    appendTwoDigits(text, u':', time.minute());
    appendTwoDigits(text, u':', time.second());
    if (addTimeZone) {
        // Counted as UTC minus local time, so zones east of UTC are negative.
        const int utcMinusLocal = -platform::system::DateText::offsetMinutes(local);
        text += utcMinusLocal < 0 ? u'+' : u'-';
        text += TimeToString::timeInString(std::abs(utcMinusLocal));
    }
    return text;
}

QDateTime ServerDate::serverDateToDate2(const QString& text, const QTimeZone& zone)
{
    const QDateTime date = readWireForm(text, zone);
    if (!date.isValid())
        TamriskLogger::console(QStringLiteral("Date format is not parsable : ") + text);
    return date;
}

QString ServerDate::dateToServerDate(const QDateTime& date, const QTimeZone& zone)
{
    if (!date.isValid())
        return {};
    const QDateTime local = date.toTimeZone(zone);
    const QDate day = local.date();
    const QTime time = local.time();
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QString::number(day.month()) + u'/' + QString::number(day.day()) + u'/'
        + QString::number(day.year()) + u' ' + QString::number(hour12) + u':'
        + QString::number(time.minute()) + u':' + QString::number(time.second())
        + (time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

QDateTime ServerDate::serverDateToDate(const QString& text, const QTimeZone& zone)
{
    if (text.isEmpty())
        return now(zone);
    const Pieces words = QStringView(text).split(u' ', Qt::SkipEmptyParts);
    const Pieces dateParts = words.value(0).split(u'/');
    quint32 month = numberAt(dateParts, 0);
    quint32 dayOfMonth = numberAt(dateParts, 1);
    if (month > 12)
        std::swap(month, dayOfMonth);
    const QDate day(int(numberAt(dateParts, 2)), int(month), int(dayOfMonth));
    const QStringView clock = words.value(1);
    const int hour = hourOfDay(numberAt(clock.split(u':'), 0), words.value(2));
    return localDateTime(day, clockOf(clock, hour), zone);
}

QString ServerDate::dateToServerDate3(const QDateTime& date, const QTimeZone& zone)
{
    if (!date.isValid())
        return {};
    const QDate day = date.toTimeZone(zone).date();
    return QString::number(day.year()) + u'_' + TimeToString::numToString(day.month()) + u'_'
        + TimeToString::numToString(day.day());
}

QDateTime ServerDate::serverDateToDate3(const QString& text, const QTimeZone& zone)
{
    if (text.isEmpty())
        return now(zone);
    return localDateTime(dayOf(text), QTime(0, 0), zone);
}

QDateTime ServerDate::serverDateToDate4(const QString& text, const QTimeZone& zone)
{
    if (text.isEmpty())
        return now(zone);
    const qsizetype space = text.indexOf(u' ');
    const QStringView datePart = QStringView(text).left(space);
    const QStringView clock = space < 0 ? QStringView() : QStringView(text).mid(space + 1);
    // A 24-hour text: "12" is noon here, unlike the forms with an AM or PM word.
    const int hour = int(numberAt(clock.split(u':'), 0));
    return localDateTime(dayOf(datePart), clockOf(clock, hour), zone);
}

MyShamsi ServerDate::serverDateToShamsiDate(const QString& text)
{
    if (text.isEmpty())
        return MyShamsi();
    const QString dashed = QString(text).replace(u'/', u'-');
    const Pieces words = QStringView(dashed).split(u' ', Qt::SkipEmptyParts);
    const Pieces dateParts = words.value(0).split(u'-');
    const Pieces clock = words.value(1).split(u':');
    return MyShamsi(numberAt(dateParts, 0), double(numberAt(dateParts, 1)) - 1, numberAt(dateParts, 2),
                    hourOfDay(numberAt(clock, 0), words.value(2)), numberAt(clock, 1),
                    numberAt(clock, 2));
}

std::optional<MyShamsi> ServerDate::stringToMyShamsi(const QString& text)
{
    if (text.isNull())
        return std::nullopt;
    const qsizetype space = text.indexOf(u' ');
    const Pieces dateParts = QStringView(text).left(space).split(u'/');
    if (dateParts.size() != 3)
        return std::nullopt;
    const Pieces clock = space < 0 ? Pieces() : QStringView(text).mid(space + 1).split(u':');
    return MyShamsi(numberAt(dateParts, 0), double(numberAt(dateParts, 1)) - 1, numberAt(dateParts, 2),
                    numberAt(clock, 0), numberAt(clock, 1), numberAt(clock, 2), numberAt(clock, 3));
}

QDateTime ServerDate::copyDate(const QDateTime& date, const QTimeZone& zone)
{
    if (!date.isValid())
        return {};
    return date.toTimeZone(zone);
}

QDateTime ServerDate::fromMilliseconds(double milliseconds)
{
    // 2^63: the conversion below is defined only inside it.
    constexpr double limit = 9223372036854775808.0;
    if (!(milliseconds > -limit && milliseconds < limit))
        return {};
    // Made once: an answer holds thousands of dates, and a zone costs more
    // to make than the date.
    static const QTimeZone utc = QTimeZone::utc();
    return QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), utc);
}

QDateTime ServerDate::localDateTime(QDate day, QTime time, const QTimeZone& zone)
{
    const QDateTime local(day, time, zone);
    if (local.isValid() || !day.isValid() || !time.isValid())
        return local;
    const QDateTime wallClock(day, time, QTimeZone::utc());
    // A day beyond the platform's dates is no date, never the epoch.
    if (!wallClock.isValid())
        return {};
    // Clock changes lie months apart, so a day earlier still has the old offset.
    const qint64 offsetBefore = zone.offsetFromUtc(wallClock.addDays(-1));
    return QDateTime::fromMSecsSinceEpoch(wallClock.toMSecsSinceEpoch() - offsetBefore * 1000, zone);
}
