/*
 * Replaces date tokens in a text by scanning for double braces, parsing what stands between them
 * and formatting the resulting moment. fill drives the scan, moment turns a token's inside into a
 * time point or rejects it, and written renders that time point in one of two forms. Nothing is
 * kept between calls, and the caller supplies now, so a given text and moment give the same
 * output.
 */
#include "DateTokens.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

using namespace std::chrono;

std::optional<seconds> unitOf(char unit)
{
    switch (unit) {
    case 'd': return hours(24);
    case 'h': return hours(1);
    case 'm': return minutes(1);
    case 's': return seconds(1);
    default: return std::nullopt;
    }
}

// The moment a token's inside ("now+2d|ms") names, and whether it asks for the
// milliseconds form; nothing for text that is not a token.
std::optional<std::pair<system_clock::time_point, bool>> moment(std::string_view inside, system_clock::time_point now)
{
    bool milliseconds = false;
    if (inside.ends_with("|ms")) {
        milliseconds = true;
        inside.remove_suffix(3);
    }
    // For "today" the zone offset is added before cutting to whole days and taken off again after.
    // At 22:00 UTC it is already 01:30 of the next day in the zone, so the result is that day's
    // midnight, 20:30 UTC.
    system_clock::time_point at;
    if (inside.starts_with("now")) {
        at = time_point_cast<seconds>(now);
        inside.remove_prefix(3);
    } else if (inside.starts_with("today")) {
        // Midnight in the operator's zone.
        at = time_point_cast<days>(now + DateTokens::zoneOffset) - DateTokens::zoneOffset;
        inside.remove_prefix(5);
    } else {
        return std::nullopt;
    }
    // Each round consumes a sign, digits and a unit, so "+2d-90m" takes two rounds. The sign is
    // required every time: "+1d9h" is rejected at the 9.
    while (!inside.empty()) {
        const int sign = inside.front() == '+' ? 1 : inside.front() == '-' ? -1 : 0;
        inside.remove_prefix(1);
        std::size_t digits = 0;
        long long amount = 0;
        // Reading stops after nine digits; a tenth is then taken for the unit, which rejects the
        // token.
        while (digits < inside.size() && digits < 9 && inside[digits] >= '0' && inside[digits] <= '9')
            amount = amount * 10 + (inside[digits++] - '0');
        const auto unit = digits < inside.size() ? unitOf(inside[digits]) : std::nullopt;
        if (sign == 0 || digits == 0 || !unit)
            return std::nullopt;
        at += sign * amount * *unit;
        inside.remove_prefix(digits + 1);
    }
    return std::pair{at, milliseconds};
}

std::string written(system_clock::time_point at, bool milliseconds)
{
    char text[40];
    if (milliseconds) {
        std::snprintf(text, sizeof text, "/Date(%lld)/",
                      static_cast<long long>(duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count()));
        return text;
    }
    // Once shifted by the offset, the time point can be split as if it were UTC and yields the
    // zone's own date and clock time.
    const auto local = time_point_cast<seconds>(at + DateTokens::zoneOffset);
    const auto day = time_point_cast<days>(local);
    const year_month_day date{day};
    const hh_mm_ss time{local - day};
    // 210 minutes print as 03:30; the sign is written separately, so the parts use the absolute
    // value.
    const auto offset = DateTokens::zoneOffset.count();
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld%c%02lld:%02lld", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), static_cast<long long>(time.hours().count()),
                  static_cast<long long>(time.minutes().count()), static_cast<long long>(time.seconds().count()),
                  offset < 0 ? '-' : '+', static_cast<long long>(std::abs(offset) / 60),
                  static_cast<long long>(std::abs(offset) % 60));
    return text;
}

} // namespace

std::string DateTokens::fill(const std::string& text, system_clock::time_point now)
{
    std::size_t open = text.find("{{");
    if (open == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    std::size_t done = 0;
    // A rejected token leaves done where it was, so its text is copied along with what precedes
    // the next valid token. The search resumes just past the opening braces, which lets a token
    // nested in rejected text still be found.
    for (; open != std::string::npos; open = text.find("{{", open + 2)) {
        const std::size_t close = text.find("}}", open + 2);
        if (close == std::string::npos)
            break;
        const auto at = moment(std::string_view(text).substr(open + 2, close - open - 2), now);
        if (!at)
            continue;
        out.append(text, done, open - done);
        out += written(at->first, at->second);
        done = close + 2;
        open = close;
    }
    out.append(text, done);
    return out;
}
