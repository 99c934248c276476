#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTimeZone>

#include <optional>

namespace diagrams::calender {
class MyShamsi;
}

// Small number and time labels shared by the date forms and the calendar.
class TimeToString
{
public:
    // The value's text left-filled with "0" to the given length; a longer text
    // stays as it is.
    static QString numToString(const QString& value, int numberLenght = 2);
    static QString numToString(double value, int numberLenght = 2);

    // hh:mm, with seconds hh:mm:ss, every field two digits.
    static QString clockText(double hours, double minutes, double seconds, bool showSeconds);

    // Seconds rounded up to a whole number, as mm:ss, or hh:mm:ss from one hour on; anything
    // but a positive number counts as no time at all.
    static QString timeInString(double seconds);

    // "h:m:s"-like text folded as n * 60 + piece from left to right.
    static quint32 stringToNumBased60(const QString& text);

    // A text read as a number and then as an unsigned 32-bit integer: a fraction
    // is cut off, larger numbers wrap; none when the text is blank or no finite
    // number.
    static std::optional<quint32> readUnsigned(QStringView text);

    // Whole seconds, ":", the remaining milliseconds.
    static QString miliSecontToString(qint64 milliseconds);

    static QString dateToString(const QDateTime& date, bool showClock = false,
                                bool showSeconds = false, bool showDate = true,
                                const QTimeZone& zone = QTimeZone::systemTimeZone());

    // The year, then two-digit month, day, hours, minutes and seconds, unseparated.
    static QString shamsiToTimeLable(const diagrams::calender::MyShamsi& value);
};
