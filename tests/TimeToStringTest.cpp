/*
 * Checks the helpers that turn numbers, seconds and dates into short labels and read typed times
 * back. Each expectation is a static call with a fixed result, so the tests share no state and can
 * run in any order.
 */
#include "TimeToString.h"

#include "diagrams/calender/MyShamsi.h"
#include "support/QtPrinters.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(TimeToStringTest, NumToStringFillsOnTheLeftAndNeverCuts)
{
    EXPECT_EQ(TimeToString::numToString(7), "07");
    EXPECT_EQ(TimeToString::numToString(123), "123");
    EXPECT_EQ(TimeToString::numToString(5, 5), "00005");
    // Text is padded by the same rule as numbers, and the width is a minimum: six characters stay
    // six when five are asked for.
    EXPECT_EQ(TimeToString::numToString(QStringLiteral("3"), 5), "00003");
    EXPECT_EQ(TimeToString::numToString(QStringLiteral("123456"), 5), "123456");
    EXPECT_EQ(TimeToString::numToString(2.5), "2.5");
}

TEST(TimeToStringTest, TimeInStringRoundsUpAndAddsHoursFromOneHourOn)
{
    EXPECT_EQ(TimeToString::timeInString(3725), "01:02:05");
    EXPECT_EQ(TimeToString::timeInString(65), "01:05");
    // 59.2 goes up to 60 seconds, which carries into the minutes, so the label is 01:00 and not
    // 00:60.
    EXPECT_EQ(TimeToString::timeInString(59.2), "01:00");
    // Rounding comes before the choice of format: 3599.5 becomes 3600 and so gets an hour part.
    EXPECT_EQ(TimeToString::timeInString(3599.5), "01:00:00");
    EXPECT_EQ(TimeToString::timeInString(0), "00:00");
    EXPECT_EQ(TimeToString::timeInString(-30), "00:00");
    EXPECT_EQ(TimeToString::timeInString(std::nan("")), "00:00");
}

TEST(TimeToStringTest, StringToNumBased60FoldsThePieces)
{
    EXPECT_EQ(TimeToString::stringToNumBased60(QStringLiteral("03:30")), 210u);
    EXPECT_EQ(TimeToString::stringToNumBased60(QStringLiteral("1:02:03")), 3723u);
    // A piece that is no number counts as 0 but keeps its place: 1*3600 + 0*60 + 3 = 3603.
    EXPECT_EQ(TimeToString::stringToNumBased60(QStringLiteral("1:xx:03")), 3603u);
    // Each piece loses its fraction before folding: 1*60 + 30 = 90.
    EXPECT_EQ(TimeToString::stringToNumBased60(QStringLiteral("1.9:30")), 90u);
    EXPECT_EQ(TimeToString::stringToNumBased60(QString()), 0u);
}

TEST(TimeToStringTest, ReadUnsignedCutsFractionsAndRefusesNonNumbers)
{
    EXPECT_EQ(TimeToString::readUnsigned(u"09.547"), 9u);
    EXPECT_EQ(TimeToString::readUnsigned(u" 12 "), 12u);
    // The value wraps at 32 bits: 4294967297 is 2^32 + 1, which leaves 1.
    EXPECT_EQ(TimeToString::readUnsigned(u"4294967297"), 1u);
    EXPECT_EQ(TimeToString::readUnsigned(u"12abc"), std::nullopt);
    EXPECT_EQ(TimeToString::readUnsigned(u""), std::nullopt);
    EXPECT_EQ(TimeToString::readUnsigned(u"Infinity"), std::nullopt);
}

TEST(TimeToStringTest, SmallLabels)
{
    // 65 whole seconds and the 43 milliseconds left over, with no minutes split off.
    EXPECT_EQ(TimeToString::miliSecontToString(65043), "65:43");
    const QDateTime date(QDate(2024, 3, 5), QTime(9, 7, 3), QTimeZone::utc());
    // The flags turn on the time, its seconds and the date, in that order. Month and day are not
    // padded, and the date brings its trailing space even when no time follows.
    EXPECT_EQ(TimeToString::dateToString(date, false, false, true, QTimeZone::utc()), "2024/3/5 ");
    EXPECT_EQ(TimeToString::dateToString(date, true, true, true, QTimeZone::utc()), "2024/3/5 09:07:03");
    EXPECT_EQ(TimeToString::dateToString(date, true, false, false, QTimeZone::utc()), "09:07");
    EXPECT_EQ(TimeToString::dateToString(QDateTime()), "");
    EXPECT_EQ(TimeToString::shamsiToTimeLable(diagrams::calender::MyShamsi(1405, 9, 5, 9, 7, 3)),
              "14051005090703");
}

} // namespace
