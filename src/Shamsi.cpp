#include "Shamsi.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using Days = std::int64_t;

constexpr std::array<Days, 12> gregorianMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Gregorian dates are counted from 1600-01-01, Solar Hijri ones from 979/1/1,
// which is Gregorian day 79.
constexpr int gregorianEpochYear = 1600;
constexpr int shamsiEpochYear = 979;
constexpr Days shamsiEpochDay = 79;

constexpr Days daysIn400GregorianYears = 146097;
constexpr Days daysIn100GregorianYears = 36524;
constexpr Days daysIn4Years = 1461;
constexpr Days daysIn33ShamsiYears = 12053;

// Floor division keeps the counts right before the epoch as well.
constexpr Days floorDiv(Days a, Days b)
{
    const Days quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

constexpr Days floorMod(Days a, Days b) { return a - floorDiv(a, b) * b; }

constexpr bool isGregorianLeap(Days year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// A month outside 1 to 12 moves into the neighbouring years: (year, 0-based month).
struct YearMonth
{
    Days year;
    Days month;
};

constexpr YearMonth normalised(int year, int month)
{
    const Days zeroBased = Days(month) - 1;
    return {year + floorDiv(zeroBased, 12), floorMod(zeroBased, 12)};
}

// Days of a common year before each month.
constexpr std::array<Days, 13> gregorianDaysBeforeMonth = [] {
    std::array<Days, 13> before{};
    for (std::size_t i = 0; i < 12; ++i)
        before[i + 1] = before[i] + gregorianMonthDays[i];
    return before;
}();

constexpr Days gregorianDaysBefore(Days month, bool leap)
{
    return gregorianDaysBeforeMonth[month] + (leap && month > 1 ? 1 : 0);
}

// The first six Solar Hijri months have 31 days, the next five 30, the last 29 or 30.
constexpr Days shamsiDaysBefore(Days month) { return month <= 6 ? 31 * month : 186 + 30 * (month - 6); }

} // namespace

Shamsi::YearMonthDay Shamsi::MiladiToShamsi(int year, int month, int day) noexcept
{
    const auto [gregorianYear, monthIndex] = normalised(year, month);
    const Days y = gregorianYear - gregorianEpochYear;
    // The leap days of the years from 1600 up to the one before, 1600 being one.
    const Days leapDays = floorDiv(y + 3, 4) - floorDiv(y + 99, 100) + floorDiv(y + 399, 400);
    const Days sinceGregorianEpoch = 365 * y + leapDays
        + gregorianDaysBefore(monthIndex, isGregorianLeap(gregorianYear)) + Days(day) - 1;

    Days j = sinceGregorianEpoch - shamsiEpochDay;
    Days shamsiYear = shamsiEpochYear + 33 * floorDiv(j, daysIn33ShamsiYears);
    j = floorMod(j, daysIn33ShamsiYears);
    shamsiYear += 4 * (j / daysIn4Years);
    j %= daysIn4Years;
    // The first year of every four-year block is the 366-day one.
    if (j >= 366) {
        shamsiYear += (j - 1) / 365;
        j = (j - 1) % 365;
    }
    const Days monthIndexOut = j < 186 ? j / 31 : std::min<Days>(6 + (j - 186) / 30, 11);
    return {int(shamsiYear), int(monthIndexOut + 1), int(j - shamsiDaysBefore(monthIndexOut) + 1)};
}

Shamsi::YearMonthDay Shamsi::ShamsiToMiladi(int year, int month, int day) noexcept
{
    const auto [shamsiYear, monthIndex] = normalised(year, month);
    const Days y = shamsiYear - shamsiEpochYear;
    const Days sinceShamsiEpoch = 365 * y + 8 * floorDiv(y, 33) + (floorMod(y, 33) + 3) / 4
        + shamsiDaysBefore(monthIndex) + Days(day) - 1;

    Days g = sinceShamsiEpoch + shamsiEpochDay;
    Days gregorianYear = gregorianEpochYear + 400 * floorDiv(g, daysIn400GregorianYears);
    g = floorMod(g, daysIn400GregorianYears);
    bool leap = true;
    // After the first century of a 400-year block each century starts with a
    // 365-day year; counting a phantom leap day there keeps the 4-year blocks aligned.
    if (g >= daysIn100GregorianYears + 1) {
        --g;
        gregorianYear += 100 * (g / daysIn100GregorianYears);
        g %= daysIn100GregorianYears;
        if (g >= 365)
            ++g;
        else
            leap = false;
    }
    gregorianYear += 4 * (g / daysIn4Years);
    g %= daysIn4Years;
    if (g >= 366) {
        leap = false;
        --g;
        gregorianYear += g / 365;
        g %= 365;
    }
    // No month is longer than 31 days, so g / 31 is the month or the one before it.
    Days monthIndexOut = std::min<Days>(g / 31, 11);
    if (monthIndexOut < 11 && g >= gregorianDaysBefore(monthIndexOut + 1, leap))
        ++monthIndexOut;
    g -= gregorianDaysBefore(monthIndexOut, leap);
    return {int(gregorianYear), int(monthIndexOut + 1), int(g + 1)};
}
