/*
 * Builds clock, date and duration labels from numbers, and reads numbers back from text. Fields of
 * fixed width go through numToString(), which pads them with zeros, while stringToNumBased60()
 * reads its pieces with readUnsigned(). No state is kept between calls, so their order doesn't
 * matter.
 */
#include "TimeToString.h"

#include "diagrams/calender/MyShamsi.h"
#include "platform/data/EcmaNumber.h"

#include <algorithm>
#include <cmath>

using platform::data::EcmaNumber;

QString TimeToString::numToString(const QString& value, int numberLenght)
{
    return value.rightJustified(numberLenght, u'0');
}

QString TimeToString::numToString(double value, int numberLenght)
{
    // Clock and date pieces are whole numbers, which the general number form
    // writes as plain digits too, only more slowly.
    constexpr double plainDigits = 1e15;
    // NaN fails the equality and infinity the bound, so neither reaches the integer conversion.
    if (value == std::trunc(value) && std::abs(value) < plainDigits)
        return numToString(QString::number(qint64(value)), numberLenght);
    return numToString(EcmaNumber::toText(value), numberLenght);
}

QString TimeToString::clockText(double hours, double minutes, double seconds, bool showSeconds)
{
    QString text = numToString(hours) + u':' + numToString(minutes);
    if (showSeconds)
        text += u':' + numToString(seconds);
    return text;
}

QString TimeToString::timeInString(double seconds)
{
    // A label needs no more than this; the cap keeps the integer conversion defined.
    constexpr double longestLabel = 1e12;
    // Infinity counts as no time at all rather than as the longest label; 59.2 rounds up to 60 and
    // reads "01:00".
    const qint64 whole = std::isfinite(seconds) && seconds > 0
        ? static_cast<qint64>(std::ceil(std::min(seconds, longestLabel)))
        : 0;
    const qint64 hours = whole / 3600;
    // 3725 seconds give 62 % 60 = 2 minutes and 5 seconds, so "01:02:05". Hours don't wrap into
    // days: 360000 seconds read "100:00:00".
    const QString minutesAndSeconds =
        numToString(double(whole / 60 % 60)) + u':' + numToString(double(whole % 60));
    if (hours == 0)
        return minutesAndSeconds;
    return numToString(double(hours)) + u':' + minutesAndSeconds;
}

std::optional<quint32> TimeToString::readUnsigned(QStringView text)
{
    // Dates are read piece by piece, so the common short run of digits is
    // read here rather than as a general number; nine digits never wrap.
    if (!text.isEmpty() && text.size() <= 9
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        quint32 digits = 0;
        for (const QChar c : text)
            digits = digits * 10 + (c.unicode() - u'0');
        return digits;
    }
    // ECMAScript reads blank text as 0, so blanks are ruled out first.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const double value = EcmaNumber::fromText(text);
    if (!std::isfinite(value))
        return std::nullopt;
    constexpr double range = 4294967296.0;
    // fmod keeps the sign, so negatives need the extra step: -1 becomes 4294967295, and
    // 4294967301.7 becomes 5.
    double wrapped = std::fmod(std::trunc(value), range);
    if (wrapped < 0)
        wrapped += range;
    return static_cast<quint32>(wrapped);
}

quint32 TimeToString::stringToNumBased60(const QString& text)
{
    // "1:02:03" runs through 1, 62 and 3723; a piece that can't be read counts as 0, so "1::3" is
    // 3603.
    quint32 number = 0;
    for (QStringView piece : QStringView(text).split(u':'))
        number = number * 60 + readUnsigned(piece).value_or(0);
    return number;
}

QString TimeToString::miliSecontToString(qint64 milliseconds)
{
    return QString::number(milliseconds / 1000) + u':' + QString::number(milliseconds % 1000);
}

QString TimeToString::dateToString(const QDateTime& date, bool showClock, bool showSeconds,
                                   bool showDate, const QTimeZone& zone)
{
    if (!date.isValid())
        return {};
    const QDateTime local = date.toTimeZone(zone);
    QString text;
    if (showDate) {
        const QDate day = local.date();
        // The space stays at the end when no clock follows: "2024/3/5 ".
        text = QString::number(day.year()) + u'/' + QString::number(day.month()) + u'/'
            + QString::number(day.day()) + u' ';
    }
    if (showClock) {
        const QTime time = local.time();
        text += clockText(time.hour(), time.minute(), time.second(), showSeconds);
    }
    return text;
}

QString TimeToString::shamsiToTimeLable(const diagrams::calender::MyShamsi& value)
{
    // month() counts from 0: year 1403, month() 0, day 5 at 09:07:03 gives "14030105090703".
    return EcmaNumber::toText(value.fullYear) + numToString(value.month() + 1) + numToString(value.date)
        + numToString(value.hours) + numToString(value.minutes) + numToString(value.seconds);
}
