/*
 * Conversion between Gregorian and Shamsi dates is checked in both directions in the Tehran time
 * zone, along with values that run past the year or cannot be converted.
 */
#include "DateManager/DateShamsi.h"

#include "LogCapture.h"
#include "support/QtPrinters.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

using DateManager::DateShamsi;

namespace {

const QTimeZone tehran(QByteArrayLiteral("Asia/Tehran"));

TEST(DateShamsiTest, ConvertsBothWaysWithoutTheMonthRule)
{
    const std::optional<DateShamsi> value =
        DateShamsi::miladiToShamsi(QDateTime(QDate(2026, 12, 26), QTime(9, 7, 3), tehran), tehran);
    ASSERT_TRUE(value);
    // Months count from 0, so the tenth month is printed as 9.
    EXPECT_EQ(value->toString(), "[1405,9,5   9:7:3]");
    EXPECT_EQ(DateShamsi::shamsiToMiladi(*value, tehran), QDateTime(QDate(2026, 12, 26), QTime(9, 7, 3), tehran));
    EXPECT_FALSE(DateShamsi::miladiToShamsi(QDateTime(), tehran));

    // Month 12 is one past the last, so the conversion lands on the first day of 1405, while the
    // fields keep what was given.
    const DateShamsi pastTheYear(1404, 12, 1);
    EXPECT_EQ(pastTheYear.fullYear, 1404);
    EXPECT_EQ(DateShamsi::shamsiToMiladi(pastTheYear, tehran), QDateTime(QDate(2026, 3, 21), QTime(0, 0), tehran));
    // Built from the raw fields with months of 32 days and years of 13 such months, 416 days: a
    // value for ordering, not elapsed time.
    EXPECT_EQ(pastTheYear.shamsiTime(), 1404 * 35942400000.0 + 12 * 2764800000.0 + 86400000.0);
}

TEST(DateShamsiTest, ValueNotInStandardFormGoesToTheDebugOutputAndGivesNow)
{
    LogCapture log;
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const QDateTime date =
        DateShamsi::shamsiToMiladi(DateShamsi(1404, std::numeric_limits<double>::infinity()), tehran);
    // The fallback is the current time, so it can only be pinned to a few seconds after the start.
    EXPECT_LE(before.secsTo(date), 5);
    EXPECT_GE(before.secsTo(date), 0);
    EXPECT_TRUE(log.contains("[1404,Infinity,0   0:0:0] is not in standard form"))
        << log.captured().join('\n').toStdString();
}

} // namespace
