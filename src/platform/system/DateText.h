#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace platform::system {

// The platform's text form of a date: local time with its offset from UTC,
// English names, for example "Wed Dec 27 05:27:00 GMT+0330 2023".
class DateText {
public:
    // "Invalid Date" for no date and for one without a local time (near the
    // ends of the platform's range). An offset of seconds (the local mean
    // times of the past) is named to the nearest minute, with the local time
    // of that offset, so that the text names the same instant.
    static QString format(const QDateTime& date);
    // The offset of a date's own zone from UTC to the nearest minute, and a
    // date whose fields are the wall clock of that offset (the date itself
    // when its offset is whole minutes; no date beyond the platform's range),
    // shared with the servers' date forms.
    static int offsetMinutes(const QDateTime& date);
    static QDateTime wallClock(const QDateTime& date);
    // Reads the form back as the instant it names; nothing for any other text.
    static std::optional<QDateTime> parse(QStringView text);
    // The weekday as ECMAScript counts it: 0 for Sunday to 6 for Saturday.
    static int weekday(const QDateTime& date);
};

} // namespace platform::system
