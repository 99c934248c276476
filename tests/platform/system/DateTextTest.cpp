#include "platform/system/DateText.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>

using platform::system::DateText;

namespace {
// Runs the test in a zone of its own; every test runs in its own process
// under CTest, and the zone is put back for a direct run.
class InZone {
public:
    explicit InZone(const char* zone) : previous_(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~InZone()
    {
        if (previous_.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", previous_);
        tzset();
    }

private:
    QByteArray previous_;
};
} // namespace

TEST(DateText, WritesLocalTimeWithTheOffset)
{
    InZone tehran("Asia/Tehran");
    const QDateTime date = QDateTime::fromString(QStringLiteral("2023-12-27T01:57:00Z"), Qt::ISODate);
    EXPECT_EQ(DateText::format(date), QStringLiteral("Wed Dec 27 05:27:00 GMT+0330 2023"));
    EXPECT_EQ(DateText::weekday(date), 3);
    InZone west("America/St_Johns");
    EXPECT_EQ(DateText::format(date), QStringLiteral("Tue Dec 26 22:27:00 GMT-0330 2023"));
    EXPECT_EQ(DateText::format(QDateTime()), QStringLiteral("Invalid Date"));
}

// A date at either end of the platform's range has no local time on one side
// of UTC: it once read the month name before the first.
TEST(DateText, ADateWithoutALocalTimeIsAnInvalidDate)
{
    InZone tehran("Asia/Tehran");
    const QDateTime last = QDateTime::fromMSecsSinceEpoch(9223372036854775000LL, Qt::UTC);
    ASSERT_TRUE(last.isValid());
    EXPECT_EQ(DateText::format(last), QStringLiteral("Invalid Date"));
    InZone west("America/St_Johns");
    const QDateTime first = QDateTime::fromMSecsSinceEpoch(-9223372036854775000LL, Qt::UTC);
    ASSERT_TRUE(first.isValid());
    EXPECT_EQ(DateText::format(first), QStringLiteral("Invalid Date"));
}

// Before June 1935 Tehran kept +03:25:44: the text names the offset to the
// minute and the local time of that offset, so it reads back to the instant.
TEST(DateText, AnOffsetOfSecondsIsNamedToTheNearestMinute)
{
    InZone tehran("Asia/Tehran");
    const QDateTime midnight(QDate(1930, 3, 21), QTime(0, 0), QTimeZone("Asia/Tehran"));
    const QString text = DateText::format(midnight);
    EXPECT_EQ(text, QStringLiteral("Fri Mar 21 00:00:16 GMT+0326 1930"));
    EXPECT_EQ(DateText::parse(text)->toUTC(), midnight.toUTC());
}

TEST(DateText, ReadsItsOwnFormBack)
{
    const auto date = DateText::parse(u"Wed Dec 27 05:27:00 GMT+0330 2023");
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->toUTC(), QDateTime::fromString(QStringLiteral("2023-12-27T01:57:00Z"), Qt::ISODate));
    for (const char16_t* bad : {u"", u"Wed Dec 27 05:27:00 2023", u"Wed Foo 27 05:27:00 GMT+0330 2023",
                                u"Wed Dec 27 25:27:00 GMT+0330 2023", u"Wed Dec 27 05:27:00 GMT*0330 2023"})
        EXPECT_FALSE(DateText::parse(bad).has_value()) << QString::fromUtf16(bad).toStdString();
}
