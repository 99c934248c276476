/*
 * Checks how a time field turns a typed hour and minute into a moment of the current day, and what
 * it shows and reports when it is set up, edited or updated. The fixture pins the clock and the
 * zone so that today is a known date. Fields are then filled through their two text fields and
 * read back through date() and data().
 */
#include "popForm/PopFieldTime.h"

#include "FarsiInputCorrection.h"
#include "FormFixture.h"
#include "ZoneScope.h"

#include <gtest/gtest.h>

namespace popForm {

class PopFieldTimeTest : public FormTest
{
protected:
    // The zone member is initialised before this body runs, so 15:20 is Tehran time and today is
    // the 10th there.
    PopFieldTimeTest() { clock().setEpochStart(QDateTime(QDate(2025, 6, 10), QTime(15, 20)).toMSecsSinceEpoch()); }

    PopFieldTime& timeField(const QDateTime& start = {})
    {
        auto& field = placed<PopFieldTime>(QStringLiteral("PopFieldTime"));
        field.setUp(QStringLiteral("ساعت"), start, true);
        return field;
    }

    ZoneScope zone{"Asia/Tehran"};
};

TEST_F(PopFieldTimeTest, ReadsTodayAtTheTypedTime)
{
    const QDate today(2025, 6, 10);
    // Both upper limits are inclusive: 24:0 rolls over to midnight of the 11th and 10:60 to 11:00,
    // while 25 or 61 gives an invalid date, as do negative, empty and non-numeric texts.
    const struct {
        const char *hour, *minute;
        QDateTime expected;
    } cases[] = {
        {"24", "0", QDateTime(today.addDays(1), QTime(0, 0))},
        {"10", "60", QDateTime(today, QTime(11, 0))},
        {"0", "0", QDateTime(today, QTime(0, 0))},
        {"9", "5", QDateTime(today, QTime(9, 5))},
        {"25", "0", {}},
        {"-1", "0", {}},
        {"10", "61", {}},
        {"", "10", {}},
        {"hh", "10", {}},
        {"10", "mm", {}},
    };
    for (const auto& c : cases) {
        PopFieldTime& time = timeField();
        time.houreTF->setText(QString::fromLatin1(c.hour));
        time.minutesTF->setText(QString::fromLatin1(c.minute));
        EXPECT_EQ(time.date(), c.expected) << c.hour << ":" << c.minute;
        EXPECT_EQ(time.data(), c.expected.isValid() ? QVariant(c.expected) : QVariant()) << c.hour << ":" << c.minute;
    }
}

TEST_F(PopFieldTimeTest, ShowsItsStartOrPlaceholdersAndSendsNoChange)
{
    PopFieldTime& empty = timeField();
    EXPECT_EQ(empty.houreTF->text(), "");
    EXPECT_EQ(shownOver(empty.houreTF), "hh");
    EXPECT_EQ(shownOver(empty.minutesTF), "mm");
    EXPECT_EQ(empty.title(), QStringLiteral("ساعت"));

    PopFieldTime& set = timeField(QDateTime(QDate(2025, 1, 1), QTime(9, 5)));
    EXPECT_EQ(set.houreTF->text(), "9");
    EXPECT_EQ(set.minutesTF->text(), "5");
    Recorder events;
    events.listen(set, {PopFieldTime::CHANGE});
    // The field placed last made the last two inputs, hour before minutes.
    ScriptedTextInput& hour = *inputs.made()[inputs.made().size() - 2];
    EXPECT_EQ(hour.style().softKeyboardType, "number");
    set.houreTF->dispatchEvent(platform::events::Event(FarsiInputCorrection::FOCUS_IN));
    EXPECT_TRUE(hour.hasFocus());
    // The Persian digit lands behind the 9 and reads back as a Latin 1 after the blur.
    hour.type(QStringLiteral("۱"));
    hour.userBlur();
    EXPECT_EQ(set.houreTF->text(), "91");
    set.update(QVariant(QDateTime(QDate(2025, 1, 1), QTime(3, 0))));
    EXPECT_TRUE(events.seen.isEmpty());
    EXPECT_EQ(set.houreTF->text(), "91");
}

} // namespace popForm
