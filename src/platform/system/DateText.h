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
    static QString format(const QDateTime& date);
    // Reads the form back as the instant it names; nothing for any other text.
    static std::optional<QDateTime> parse(QStringView text);
    // The weekday as ECMAScript counts it: 0 for Sunday to 6 for Saturday.
    static int weekday(const QDateTime& date);
};

} // namespace platform::system
