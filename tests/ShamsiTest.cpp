/*
 * Checks the date conversions between the Gregorian and Solar Hijri calendars from three sides: a
 * table of known days, edge cases around leap years and out-of-range input, and a day-by-day
 * comparison with ICU. Both directions are tested against expected values of their own, so two
 * errors that cancel out in a round trip would still show. The stream operator makes failed
 * comparisons readable as year/month/day.
 */
#include "Shamsi.h"

#include <QDate>

#include <gtest/gtest.h>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>
#include <ostream>

using YearMonthDay = Shamsi::YearMonthDay;

// Found by GoogleTest through the type's namespace; local to this file.
static std::ostream& operator<<(std::ostream& out, const YearMonthDay& date)
{
    return out << date.year << '/' << date.month << '/' << date.day;
}

namespace {

struct KnownDay
{
    YearMonthDay gregorian;
    YearMonthDay shamsi;
};

// Names a table row by its Gregorian day alone; GoogleTest calls this when it prints the parameter
// of a failed case.
void PrintTo(const KnownDay& day, std::ostream* out)
{
    *out << day.gregorian;
}

class ShamsiKnownDays : public ::testing::TestWithParam<KnownDay>
{
};

TEST_P(ShamsiKnownDays, ConvertBothWays)
{
    const auto [gregorian, shamsi] = GetParam();
    EXPECT_EQ(Shamsi::MiladiToShamsi(gregorian.year, gregorian.month, gregorian.day), shamsi);
    EXPECT_EQ(Shamsi::ShamsiToMiladi(shamsi.year, shamsi.month, shamsi.day), gregorian);
}

// The rows sit on both sides of a year's turn: 20 March 2025 is day 30 of month 12 because 1403 is
// a leap year, while 19 March 2024 is day 29 because 1402 is not.
INSTANTIATE_TEST_SUITE_P(NewYearsAndEpoch, ShamsiKnownDays,
                         ::testing::Values(KnownDay{{2025, 3, 21}, {1404, 1, 1}},
                                           KnownDay{{2025, 3, 20}, {1403, 12, 30}},
                                           KnownDay{{2024, 3, 20}, {1403, 1, 1}},
                                           KnownDay{{2024, 3, 19}, {1402, 12, 29}},
                                           KnownDay{{2000, 1, 1}, {1378, 10, 11}},
                                           KnownDay{{2026, 12, 26}, {1405, 10, 5}},
                                           KnownDay{{2025, 9, 22}, {1404, 6, 31}},
                                           KnownDay{{1600, 3, 20}, {979, 1, 1}}));

TEST(ShamsiTest, LeapYearsEndOnTheThirtiethOfTheLastMonth)
{
    for (int year : {1399, 1403, 1408}) {
        const YearMonthDay newYear = Shamsi::ShamsiToMiladi(year + 1, 1, 1);
        // Taking one from the day cannot leave the month, as the new year falls about 20 March:
        // 1404/1/1 is 2025/3/21, so 2025/3/20 must be 1403/12/30.
        EXPECT_EQ(Shamsi::MiladiToShamsi(newYear.year, newYear.month, newYear.day - 1),
                  (YearMonthDay{year, 12, 30}));
    }
    // 1404 has 365 days: its 30th of the last month is the next year's first day.
    EXPECT_EQ(Shamsi::ShamsiToMiladi(1404, 12, 30), (YearMonthDay{2026, 3, 21}));
    EXPECT_EQ(Shamsi::ShamsiToMiladi(1405, 1, 1), (YearMonthDay{2026, 3, 21}));
}

TEST(ShamsiTest, DaysAndMonthsBeyondTheirRangeCountOn)
{
    // Month 7 has 30 days, so its 31st is the first of month 8.
    EXPECT_EQ(Shamsi::ShamsiToMiladi(1404, 7, 31), (YearMonthDay{2025, 10, 23}));
    EXPECT_EQ(Shamsi::ShamsiToMiladi(1404, 8, 1), (YearMonthDay{2025, 10, 23}));
    EXPECT_EQ(Shamsi::MiladiToShamsi(2025, 2, 29), Shamsi::MiladiToShamsi(2025, 3, 1));
    EXPECT_EQ(Shamsi::ShamsiToMiladi(1404, 13, 1), Shamsi::ShamsiToMiladi(1405, 1, 1));
    EXPECT_EQ(Shamsi::ShamsiToMiladi(1404, 0, 1), Shamsi::ShamsiToMiladi(1403, 12, 1));
    // Month 0 is December of the year before, so month -1 of 2024 is November 2023.
    EXPECT_EQ(Shamsi::MiladiToShamsi(2024, -1, 1), Shamsi::MiladiToShamsi(2023, 11, 1));
}

// ICU's Persian calendar is the reference: every day converts to the same
// Solar Hijri date, and that date converts back to the same day. The range
// starts well before the epoch of the arithmetic.
TEST(ShamsiTest, AgreesWithIcuOnEveryDay)
{
    // ICU calls do nothing once this holds an error, so the single check after the loop covers
    // every call in it.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> persian(icu::Calendar::createInstance(
        icu::TimeZone::createTimeZone("UTC"), icu::Locale("fa_IR@calendar=persian"), status));
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);

    constexpr qint64 unixEpochJulianDay = 2440588;
    int mismatches = 0;
    const qint64 last = QDate(3000, 12, 31).toJulianDay();
    // Stops after five mismatches, so a systematic error does not flood the output.
    for (qint64 julianDay = QDate(1000, 1, 1).toJulianDay(); julianDay <= last && mismatches < 5;
         ++julianDay) {
        // ICU takes milliseconds since 1970 in UTC: 21 March 2025 is day 2460756, 20168 days after
        // the epoch.
        persian->setTime(double(julianDay - unixEpochJulianDay) * U_MILLIS_PER_DAY, status);
        // ICU counts months from 0, hence the added one.
        const YearMonthDay expected{persian->get(UCAL_YEAR, status), persian->get(UCAL_MONTH, status) + 1,
                                    persian->get(UCAL_DATE, status)};
        const QDate day = QDate::fromJulianDay(julianDay);
        const YearMonthDay gregorian{day.year(), day.month(), day.day()};
        const YearMonthDay shamsi = Shamsi::MiladiToShamsi(gregorian.year, gregorian.month, gregorian.day);
        // Starts from ICU's date rather than from our own result, so the two directions fail
        // independently.
        const YearMonthDay back = Shamsi::ShamsiToMiladi(expected.year, expected.month, expected.day);
        if (shamsi != expected || back != gregorian) {
            ++mismatches;
            ADD_FAILURE() << gregorian << ": ours " << shamsi << ", ICU " << expected << ", back " << back;
        }
    }
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
}

} // namespace
