#pragma once

#include <chrono>
#include <string>

// Fills the date tokens of a fixture's text with moments relative to now, so
// that slots, orders and trackings stay of this week however old the file:
//   {{now}}  {{now+2d}}  {{now-90m}}  {{today+1d+9h}}
// "now" is the moment of the answer, "today" its midnight; offsets in days
// (d), hours (h), minutes (m) or seconds (s) follow one another. The date is
// written in the operator's form with its offset ("2027-01-02T09:00:00+03:30");
// with "|ms" after the offsets as "/Date(<milliseconds since 1970>)/".
// Anything between braces that is not such a token is left as written.
class DateTokens {
public:
    // The operator's zone, three and a half hours ahead of UTC all year.
    static constexpr std::chrono::minutes zoneOffset{210};

    static std::string fill(const std::string& text, std::chrono::system_clock::time_point now);
};
