#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <limits>
#include <optional>

namespace diagrams::calender {

// A Solar Hijri date and time. The fields are plain numbers, stepped freely by
// the date fields; the month (0 is the first month of spring) goes through an
// accessor that carries a step past either end of the year into the
// neighbouring year. "Local" below means the given zone, the device's by default.
class MyShamsi
{
public:
    explicit MyShamsi(double fullYear = 0, double month = 0, double date = 0, double hours = 0,
                      double minutes = 0, double seconds = 0, double milliseconds = 0);

    double fullYear = 0;
    // Day of the month, from 1.
    double date = 0;
    // Weekday, Saturday 0 to Friday 6; only miladiToShamsi knows it.
    double day = std::numeric_limits<double>::quiet_NaN();
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
    double milliseconds = 0;

    double month() const { return monthIndex; }
    // Below 0 becomes the last month of the year before, above 11 the first of the next.
    void setMonth(double month);

    // The value of a date's local fields with its weekday; none for none.
    static std::optional<MyShamsi> miladiToShamsi(const QDateTime& date,
                                                  const QTimeZone& zone = QTimeZone::systemTimeZone());
    // The local date of the value. A value that is not in standard form (a field
    // that is no finite number, or a day no calendar has) is logged as an error
    // and answered with the current date and time.
    static QDateTime shamsiToMiladi(const MyShamsi& value,
                                    const QTimeZone& zone = QTimeZone::systemTimeZone());
    // The same for a date whose local year, month and day are Solar Hijri numbers;
    // none for none.
    static QDateTime shamsiToMiladi(const QDateTime& value,
                                    const QTimeZone& zone = QTimeZone::systemTimeZone());

    // YYYY/MM/DD, then optionally the divider and hh:mm, or hh:mm:ss.
    QString showStringFormat(bool showClock = true, bool showSeconds = true,
                             const QString& houreDateDevider = QStringLiteral("    ")) const;
    // "hh : mm", optionally followed by ":ss".
    QString showClock(bool showSecond = false) const;
    // A Gregorian date as DD/MM/YYYY, then optionally four spaces and hh:mm, or hh:mm:ss.
    static QString showStringFormatMiladi(const QDateTime& date, bool showClock = true,
                                          bool showSeconds = true,
                                          const QTimeZone& zone = QTimeZone::systemTimeZone());
    // The name of a 0-based month, -1 naming the last month as well; null for
    // any other number.
    static QString monthName(double month);
    // y_m_dTh_m_s without leading zeros, for file names.
    QString timeLable() const;
    // A number that orders values by date and time while the fields are in range.
    double shamsiTime() const;
    // y/m/d, three spaces, h:m:s, without leading zeros.
    QString toString() const;

    // The conversion and the order number on bare fields, month 0-based and
    // taken as it is; shared with the smaller Solar Hijri value of the date field.
    // localDateOf is invalid for fields not in standard form.
    static QDateTime localDateOf(double fullYear, double month, double date, double hours,
                                 double minutes, double seconds, double milliseconds,
                                 const QTimeZone& zone);
    static double shamsiTimeOf(double fullYear, double month, double date, double hours,
                               double minutes, double seconds, double milliseconds);

private:
    double monthIndex = 0;
};

} // namespace diagrams::calender
