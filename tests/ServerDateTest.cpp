/*
 * Checks the conversions between dates and the text forms ServerDate reads and writes, for
 * Gregorian and Solar Hijri dates. The local zone is handed to the Gregorian conversions as an
 * argument, so the results do not depend on the machine's own setting. QDateTime compares instants
 * and not zones, so an expected value may be given in another zone than the result, and the zone
 * is checked separately where it matters. Round trips, a second reading path and dates around
 * clock changes guard the places where an hour or a day could slip.
 */
#include "ServerDate.h"

#include "LogCapture.h"
#include "support/QtPrinters.h"

#include <QTimeZone>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using diagrams::calender::MyShamsi;

namespace {

// The zone's rules come from the time zone database. Its half-hour offset reveals mistakes that
// whole hours would hide, and some cases rely on its old offset of 1930 and its clock change of
// 2020.
const QTimeZone tehran(QByteArrayLiteral("Asia/Tehran"));
const QTimeZone utc = QTimeZone::utc();
// A fixed offset west of UTC without any clock changes, for the negative sign.
const QTimeZone fiveWest(-5 * 3600);

QDateTime at(int year, int month, int day, int hours, int minutes, int seconds, const QTimeZone& zone)
{
    return QDateTime(QDate(year, month, day), QTime(hours, minutes, seconds), zone);
}

// UTC is written as -00:00, not as Z or +00:00. For the zone asked for, 14:07:09 in Tehran becomes
// 14:07:09 - 3:30 = 10:37:09. An invalid date gives an empty text.
TEST(ServerDateTest, WritesLocalFieldsAndTheZone)
{
    const QDateTime local = at(2024, 3, 5, 14, 7, 9, tehran);
    EXPECT_EQ(ServerDate::dateToServerDate2(local, true, tehran), "2024-03-05T14:07:09+03:30");
    EXPECT_EQ(ServerDate::dateToServerDate2(local, false, tehran), "2024-03-05T14:07:09");
    EXPECT_EQ(ServerDate::dateToServerDate2(at(2024, 3, 5, 14, 7, 9, utc), true, utc), "2024-03-05T14:07:09-00:00");
    EXPECT_EQ(ServerDate::dateToServerDate2(at(2024, 3, 5, 14, 7, 9, fiveWest), true, fiveWest),
              "2024-03-05T14:07:09-05:00");
    // The fields are those of the zone asked for, whatever zone the date carries.
    EXPECT_EQ(ServerDate::dateToServerDate2(local, true, utc), "2024-03-05T10:37:09-00:00");
    EXPECT_EQ(ServerDate::dateToServerDate2(QDateTime(), true, utc), "");
}

// A zone in the text wins over the one passed in: 10:37:09-05:00 is 15:37:09 in UTC. The offset
// may come without its colon or with hours alone, Z may be in either case, and a fraction of a
// second is dropped.
TEST(ServerDateTest, ReadsTheZoneOfTheText)
{
    EXPECT_EQ(ServerDate::serverDateToDate2("2024-03-05T14:07:09+03:30", utc), at(2024, 3, 5, 10, 37, 9, utc));
    EXPECT_EQ(ServerDate::serverDateToDate2("2024-03-05T10:37:09-05:00", utc), at(2024, 3, 5, 15, 37, 9, utc));
    EXPECT_EQ(ServerDate::serverDateToDate2("2024-03-05T14:07:09.547+03:30", utc), at(2024, 3, 5, 10, 37, 9, utc));
    EXPECT_EQ(ServerDate::serverDateToDate2("2024-03-05T14:07:09Z", tehran), at(2024, 3, 5, 14, 7, 9, utc));
    EXPECT_EQ(ServerDate::serverDateToDate2("2024-03-05T14:07:09.5z", tehran), at(2024, 3, 5, 14, 7, 9, utc));
    EXPECT_EQ(ServerDate::serverDateToDate2("2024-03-05T14:07:09+0330", utc), at(2024, 3, 5, 10, 37, 9, utc));
    EXPECT_EQ(ServerDate::serverDateToDate2("2024-03-05T14:07:09-05", utc), at(2024, 3, 5, 19, 7, 9, utc));
    // The result is given in the local zone.
    EXPECT_EQ(ServerDate::serverDateToDate2("2024-03-05T14:07:09+03:30", tehran).timeZone(), tehran);
}

// Without a zone the fields are local: read just after local midnight the
// day is the one written, on either side of UTC.
TEST(ServerDateTest, ReadsATextWithoutZoneAsLocalTime)
{
    for (const QTimeZone& zone : {tehran, utc, fiveWest}) {
        // Ten past midnight in Tehran is 20:40 of the previous day in UTC, so reading these fields
        // as UTC would show up as another instant or day.
        const QDateTime date = ServerDate::serverDateToDate2("2024-03-05T00:10:00", zone);
        EXPECT_EQ(date, at(2024, 3, 5, 0, 10, 0, zone)) << zone.id().toStdString();
        EXPECT_EQ(date.toTimeZone(zone).date(), QDate(2024, 3, 5)) << zone.id().toStdString();
    }
    EXPECT_EQ(ServerDate::serverDateToDate2("2024-03-05T14:07:09.547", tehran), at(2024, 3, 5, 14, 7, 9, tehran));
}

TEST(ServerDateTest, WrittenTextReadsBackToTheSameSecond)
{
    // Before June 1935 Tehran kept +03:25:44, which the form writes to the
    // minute; the local time of that rounded offset keeps the instant.
    for (const QDate day : {QDate(2023, 7, 1), QDate(1930, 3, 21)}) {
        for (const QTimeZone& zone : {tehran, utc, fiveWest}) {
            // The time carries 750 ms, which the text has no place for, so the date read back is
            // expected exactly that much earlier.
            const QDateTime date = QDateTime(day, QTime(23, 59, 58, 750), zone);
            const QDateTime back = ServerDate::serverDateToDate2(ServerDate::dateToServerDate2(date, true, zone), utc);
            EXPECT_EQ(back, date.addMSecs(-750)) << zone.id().toStdString() << " " << day.year();
        }
    }
    const QDateTime birth(QDate(1930, 3, 21), QTime(0, 0), tehran);
    // Confirms that the installed zone data has the old offset. Without it the expected text below
    // would not apply.
    ASSERT_EQ(birth.offsetFromUtc(), 3 * 3600 + 25 * 60 + 44);
    const QString text = ServerDate::dateToServerDate2(birth, true, tehran);
    // Midnight at +03:25:44 is 20:34:16 UTC on the day before. The offset is written as +03:26,
    // and 20:34:16 + 3:26 gives 00:00:16, so text and offset still name the same instant. Without
    // a zone the plain local midnight is written.
    EXPECT_EQ(text, "1930-03-21T00:00:16+03:26");
    EXPECT_EQ(ServerDate::serverDateToDate2(text, tehran).toTimeZone(tehran).date(), QDate(1930, 3, 21));
    EXPECT_EQ(ServerDate::dateToServerDate2(birth, false, tehran), "1930-03-21T00:00:00");
}

// About 292 million years either way; beyond, a text or a number is no date,
// never 1970 or a wrapped year.
TEST(ServerDateTest, DatesBeyondThePlatformsRangeAreNoDates)
{
    for (const QString& text : {QStringLiteral("300000000-01-01T00:00:00"), QStringLiteral("300000000-01-01T00:00:00+03:30")})
        EXPECT_FALSE(ServerDate::serverDateToDate2(text, tehran).isValid()) << text.toStdString();
    EXPECT_FALSE(ServerDate::serverDateToDate3("300000000-01-01", tehran).isValid());
    // QDateTime counts milliseconds in a signed 64-bit integer. 9223372036854775808 is 2^63, one
    // more than that can hold, so the number has to be checked before it is converted. NaN and
    // infinity are no dates either, and -2^63 is refused too.
    for (const double milliseconds : {1e300, -1e300, std::nan(""), std::numeric_limits<double>::infinity(),
                                      9223372036854775808.0, -9223372036854775808.0})
        EXPECT_FALSE(ServerDate::fromMilliseconds(milliseconds).isValid()) << milliseconds;
    // Negative numbers within the range are valid and lie before 1970; this one is exactly one day
    // earlier.
    EXPECT_EQ(ServerDate::fromMilliseconds(-86400000), at(1969, 12, 31, 0, 0, 0, utc));
    EXPECT_EQ(ServerDate::fromMilliseconds(1500000000000), at(2017, 7, 14, 2, 40, 0, utc));
}

// The form the servers write is read on a short way; the same text with a
// fraction of a second goes the general way, and both must give one date.
TEST(ServerDateTest, TheServersOwnFormReadsAsTheGeneralForm)
{
    const QTimeZone newYork(QByteArrayLiteral("America/New_York"));
    const char* const texts[] = {
        "2024-03-05T14:07:09", "2024-03-05T14:07:09Z", "2024-03-05T14:07:09z", "2024-03-05T14:07:09+03:30",
        "2024-03-05T14:07:09-00:00", "2024-03-05T23:59:59-12:45", "1930-03-21T00:00:16+03:26",
        "2024-03-10T02:30:00", "2024-11-03T01:30:00", "2024-02-30T10:00:00", "2024-03-05T24:00:00+03:30",
        "0000-01-01T00:00:00Z", "9999-12-31T23:59:59+14:00",
    };
    for (const char* text : texts) {
        const QString common = QString::fromLatin1(text);
        // The first 19 characters are the date and time, so the fraction goes between them and the
        // zone: 2024-03-05T14:07:09Z becomes 2024-03-05T14:07:09.0Z.
        const QString general = common.left(19) + QStringLiteral(".0") + common.mid(19);
        for (const QTimeZone& zone : {tehran, utc, fiveWest, newYork}) {
            const QDateTime shortWay = ServerDate::serverDateToDate2(common, zone);
            const QDateTime generalWay = ServerDate::serverDateToDate2(general, zone);
            EXPECT_EQ(shortWay.isValid(), generalWay.isValid()) << text << " " << zone.id().toStdString();
            EXPECT_EQ(shortWay, generalWay) << text << " " << zone.id().toStdString();
            // Equal instants may still carry different zones, which the comparison above does not
            // notice.
            EXPECT_EQ(shortWay.timeZone(), generalWay.timeZone()) << text << " " << zone.id().toStdString();
        }
    }
}

// The texts fail in different ways: a space instead of the T, missing seconds, a null string,
// words in front, and numbers of the right shape but out of range, such as month 13 or hour 25.
TEST(ServerDateTest, TextsNotOfTheFormGiveNoDateAndADebugLine)
{
    // Has to exist before the conversions run, so that it catches the lines they log.
    LogCapture log;
    for (const QString& text : {QStringLiteral("2024-03-05 14:07:09"), QStringLiteral("2024-03-05T14:07"),
                                QString(), QStringLiteral("Note 2024-03-05T14:07:09"),
                                QStringLiteral("2024-13-05T14:07:09"), QStringLiteral("2024-03-05T25:07:09")}) {
        EXPECT_FALSE(ServerDate::serverDateToDate2(text, tehran).isValid()) << text.toStdString();
        EXPECT_TRUE(log.contains("Date format is not parsable : " + text)) << text.toStdString();
    }
}

// Hour 0 is written as 12 AM and hour 13 as 1 PM, while 12 stays 12 PM, and numbers get no leading
// zeros. In the last text 25 cannot be a month, so it is read as the day.
TEST(ServerDateTest, MonthDayYearFormOnTheTwelveHourClock)
{
    EXPECT_EQ(ServerDate::dateToServerDate(at(2024, 3, 5, 0, 7, 9, utc), utc), "3/5/2024 12:7:9 AM");
    EXPECT_EQ(ServerDate::dateToServerDate(at(2024, 3, 5, 13, 0, 0, utc), utc), "3/5/2024 1:0:0 PM");
    EXPECT_EQ(ServerDate::dateToServerDate(at(2024, 3, 5, 12, 30, 0, utc), utc), "3/5/2024 12:30:0 PM");
    EXPECT_EQ(ServerDate::serverDateToDate("3/5/2024 12:7:9 AM", tehran), at(2024, 3, 5, 0, 7, 9, tehran));
    EXPECT_EQ(ServerDate::serverDateToDate("3/5/2024 12:30:0 PM", tehran), at(2024, 3, 5, 12, 30, 0, tehran));
    EXPECT_EQ(ServerDate::serverDateToDate("3/5/2024 1:0:0 PM", tehran), at(2024, 3, 5, 13, 0, 0, tehran));
    EXPECT_EQ(ServerDate::serverDateToDate("25/12/2024 8:0:0 AM", tehran), at(2024, 12, 25, 8, 0, 0, tehran));
}

// The day written is that of the zone asked for: 23:00 UTC is already 02:30 of the next day in
// Tehran. Forms without a time read as local midnight, and copyDate() keeps the instant.
TEST(ServerDateTest, UnderscoreSlashAndDashForms)
{
    EXPECT_EQ(ServerDate::dateToServerDate3(at(2024, 3, 5, 23, 0, 0, utc), utc), "2024_03_05");
    EXPECT_EQ(ServerDate::dateToServerDate3(at(2024, 3, 5, 23, 0, 0, utc), tehran), "2024_03_06");
    EXPECT_EQ(ServerDate::serverDateToDate3("2024/03/05", fiveWest), at(2024, 3, 5, 0, 0, 0, fiveWest));
    EXPECT_EQ(ServerDate::serverDateToDate3("2024-03-05", fiveWest), at(2024, 3, 5, 0, 0, 0, fiveWest));
    EXPECT_EQ(ServerDate::serverDateToDate4("2024-03-05 12:30:15", fiveWest), at(2024, 3, 5, 12, 30, 15, fiveWest));
    EXPECT_EQ(ServerDate::copyDate(at(2024, 3, 5, 12, 30, 15, utc), tehran), at(2024, 3, 5, 12, 30, 15, utc));
    EXPECT_FALSE(ServerDate::copyDate(QDateTime(), tehran).isValid());
}

// These three readers answer an empty text with the current time, while serverDateToDate2() gives
// an invalid date for it. The allowed 5 seconds cover the time that passes between the two clock
// readings.
TEST(ServerDateTest, EmptyTextsGiveNow)
{
    const QDateTime before = QDateTime::currentDateTimeUtc();
    for (const QDateTime& date : {ServerDate::serverDateToDate("", utc), ServerDate::serverDateToDate3("", utc),
                                  ServerDate::serverDateToDate4(QString(), utc)}) {
        EXPECT_GE(before.secsTo(date), 0);
        EXPECT_LE(before.secsTo(date), 5);
    }
}

// The AM and PM rules are those of the Gregorian form: 2:30 PM is 14:30 and 12:05:07 AM is
// 00:05:07. An empty text gives a zero date here instead of the current time.
TEST(ServerDateTest, SolarHijriTexts)
{
    const MyShamsi afternoon = ServerDate::serverDateToShamsiDate("1404/1/15 2:30 PM");
    EXPECT_EQ(afternoon.showStringFormat(), "1404/01/15    14:30:00");
    EXPECT_EQ(ServerDate::serverDateToShamsiDate("1404-12-29 12:05:07 AM").showStringFormat(),
              "1404/12/29    00:05:07");
    EXPECT_EQ(ServerDate::serverDateToShamsiDate("").toString(), "0/1/0   0:0:0");

    // The constructor counts months from 0, so month 10 of the text is passed as 9. The fourth
    // part of the time is milliseconds.
    EXPECT_EQ(ServerDate::stringToMyShamsi("1405/10/5 9:7:3:250")->shamsiTime(),
              MyShamsi(1405, 9, 5, 9, 7, 3, 250).shamsiTime());
    EXPECT_EQ(ServerDate::stringToMyShamsi("1405/10/5")->toString(), "1405/10/5   0:0:0");
    // This reader takes slashes but no dashes. It returns an empty result in that case, so callers
    // must test it before using it.
    EXPECT_FALSE(ServerDate::stringToMyShamsi("1405-10-5"));
    EXPECT_FALSE(ServerDate::stringToMyShamsi(QString()));
}

// A midnight that a clock change skips still names the day.
TEST(ServerDateTest, LocalTimeSkippedByAClockChangeLandsAfterIt)
{
    const QDateTime date = ServerDate::serverDateToDate3("2020-03-21", tehran);
    ASSERT_TRUE(date.isValid());
    // Tehran's clocks went from 00:00 straight to 01:00 on this day, so the day begins at 01:00
    // instead of slipping back to 20 March.
    EXPECT_EQ(date, at(2020, 3, 21, 1, 0, 0, tehran));
}

} // namespace
