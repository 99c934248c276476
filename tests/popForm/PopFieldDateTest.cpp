/*
 * Checks a date field whose year, month and day boxes hold text while date() answers one Gregorian
 * QDateTime. Text is written straight into the boxes, filled in by setDate() or update(), or typed
 * into scripted native inputs, where a full box passes the focus on. The step buttons move one
 * part of the date in the field's own calendar. Input that makes no date gives an invalid
 * QDateTime and an empty QVariant.
 */
#include "popForm/PopFieldDate.h"

#include "FormFixture.h"
#include "Shamsi.h"
#include "ZoneScope.h"

#include <gtest/gtest.h>

namespace popForm {

using platform::display::Clip;

class PopFieldDateTest : public FormTest
{
protected:
    PopFieldDate& dateField(bool shamsi, const QDateTime& start = {})
    {
        return placed<PopFieldDate>(QStringLiteral("PopFieldDate")).setUp(QStringLiteral("تاریخ"), start, shamsi);
    }
    static void type(PopFieldDate& on, const QString& year, const QString& month, const QString& day)
    {
        on.yearTF->setText(year);
        on.monthTF->setText(month);
        on.dayTF->setText(day);
    }
    static QDateTime midnight(int year, int month, int day) { return QDateTime(QDate(year, month, day), QTime(0, 0)); }
    // Turns a Shamsi date into the Gregorian midnight that date() answers, so a case can be
    // written in the field's own calendar: 1370/5/20 is 11 August 1991.
    static QDateTime shamsiMidnight(int year, int month, int day)
    {
        const Shamsi::YearMonthDay miladi = Shamsi::ShamsiToMiladi(year, month, day);
        return midnight(miladi.year, miladi.month, miladi.day);
    }
    void press(PopFieldDate& on, const char* button)
    {
        tap(on.getChildByName(QString::fromLatin1(button))->getBounds(&stage()).center());
    }

    // Midnights here are built in local time, so the fixture names one zone for them instead of
    // relying on the machine's.
    ZoneScope zone{"Asia/Tehran"};
};

TEST_F(PopFieldDateTest, ReadsTheBoxesByTheYearsBand)
{
    struct Case {
        bool shamsiField;
        const char *year, *month, *day;
        QDateTime expected;
    };
    const QDateTime null;
    // The year picks the calendar, whatever kind the field is: 1200 to 1500 is read as Shamsi and
    // 1850 to 2100 as Gregorian, with the years just outside refused. In a Shamsi field 70 stands
    // for 1370. Months outside 1 to 12, days outside 1 to 31 and boxes that are not whole numbers
    // give no date. A day up to 31 that the month lacks rolls over instead: February 2023 has 28
    // days, so day 31 becomes 3 March.
    const Case cases[] = {
        {true, "1370", "5", "20", midnight(1991, 8, 11)},
        {true, "70", "5", "20", midnight(1991, 8, 11)},
        {false, "1370", "5", "20", midnight(1991, 8, 11)},
        {true, "2000", "2", "29", midnight(2000, 2, 29)},
        {true, "1199", "12", "29", null},
        {true, "1200", "1", "1", shamsiMidnight(1200, 1, 1)},
        {false, "1500", "1", "1", shamsiMidnight(1500, 1, 1)},
        {true, "1501", "1", "1", null},
        {false, "1849", "12", "31", null},
        {false, "1850", "1", "1", midnight(1850, 1, 1)},
        {false, "2100", "12", "31", midnight(2100, 12, 31)},
        {false, "2101", "1", "1", null},
        {true, "1370", "13", "1", null},
        {true, "1370", "0", "1", null},
        {true, "1370", "5", "0", null},
        {true, "1370", "5", "32", null},
        {true, "1370", "", "20", null},
        {true, "1370", "ماه", "20", null},
        {false, "yyyy", "5", "20", null},
        {true, "1370", "5", "20x", null},
        {true, "1404", "12", "30", shamsiMidnight(1405, 1, 1)},
        {false, "2023", "2", "31", midnight(2023, 3, 3)},
    };
    for (const Case& c : cases) {
        PopFieldDate& date = dateField(c.shamsiField);
        type(date, QString::fromUtf8(c.year), QString::fromUtf8(c.month), QString::fromUtf8(c.day));
        const QString what = QStringLiteral("%1/%2/%3").arg(c.year, c.month, c.day);
        EXPECT_EQ(date.date(), c.expected) << what.toStdString();
        // Without a date, data() must be an empty QVariant and not one that holds an invalid
        // QDateTime, which would compare as different.
        EXPECT_EQ(date.data(), c.expected.isValid() ? QVariant(c.expected) : QVariant()) << what.toStdString();
    }
}

TEST_F(PopFieldDateTest, FillsTheBoxesWithoutLeadingZerosOrWithPlaceholders)
{
    PopFieldDate& miladi = dateField(false, midnight(2024, 3, 5));
    EXPECT_EQ(miladi.yearTF->text(), "2024");
    EXPECT_EQ(miladi.monthTF->text(), "3");
    EXPECT_EQ(miladi.dayTF->text(), "5");
    EXPECT_EQ(miladi.yearTF->engine().maxChars(), 4);
    EXPECT_EQ(miladi.monthTF->engine().maxChars(), 2);
    EXPECT_EQ(miladi.dayTF->engine().maxChars(), 2);
    // A value that is no date clears the boxes instead of leaving 5 March 2024 in them.
    miladi.update(QStringLiteral("not a date"));
    // Placeholders are no value: the boxes are empty and the overlays show them greyed.
    EXPECT_EQ(QStringList({miladi.yearTF->text(), miladi.monthTF->text(), miladi.dayTF->text()}),
              QStringList({"", "", ""}));
    EXPECT_EQ(QStringList({shownOver(miladi.yearTF), shownOver(miladi.monthTF), shownOver(miladi.dayTF)}),
              QStringList({"yyyy", "mm", "dd"}));
    EXPECT_FALSE(miladi.date().isValid());

    PopFieldDate& shamsi = dateField(true, midnight(1991, 8, 11));
    EXPECT_EQ(QStringList({shamsi.yearTF->text(), shamsi.monthTF->text(), shamsi.dayTF->text()}),
              QStringList({"1370", "5", "20"}));
    EXPECT_EQ(shamsi.title(), QStringLiteral("تاریخ"));
    shamsi.setDate({});
    EXPECT_EQ(shamsi.yearTF->text(), "");
    for (const auto* box : {shamsi.yearTF.data(), shamsi.monthTF.data(), shamsi.dayTF.data()}) {
        EXPECT_EQ(box->text(), "");
        EXPECT_EQ(shownOver(box).size(), 3) << shownOver(box).toStdString();
    }
    EXPECT_TRUE(shapedPersian(shownOver(shamsi.yearTF)));
}

TEST_F(PopFieldDateTest, EveryBoxChangeAndStepSendsAChangeButUpdateDoesNot)
{
    PopFieldDate& date = dateField(false, midnight(2024, 3, 5));
    Recorder events;
    events.listen(date, {PopFieldDate::CHANGE});
    date.update(midnight(2020, 1, 1));
    date.setDate(midnight(2021, 1, 1));
    EXPECT_TRUE(events.seen.isEmpty());
    date.monthTF->dispatchEvent(platform::events::Event(platform::events::Event::CHANGE));
    date.dayTF->dispatchEvent(platform::events::Event(platform::events::Event::CHANGE));
    EXPECT_EQ(events.seen.size(), 2);
    // The date is 1 January 2021 by now, so this step is valid and must send a single CHANGE,
    // however many boxes it rewrites.
    press(date, "up_dat_mc");
    EXPECT_EQ(events.seen.size(), 3);
}

TEST_F(PopFieldDateTest, StepButtonsMoveTheDateInItsCalendar)
{
    struct Case {
        bool shamsi;
        QDateTime from;
        const char* button;
        QDateTime to;
    };
    // A step changes one part, keeps the others and lets a day the month lacks run over. 31
    // January 2024 plus a month is 31 February, two days past the 29th, so 2 March. Shamsi
    // 1403/6/31 plus a month is 7/31, and month 7 has 30 days, so 8/1. 1403/12/30 plus a year
    // gives 1405/1/1, because month 12 of 1404 has 29 days.
    const Case cases[] = {
        // 1403 is a leap year, 1404 a common one: both carry month 12 into month 1.
        {true, shamsiMidnight(1403, 12, 15), "up_mon_mc", shamsiMidnight(1404, 1, 15)},
        {true, shamsiMidnight(1404, 12, 15), "up_mon_mc", shamsiMidnight(1405, 1, 15)},
        {true, shamsiMidnight(1403, 12, 30), "up_mon_mc", shamsiMidnight(1404, 1, 30)},
        {true, shamsiMidnight(1404, 1, 10), "dw_mon_mc", shamsiMidnight(1403, 12, 10)},
        {true, shamsiMidnight(1403, 12, 30), "up_yea_mc", shamsiMidnight(1405, 1, 1)},
        {true, shamsiMidnight(1403, 6, 31), "up_mon_mc", shamsiMidnight(1403, 8, 1)},
        {true, shamsiMidnight(1403, 12, 30), "up_dat_mc", shamsiMidnight(1404, 1, 1)},
        {false, midnight(2024, 2, 28), "up_dat_mc", midnight(2024, 2, 29)},
        {false, midnight(2024, 3, 1), "dw_dat_mc", midnight(2024, 2, 29)},
        {false, midnight(2024, 1, 31), "up_mon_mc", midnight(2024, 3, 2)},
        {false, midnight(2024, 12, 5), "up_mon_mc", midnight(2025, 1, 5)},
        {false, midnight(2024, 1, 5), "dw_mon_mc", midnight(2023, 12, 5)},
        {false, midnight(2024, 2, 29), "up_yea_mc", midnight(2025, 3, 1)},
        {false, midnight(2024, 2, 29), "dw_yea_mc", midnight(2023, 3, 1)},
    };
    for (const Case& c : cases) {
        PopFieldDate& date = dateField(c.shamsi, c.from);
        press(date, c.button);
        EXPECT_EQ(date.date(), c.to) << c.from.toString(Qt::ISODate).toStdString() << " " << c.button;
        // Taps go by stage position, so the field is taken off before the next case places its
        // own.
        stage().removeChild(&date);
    }
}

TEST_F(PopFieldDateTest, FilledBoxesHandTheKeyboardOnAndTheLastOneCallsTheFormBack)
{
    int typed = 0;
    PopFieldDate& birth = placed<PopFieldDate>(QStringLiteral("PopFieldDate"))
                              .setUp(QStringLiteral("تاریخ تولد"), {}, true, 1, 1, QStringLiteral("done"), [&] { ++typed; });
    const auto& made = inputs.made();
    ASSERT_GE(made.size(), 3u);
    // The last three inputs made belong to this field, in the order year, month, day. Counting
    // from the end leaves room for inputs made earlier.
    ScriptedTextInput& year = *made[made.size() - 3];
    ScriptedTextInput& month = *made[made.size() - 2];
    ScriptedTextInput& day = *made[made.size() - 1];
    EXPECT_EQ(year.style().softKeyboardType, "number");
    EXPECT_EQ(year.style().returnKeyLabel, "next");
    EXPECT_EQ(day.style().returnKeyLabel, "done");
    Recorder events;
    events.listen(birth, {PopFieldDate::CHANGE});

    birth.activateKeyBoard();
    year.type(QStringLiteral("137"));
    EXPECT_TRUE(year.hasFocus());
    // The Persian zero fills the fourth and last place: it is stored as a Latin digit, giving
    // 1370, and sends the focus to the month.
    year.type(QStringLiteral("۰"));
    EXPECT_FALSE(year.hasFocus());
    EXPECT_TRUE(month.hasFocus());
    EXPECT_EQ(birth.yearTF->text(), "1370");
    events.seen.clear();
    month.type(QStringLiteral("5"));
    EXPECT_TRUE(month.hasFocus());
    EXPECT_EQ(events.seen.size(), 1) << "one CHANGE for one typed digit";
    // A box the user leaves before it is full only closes: the day box gets no focus and the
    // callback does not run.
    month.userBlur();
    EXPECT_EQ(events.seen.size(), 2) << "and one for the close";
    EXPECT_FALSE(day.hasFocus());
    EXPECT_EQ(typed, 0);

    events.seen.clear();
    birth.update(QDateTime());
    EXPECT_TRUE(events.seen.isEmpty());
}

TEST_F(PopFieldDateTest, TypingAllThreeBoxesGivesTheDateAndTheDoneCall)
{
    int typed = 0;
    PopFieldDate& birth = placed<PopFieldDate>(QStringLiteral("PopFieldDate"))
                              .setUp(QStringLiteral("تاریخ تولد"), {}, true, 1, 1, QStringLiteral("done"), [&] { ++typed; });
    const auto& made = inputs.made();
    ScriptedTextInput& year = *made[made.size() - 3];
    ScriptedTextInput& month = *made[made.size() - 2];
    ScriptedTextInput& day = *made[made.size() - 1];
    Recorder events;
    events.listen(birth, {PopFieldDate::CHANGE});

    birth.activateKeyBoard();
    year.type(QStringLiteral("1370"));
    EXPECT_TRUE(month.hasFocus());
    advance(1);
    month.type(QStringLiteral("05"));
    EXPECT_TRUE(day.hasFocus());
    advance(1);
    // Looked at again after the clock has moved, so that nothing the month box does on closing may
    // take the focus from the day box.
    EXPECT_TRUE(day.hasFocus());
    day.type(QStringLiteral("2"));
    EXPECT_EQ(typed, 0);
    day.type(QStringLiteral("0"));
    EXPECT_FALSE(day.hasFocus());
    // The callback runs once as the second digit closes the box and once more after the next tick,
    // so a form must bear being called twice.
    EXPECT_EQ(typed, 1);
    advance(1);
    EXPECT_EQ(typed, 2) << "the day box's done callback follows its close";
    EXPECT_EQ(birth.date(), midnight(1991, 8, 11));
    // A change for each typed run and one for each close: 2 + 2 + 1 + 2.
    EXPECT_EQ(events.seen.size(), 7);
}

TEST_F(PopFieldDateTest, StepsDoNothingWhileTheDateIsNotValid)
{
    // With no start date there is nothing to step from, so all six buttons must leave the boxes
    // empty and send nothing, rather than start from some default day.
    PopFieldDate& date = dateField(true);
    Recorder events;
    events.listen(date, {PopFieldDate::CHANGE});
    for (const char* button : {"up_yea_mc", "up_mon_mc", "up_dat_mc", "dw_yea_mc", "dw_mon_mc", "dw_dat_mc"})
        press(date, button);
    EXPECT_TRUE(events.seen.isEmpty());
    EXPECT_EQ(date.yearTF->text(), "");
}

} // namespace popForm
