/*
 * Checks the Persian calendar's names and its colour helper. A day name depends on the time zone
 * passed along with the instant, and the name tables must agree with each other in order and
 * length.
 */
#include "diagrams/calender/CalenderConstants.h"
#include "support/QtPrinters.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using diagrams::calender::CalenderConstants;

namespace {

TEST(CalenderConstantsTest, DayNameOfTheLocalDay)
{
    const QTimeZone tehran(QByteArrayLiteral("Asia/Tehran"));
    EXPECT_EQ(CalenderConstants::getDayNameFarsi(QDateTime(QDate(2026, 12, 27), QTime(12, 0), tehran), tehran),
              QStringLiteral("یک شنبه"));
    EXPECT_EQ(CalenderConstants::getDayNameFarsi(QDateTime(QDate(2026, 12, 26), QTime(12, 0), tehran), tehran),
              QStringLiteral("شنبه"));
    // Saturday 22:00 UTC is already Sunday in Tehran.
    EXPECT_EQ(CalenderConstants::getDayNameFarsi(QDateTime(QDate(2026, 12, 26), QTime(22, 0), QTimeZone::utc()),
                                                 tehran),
              QStringLiteral("یک شنبه"));
    // An invalid date gives a null string instead of some day's name.
    EXPECT_TRUE(CalenderConstants::getDayNameFarsi(QDateTime()).isNull());
}

TEST(CalenderConstantsTest, TablesAgree)
{
    // Asserted before the loop, which indexes the table up to 6.
    ASSERT_EQ(CalenderConstants::dayNames2.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(CalenderConstants::dayNames2[i].longName, CalenderConstants::dayNames[i]);
        // The Miladi week starts one day later than the Persian one. At i = 6 the index (6 + 1) %
        // 7 wraps to 0, so its last day is the Persian week's first.
        EXPECT_EQ(CalenderConstants::dayNamesMiladi[i], CalenderConstants::dayNames[(i + 1) % 7]);
    }
    EXPECT_EQ(CalenderConstants::dayNames2[6].shortName, QStringLiteral("ج"));
    EXPECT_EQ(CalenderConstants::monthNames.size(), 12);
}

TEST(CalenderConstantsTest, GenerateColorIsALightColourOfTheSeed)
{
    // "ab": (97 * 10 + 98) * 20 = 21360.
    EXPECT_EQ(CalenderConstants::generateColor(QStringLiteral("ab")), 0xAAAAAAu + 21360u);
    EXPECT_EQ(CalenderConstants::generateColor(QString()), 0xAAAAAAu);
    const QString longSeed(40, u'z');
    // However long the seed, the sum stays below 0xAAAAAA + 0x555555 = 0xFFFFFF and so fits in 24
    // bits.
    EXPECT_LT(CalenderConstants::generateColor(longSeed), 0xAAAAAAu + 0x555555u);
}

} // namespace
