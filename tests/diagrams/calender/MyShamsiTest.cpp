/*
 * Checks MyShamsi's conversion between Gregorian and solar Hijri dates, its text forms and its
 * sort value. Conversions take a time zone, because the same instant can fall on different days in
 * different places. Months count from 0 (Farvardin) to 11 (Esfand) in the fields but from 1 in
 * text, and weekday 0 is Saturday. Fields are doubles, so NaN can stand for a missing value.
 */
#include "diagrams/calender/MyShamsi.h"

#include "LogCapture.h"
#include "support/QtPrinters.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

using diagrams::calender::MyShamsi;

namespace {

const QTimeZone tehran(QByteArrayLiteral("Asia/Tehran"));
const QTimeZone utc = QTimeZone::utc();
const QTimeZone newYork(QByteArrayLiteral("America/New_York"));

// The expected values use MyShamsi's own counting: 2000-01-01, a Saturday, has month 9 for the
// tenth month and weekday 0.
struct GregorianDay
{
    QDate gregorian;
    double fullYear;
    double month;
    double date;
    double weekday;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of GregorianDay. It
// names a failing case by its date.
void PrintTo(const GregorianDay& day, std::ostream* out)
{
    *out << day.gregorian.toString(Qt::ISODate).toStdString();
}

class MyShamsiFromGregorian : public ::testing::TestWithParam<GregorianDay>
{
};

TEST_P(MyShamsiFromGregorian, GivesDateWeekdayAndTime)
{
    const GregorianDay day = GetParam();
    const std::optional<MyShamsi> value =
        MyShamsi::miladiToShamsi(QDateTime(day.gregorian, QTime(9, 7, 3, 250), utc), utc);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->fullYear, day.fullYear);
    EXPECT_EQ(value->month(), day.month);
    EXPECT_EQ(value->date, day.date);
    // day is the weekday, while date is the day of the month.
    EXPECT_EQ(value->day, day.weekday);
    EXPECT_EQ(value->hours, 9);
    EXPECT_EQ(value->minutes, 7);
    EXPECT_EQ(value->seconds, 3);
    EXPECT_EQ(value->milliseconds, 250);
}

// The first two days lie on either side of a new year: 1403 is a leap year, so 20 March 2025 is
// its 30 Esfand. The third shows that 1403 itself began on 20 March, not on the 21st.
INSTANTIATE_TEST_SUITE_P(KnownDays, MyShamsiFromGregorian,
                         ::testing::Values(GregorianDay{{2025, 3, 21}, 1404, 0, 1, 6},
                                           GregorianDay{{2025, 3, 20}, 1403, 11, 30, 5},
                                           GregorianDay{{2024, 3, 20}, 1403, 0, 1, 4},
                                           GregorianDay{{2000, 1, 1}, 1378, 9, 11, 0},
                                           GregorianDay{{2026, 12, 26}, 1405, 9, 5, 0},
                                           GregorianDay{{2026, 12, 27}, 1405, 9, 6, 1}));

TEST(MyShamsiTest, MiladiToShamsiReadsTheFieldsOfTheGivenZone)
{
    // 21:00 UTC on the last day of 1403 is already past midnight in Tehran.
    const QDateTime instant(QDate(2025, 3, 20), QTime(21, 0), utc);
    EXPECT_EQ(MyShamsi::miladiToShamsi(instant, tehran)->showStringFormat(), "1404/01/01    00:30:00");
    EXPECT_EQ(MyShamsi::miladiToShamsi(instant, utc)->showStringFormat(), "1403/12/30    21:00:00");
    // New York is on summer time by then, four hours behind UTC, so 21:00 becomes 17:00.
    EXPECT_EQ(MyShamsi::miladiToShamsi(instant, newYork)->showStringFormat(), "1403/12/30    17:00:00");
    EXPECT_FALSE(MyShamsi::miladiToShamsi(QDateTime(), utc));
}

TEST(MyShamsiTest, ShamsiToMiladiGivesTheLocalDateWithTheTime)
{
    // Esfand 1404 has only 29 days, so its day 30 counts on to 1405/1/1, which is 21 March 2026.
    EXPECT_EQ(MyShamsi::shamsiToMiladi(MyShamsi(1404, 11, 30, 9, 7, 3), tehran),
              QDateTime(QDate(2026, 3, 21), QTime(9, 7, 3), tehran));
    EXPECT_EQ(MyShamsi::shamsiToMiladi(MyShamsi(1404, 5, 31), newYork),
              QDateTime(QDate(2025, 9, 22), QTime(0, 0), newYork));
    // Month 6 is Mehr, with 30 days, so day 31 becomes the first of Aban. The case above uses
    // month 5, whose day 31 is real.
    EXPECT_EQ(MyShamsi::shamsiToMiladi(MyShamsi(1404, 6, 31), utc),
              QDateTime(QDate(2025, 10, 23), QTime(0, 0), utc));
    // A time beyond the day counts on into the next one.
    EXPECT_EQ(MyShamsi::shamsiToMiladi(MyShamsi(1404, 0, 1, 25), utc),
              QDateTime(QDate(2025, 3, 22), QTime(1, 0), utc));
}

TEST(MyShamsiTest, ShamsiToMiladiReadsADatesFieldsAsSolarHijri)
{
    // The QDateTime only carries numbers here: year 1404, month 1, day 1 are taken as a solar
    // Hijri date. Its month counts from 1, unlike the one given to MyShamsi.
    const QDateTime fields(QDate(1404, 1, 1), QTime(8, 0), tehran);
    EXPECT_EQ(MyShamsi::shamsiToMiladi(fields, tehran), QDateTime(QDate(2025, 3, 21), QTime(8, 0), tehran));
    EXPECT_FALSE(MyShamsi::shamsiToMiladi(QDateTime(), tehran).isValid());
}

// Tehran moved its clocks from 00:00 to 01:00 on 1399/1/2: the skipped half
// hour lands just after the jump instead of giving no date.
TEST(MyShamsiTest, ShamsiToMiladiInsideAClockChangeGivesTheTimeAfterIt)
{
    const QDateTime date = MyShamsi::shamsiToMiladi(MyShamsi(1399, 0, 2, 0, 30), tehran);
    ASSERT_TRUE(date.isValid());
    // With the offset before the change, +3:30, local 00:30 is 21:00 UTC on the day before. Under
    // the new offset, +4:30, that instant reads 01:30.
    EXPECT_EQ(date.toUTC(), QDateTime(QDate(2020, 3, 20), QTime(21, 0), utc));
    EXPECT_EQ(date.toTimeZone(tehran).time(), QTime(1, 30));
}

TEST(MyShamsiTest, ValueNotInStandardFormIsLoggedAndGivesNow)
{
    // A year beyond the platform's dates (about 292 million years) once gave 1970.
    const struct {
        // The logged text shows the month from 1, so month 2 appears as 3, and writes large years
        // without an exponent.
        MyShamsi value;
        const char* logged;
    } cases[] = {
        {MyShamsi(std::numeric_limits<double>::quiet_NaN(), 2, 5), "NaN/3/5   0:0:0 is not in standard form"},
        {MyShamsi(3e8, 0, 1), "300000000/1/1   0:0:0 is not in standard form"},
        {MyShamsi(-3e8, 0, 1), "-300000000/1/1   0:0:0 is not in standard form"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // Taken before the call, so the result may lie up to five seconds after it but never
        // before it.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const QDateTime date = MyShamsi::shamsiToMiladi(c.value, tehran);
        EXPECT_LE(before.secsTo(date), 5) << c.logged;
        EXPECT_GE(before.secsTo(date), 0) << c.logged;
        EXPECT_TRUE(log.contains(c.logged)) << log.captured().join('\n').toStdString();
    }
}

TEST(MyShamsiTest, MonthAccessorCarriesIntoTheNeighbouringYear)
{
    const MyShamsi back(1404, -1);
    EXPECT_EQ(back.fullYear, 1403);
    EXPECT_EQ(back.month(), 11);
    MyShamsi forward(1404, 5);
    // Month 12 of 1404 becomes month 0 of 1405, and the new year stays: setting month 11
    // afterwards gives 1405, not 1404.
    forward.setMonth(12);
    EXPECT_EQ(forward.fullYear, 1405);
    EXPECT_EQ(forward.month(), 0);
    forward.setMonth(11);
    EXPECT_EQ(forward.fullYear, 1405);
    EXPECT_TRUE(std::isnan(MyShamsi().day));
}

TEST(MyShamsiTest, DisplayForms)
{
    const MyShamsi value(1405, 9, 5, 9, 7, 3);
    EXPECT_EQ(value.showStringFormat(), "1405/10/05    09:07:03");
    // When the time is left out, neither the seconds flag nor the separator changes the result.
    EXPECT_EQ(value.showStringFormat(false, false), "1405/10/05");
    EXPECT_EQ(value.showStringFormat(false), "1405/10/05");
    EXPECT_EQ(value.showStringFormat(true, false), "1405/10/05    09:07");
    EXPECT_EQ(value.showStringFormat(false, false, ""), "1405/10/05");
    EXPECT_EQ(value.showStringFormat(true, true, "T"), "1405/10/05T09:07:03");
    EXPECT_EQ(value.showClock(), "09 : 07");
    EXPECT_EQ(value.showClock(true), "09 : 07:03");
    // Unlike showStringFormat(), this form pads neither the day nor the time, so 09:07:03 becomes
    // 9:7:3.
    EXPECT_EQ(value.toString(), "1405/10/5   9:7:3");
    EXPECT_EQ(value.timeLable(), "1405_10_5T9_7_3");
    const QDateTime gregorian(QDate(2026, 12, 26), QTime(9, 7, 3), utc);
    EXPECT_EQ(MyShamsi::showStringFormatMiladi(gregorian, true, true, utc), "26/12/2026    09:07:03");
    EXPECT_EQ(MyShamsi::showStringFormatMiladi(gregorian, false, true, utc), "26/12/2026");
}

TEST(MyShamsiTest, MonthNames)
{
    EXPECT_EQ(MyShamsi::monthName(0), QStringLiteral("فروردین"));
    EXPECT_EQ(MyShamsi::monthName(11), QStringLiteral("اسفند"));
    // -1 wraps to the last month, but 12 does not wrap to the first, and a fraction has no name.
    EXPECT_EQ(MyShamsi::monthName(-1), QStringLiteral("اسفند"));
    EXPECT_TRUE(MyShamsi::monthName(12).isNull());
    EXPECT_TRUE(MyShamsi::monthName(2.5).isNull());
}

TEST(MyShamsiTest, ShamsiTimeOrdersByDateAndTime)
{
    // This is a value for sorting, not elapsed time. A month weighs 32 days and a year 13 such
    // months (416 days), more than any real date can fill. Month 11, day 30 comes to 11 * 32 + 30
    // = 382 days, so even its last millisecond sorts before the next year.
    EXPECT_EQ(MyShamsi(1404, 1, 2, 3, 4, 5, 6).shamsiTime(),
              1404 * 35942400000.0 + 1 * 2764800000.0 + 2 * 86400000.0 + 3 * 3600000.0 + 4 * 60000.0
                  + 5 * 1000.0 + 6);
    EXPECT_LT(MyShamsi(1403, 11, 30, 23, 59, 59, 999).shamsiTime(), MyShamsi(1404, 0, 1).shamsiTime());
    EXPECT_LT(MyShamsi(1404, 0, 31, 23).shamsiTime(), MyShamsi(1404, 1, 1).shamsiTime());
}

} // namespace
