#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace DateManager {

// The Solar Hijri value the date field builds from typed numbers: the fields of
// MyShamsi without a weekday, and a month (0 to 11) that is stored as given.
class DateShamsi
{
public:
    explicit DateShamsi(double fullYear = 0, double month = 0, double date = 0, double hours = 0,
                        double minutes = 0, double seconds = 0, double milliseconds = 0);

    double fullYear = 0;
    double month = 0;
    double date = 0;
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
    double milliseconds = 0;

    // The local date of the value; a value not in standard form is reported on
    // the debug output and answered with the current date and time.
    static QDateTime shamsiToMiladi(const DateShamsi& value,
                                    const QTimeZone& zone = QTimeZone::systemTimeZone());
    // The value of a date's local fields; none for none.
    static std::optional<DateShamsi> miladiToShamsi(const QDateTime& date,
                                                    const QTimeZone& zone = QTimeZone::systemTimeZone());
    double shamsiTime() const;
    // "[y,m,d   h:m:s]" with the 0-based month.
    QString toString() const;
};

} // namespace DateManager
