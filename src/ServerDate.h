#pragma once

#include "diagrams/calender/MyShamsi.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>

#include <optional>

// The date texts of the operator's servers. The one form on the wire is
// "YYYY-MM-DDThh:mm:ss" in local time followed by the zone ("+03:30", "-00:00");
// the other forms are kept for older services. "Local" means the given zone,
// the device's by default. A null QDateTime stands for no date.
class ServerDate
{
public:
    // The wire form of a date, with or without the zone; "" for no date. The
    // zone is written to the minute, and the local time is the one of that
    // offset, so the text always names the date's instant to the second.
    static QString dateToServerDate2(const QDateTime& date, bool addTimeZone = true,
                                     const QTimeZone& zone = QTimeZone::systemTimeZone());
    // The date of a wire text. Without a zone the fields are local; "Z" reads as
    // UTC and "+hhmm" as "+hh:mm". A text that is not of that form gives no date
    // and a debug line.
    static QDateTime serverDateToDate2(const QString& text,
                                       const QTimeZone& zone = QTimeZone::systemTimeZone());

    // "M/D/YYYY h:m:s AM" on the 12-hour clock; "" for no date.
    static QString dateToServerDate(const QDateTime& date,
                                    const QTimeZone& zone = QTimeZone::systemTimeZone());
    // The form above (day first when the first number cannot be a month); the
    // current date for "".
    static QDateTime serverDateToDate(const QString& text,
                                      const QTimeZone& zone = QTimeZone::systemTimeZone());
    // "YYYY_MM_DD".
    static QString dateToServerDate3(const QDateTime& date,
                                     const QTimeZone& zone = QTimeZone::systemTimeZone());
    // "YYYY/MM/DD" or "YYYY-MM-DD" to local midnight; the current date for "".
    static QDateTime serverDateToDate3(const QString& text,
                                       const QTimeZone& zone = QTimeZone::systemTimeZone());
    // The same followed by a space and "hh:mm:ss"; the current date for "".
    static QDateTime serverDateToDate4(const QString& text,
                                       const QTimeZone& zone = QTimeZone::systemTimeZone());
    // A Solar Hijri "Y-M-D h:m[:s] [AM|PM]" ("/" also separates the date); all
    // zero for "".
    static diagrams::calender::MyShamsi serverDateToShamsiDate(const QString& text);
    // A Solar Hijri "Y/M/D" with an optional " h:m:s:ms"; none for a null text or
    // a date that is not three pieces.
    static std::optional<diagrams::calender::MyShamsi> stringToMyShamsi(const QString& text);
    static QDateTime copyDate(const QDateTime& date,
                              const QTimeZone& zone = QTimeZone::systemTimeZone());

    // The instant of the servers' millisecond form; no date for a number that
    // is no finite number or lies beyond the platform's dates.
    static QDateTime fromMilliseconds(double milliseconds);

    // The date with these local fields. A wall time that a clock change skips
    // reads with the offset before the change, so it lands just after the jump.
    // No date for fields beyond the platform's dates.
    static QDateTime localDateTime(QDate day, QTime time, const QTimeZone& zone);
};
