/*
 * Checks the day page on which a user picks a time slot at a branch: its rows and slots, the walk
 * between days, the taken list, the states of a slot and the booking itself. Tests open a day with
 * openDay(), wait for the loader to go where they depend on the taken list, and read a slot's
 * state from its frame. A tap on a slot is judged by the text of the general dialog, whose buttons
 * then carry the booking on. The start at 07:00 leaves the morning's slots still to come unless a
 * test moves the clock.
 */
#include "post/ui/pages/signTurn/CounterBookingTesting.h"

#include "ServerDate.h"
#include "UnicodeStatic.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace post::ui::pages::signTurn {

namespace {

class SignTurnTimeTest : public CounterBookingTest {
protected:
    QString title() const { return textOf(dayPage(), "current_date_mc"); }
    bool shows(const char* part) const { return dayPage()->getChildByName(QString::fromLatin1(part))->visible(); }
    void tapPart(const char* part) { tapOn(*dayPage()->getChildByName(QString::fromLatin1(part))); settle(); }
    // What the taken-list requests asked for, in the server's date form.
    std::vector<QString> askedDates()
    {
        std::vector<QString> dates;
        for (const QJsonObject& body : bodies(takenWire))
            dates.push_back(body["ReservedDate"].toString());
        return dates;
    }
    // Goes through the application's own conversion, so the tests compare which moment was asked
    // for and not the spelling of the date.
    static QString serverForm(const QDateTime& date) { return ServerDate::dateToServerDate2(date); }
    bool loaderShown() const { return dayPage()->getChildByName("loader_mc")->visible(); }
};

struct DayCase {
    const char* start;
    const char* end;
    double waiting;
    // Per row: the hour shown, the noon label's frame and the slot titles from the right.
    std::vector<std::tuple<QString, int, QStringList>> rows;
    // The moment the taken list is requested for: the closing time rounded up to the full hour, so
    // 09:15 gives 10:00 and 09:00 stays 09:00.
    QDateTime asked;
};

TEST_F(SignTurnTimeTest, RowsAndSlotsFollowTheDaysHours)
{
    // Slots start afresh in each hour and have to end within it. By 25 there are 8:00 and 8:25,
    // but 8:50 would run to 9:15; by 90 no slot fits and the rows stay empty. Opening at 11:05 by
    // 20 gives 11:05 and 11:25, then 12:00. The last row is a whole hour, so closing at 09:15
    // still shows 9:30. From 12 on the label is on frame 2.
    const std::vector<DayCase> cases{
        {"08:00:00", "10:00:00", 15,
         {{"8", 1, {"8:00", "8:15", "8:30", "8:45"}}, {"9", 1, {"9:00", "9:15", "9:30", "9:45"}}}, today(10, 0)},
        {"08:00:00", "09:00:00", 25, {{"8", 1, {"8:00", "8:25"}}}, today(9, 0)},
        {"07:30:00", "09:15:00", 30,
         {{"7", 1, {"7:30"}}, {"8", 1, {"8:00", "8:30"}}, {"9", 1, {"9:00", "9:30"}}}, today(10, 0)},
        {"08:00:00", "10:00:00", 90, {{"8", 1, {}}, {"9", 1, {}}}, today(10, 0)},
        {"11:05:00", "14:00:00", 20,
         {{"11", 1, {"11:05", "11:25"}}, {"12", 2, {"12:00", "12:20", "12:40"}},
          {"13", 2, {"13:00", "13:20", "13:40"}}},
         today(14, 0)},
        {"09:00:00", "09:00:00", 30, {}, today(9, 0)},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const DayCase& day = cases[c];
        SCOPED_TRACE(std::string(day.start) + " " + day.end + " " + std::to_string(day.waiting));
        // Each case starts from another page, so openDay() is a real page change and not a repeat
        // of the page shown.
        open(QStringLiteral("serviceTable"), 1);
        openDay(branchOpen(day.start, day.end, day.waiting));
        ASSERT_NE(dayPage(), nullptr);
        const auto rows = hourRows();
        ASSERT_EQ(rows.size(), day.rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const auto& [hour, noon, titles] = day.rows[r];
            EXPECT_EQ(qobject_cast<platform::display::TextField*>(rows[r]->getChildByName("houre_mc"))->text(), hour);
            EXPECT_EQ(qobject_cast<platform::display::Clip*>(rows[r]->getChildByName("lable_mc"))->currentFrame(), noon);
            const auto* strip = rows[r]->getChildByName("time_area_mc");
            EXPECT_FALSE(strip->visible());
            QStringList shown;
            const auto& buttons = rows[r]->slotButtons();
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                shown << textOf(buttons[i], "title_mc");
                // Right to left over the strip, each an equal share of it.
                const double width = strip->width() / double(buttons.size());
                // With four buttons the first begins at three quarters of the strip's width and
                // the last at its left edge. An hour without slots never enters this loop, so the
                // width is not divided by zero.
                EXPECT_DOUBLE_EQ(buttons[i]->x(), strip->x() + strip->width() - width * double(i + 1));
                EXPECT_DOUBLE_EQ(buttons[i]->y(), strip->y());
            }
            EXPECT_EQ(shown, titles);
        }
        ASSERT_TRUE(reached(takenWire, c + 1));
        EXPECT_EQ(askedDates().back(), serverForm(day.asked));
    }
}

TEST_F(SignTurnTimeTest, TheTitleAndTheDayButtonsReachTodayAndTheSevenDaysAfter)
{
    openDay(branchOpen("08:00:00", "09:00:00", 30));
    EXPECT_EQ(title(), shownAs("BookingDayTitle", "1405/10/07 " + UnicodeStatic::convert(QStringLiteral("دو شنبه")),
                               false));
    EXPECT_FALSE(shows("prev_mc"));
    EXPECT_TRUE(shows("next_mc"));

    // Tuesday to Thursday, then Friday: a day without hours, asked for at 00:00.
    for (int day = 1; day <= 4; ++day)
        tapPart("next_mc");
    EXPECT_EQ(title(),
              shownAs("BookingDayTitle", "1405/10/11 " + UnicodeStatic::convert(QStringLiteral("جمعه")), false));
    EXPECT_TRUE(hourRows().empty());
    EXPECT_TRUE(shows("prev_mc"));
    // Days passed through quickly may have been cancelled before or after
    // they left; those that left came on connections of their own, so the
    // server may have seen Friday's before them.
    ASSERT_TRUE(waitFor([&] {
        const auto dates = askedDates();
        return std::ranges::find(dates, serverForm(at(QDate(2027, 1, 1), 0, 0))) != dates.end();
    }));
    // toInteger keeps all 64 bits, so branchNumber is compared exactly in each request.
    for (const QJsonObject& body : bodies(takenWire))
        EXPECT_EQ(body["OrderPostAddressId"].toInteger(), branchNumber);

    // Three more taps make seven, which is Monday again and the last day on offer. One step back
    // leaves daySkipper at 6 and brings the next button back.
    for (int day = 5; day <= 7; ++day)
        tapPart("next_mc");
    EXPECT_FALSE(shows("next_mc"));
    EXPECT_EQ(hourRows().size(), 1u) << "the Monday after";
    tapPart("prev_mc");
    EXPECT_TRUE(shows("next_mc"));
    EXPECT_EQ(dayPage()->daySkipper, 6u);
}

TEST_F(SignTurnTimeTest, ADayWhoseHoursMakeNoSenseOrNoBranchGoesBack)
{
    open(QStringLiteral("serviceTable"), 1);
    // Tuesday closes before it opens: reached by the day button, it sends the user back.
    openDay(branchOpen("08:00:00", "09:00:00", 30,
                       {hours("Tuesday", "12:00:00", "09:00:00", 30)}));
    // Today's hours are valid, so the page opens. The Tuesday handed in stands before
    // branchOpen()'s default Tuesday and is the one that applies.
    ASSERT_EQ(currentId(), "registerTurnPage");
    tapPart("next_mc");
    EXPECT_EQ(currentId(), "serviceTable");

    // Each of these is less than one minute between slots, and the page goes back as soon as it
    // opens.
    for (double waiting : {0.0, 0.5, -3.0}) {
        openDay(branchOpen("08:00:00", "09:00:00", waiting));
        EXPECT_EQ(currentId(), "serviceTable") << waiting;
    }

    // This link carries no dynamicData, so the page has no branch to show.
    contents::LinkData bare;
    bare.id = QStringLiteral("registerTurnPage");
    appManager::App::changePageByLink(bare);
    settle();
    EXPECT_EQ(currentId(), "serviceTable");
}

TEST_F(SignTurnTimeTest, TakenSlotsComeStoredFirstAndFailingTheyAreAskedAgainWhileThePageShows)
{
    const auto branch = branchOpen("08:00:00", "10:00:00", 15);
    openDay(branch, taken({{today(8, 15), false}}));
    ASSERT_TRUE(waitFor([&] { return !loaderShown(); }));
    const StandIn::Request first = requestsTo(takenWire).front();
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.header("Token"), standInToken.toUtf8());
    EXPECT_EQ(frameOf(slotAt(today(8, 15))), SignTimeMinutes::takenFrame);

    // Again, with the server gone: the stored answer stands in at once.
    answerWith(takenPath, 500, "", -1);
    open(QStringLiteral("serviceTable"), 1);
    // Given no answer, openDay() leaves the server on the 500 set above.
    openDay(branch, std::nullopt);
    ASSERT_TRUE(reached(takenWire, 2));
    EXPECT_EQ(frameOf(slotAt(today(8, 15))), SignTimeMinutes::takenFrame);

    // Another day has nothing stored: asked every 4000 ms; the server's
    // answer, whatever its status, took the busy ring away.
    tapPart("next_mc");
    const auto asked = requestsTo(takenWire).size();
    for (int wait = 1; wait <= 3; ++wait) {
        // A frame counts as 34 ms here. 4000 / 34 is 117 in integers, which makes 3978 ms; two
        // more frames carry the clock to 4046 ms, just past the next request.
        settle(4000 / 34 + 2);
        ASSERT_TRUE(reached(takenWire, std::size_t(asked + wait)));
    }
    EXPECT_FALSE(loaderShown());

    // Gone from the display, the page asks no more.
    answerWith(takenPath, 500, "", -1);
    tapPart("next_mc");
    ASSERT_TRUE(reached(takenWire, std::size_t(requestsTo(takenWire).size() + 1)));
    open(QStringLiteral("serviceTable"), 1);
    const auto left = requestsTo(takenWire).size();
    // 352 frames, almost 12 seconds: time for two more requests if the page were still asking.
    settle(3 * 4000 / 34);
    EXPECT_EQ(requestsTo(takenWire).size(), left);
}

TEST_F(SignTurnTimeTest, ASlotsFrameIsItsStateAndItsTapSaysWhy)
{
    // The clock may have run on since the start, so the step to 10:05 is worked out from the
    // present time instead of being a fixed one.
    advance(today(10, 5).toMSecsSinceEpoch() - platform::runtime::epochTime());
    openDay(branchOpen("10:00:00", "12:00:00", 15),
            taken({{today(11, 0), true}, {today(11, 15), false}, {today(11, 30).addSecs(1), false}}));
    ASSERT_TRUE(waitFor([&] { return !loaderShown(); }));
    // At 10:05 the 10:00 slot has begun and looks like one taken by someone else. 11:30 stays
    // free, as the served row begins at 11:30:01 and a start has to match exactly.
    EXPECT_EQ(frameOf(slotAt(today(10, 0))), SignTimeMinutes::takenFrame) << "begun";
    EXPECT_EQ(frameOf(slotAt(today(10, 15))), SignTimeMinutes::freeFrame);
    EXPECT_EQ(frameOf(slotAt(today(11, 0))), SignTimeMinutes::ownFrame);
    EXPECT_EQ(frameOf(slotAt(today(11, 15))), SignTimeMinutes::takenFrame);
    EXPECT_EQ(frameOf(slotAt(today(11, 30))), SignTimeMinutes::freeFrame) << "a second off";

    tapOn(*slotAt(today(10, 0)));
    EXPECT_EQ(generalText(), "این ساعت قابل رزرو نمی باشد.");
    closeGeneral();
    tapOn(*slotAt(today(11, 0)));
    EXPECT_EQ(generalText(), "شما قبلا این ساعت را رزرو کرده اید.");
    closeGeneral();
    tapOn(*slotAt(today(11, 30)));
    EXPECT_EQ(generalText(), "آیا ساعت و تاریخ زیر جهت رزرو مورد تایید می باشد؟\n1405/10/07    11:30\n"
                             "\nدر صورت ثبت امکان تغییر زمان وجود نخواهد داشت.\n\n");
    // Shaped right to left, the date and the clock still read whole: the
    // colon of "11:30" joins the digits' run as the entry class's set says.
    const QString shown = PopMenu1::instance->myContent->mainText()->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("1405/10/07    11:30"))) << shown.toStdString();
    pressGeneral(QStringLiteral("خیر"));
    EXPECT_TRUE(requestsTo(bookWire).empty());

    // A slot that begins while shown keeps its frame until the next change.
    advance(10 * 60 * 1000);
    settle(2);
    EXPECT_EQ(frameOf(slotAt(today(10, 15))), SignTimeMinutes::freeFrame);
}

TEST_F(SignTurnTimeTest, UntilTheShownDaysTakenSlotsArriveAFreeSlotOffersNothing)
{
    serve(takenPath, taken({}), -1);
    StandIn::Behaviour slow;
    slow.delayMs = 60000;
    server.setBehaviour(takenPath, slow);
    openDay(branchOpen("08:00:00", "09:00:00", 30));
    ASSERT_EQ(allSlots().size(), 2u);
    // At 07:00 both slots lie ahead, so the clock is not what keeps the tap from asking.
    // generalText() is also empty when no dialog is open.
    tapOn(*allSlots().front());
    EXPECT_EQ(generalText(), "");
}

TEST_F(SignTurnTimeTest, ABookingAcceptedMarksTheSlotAndReloadsTheReservations)
{
    openDay(branchOpen("08:00:00", "09:00:00", 30));
    ASSERT_TRUE(waitFor([&] { return !loaderShown(); }));
    // Counted before the booking, so that the reload after the accepted one can be told from
    // earlier loads.
    const auto turnsBefore = requestsTo(turnsWire).size();

    // Refused: the server's text, and the slot stays free.
    serve(bookPath, R"({"ErrorId":-3,"ErrorTitle":"این نوبت قبلا گرفته شده است","Result":null})");
    // The same slot goes through three outcomes. The first two must leave it free, or the next tap
    // would not reach the question with its yes button.
    tapOn(*slotAt(today(8, 30)));
    pressGeneral(QStringLiteral("بله"));
    ASSERT_TRUE(reached(bookWire, 1));
    ASSERT_TRUE(waitFor([&] { return generalText() == "این نوبت قبلا گرفته شده است"; }));
    EXPECT_EQ(frameOf(slotAt(today(8, 30))), SignTimeMinutes::freeFrame);
    closeGeneral();

    // No answer: the no-internet text.
    answerWith(bookPath, 500, "", 1);
    tapOn(*slotAt(today(8, 30)));
    pressGeneral(QStringLiteral("بله"));
    ASSERT_TRUE(waitFor([&] { return generalText() == "دسترسی به اینترنت امکان پذیر نمی باشد"; }));
    EXPECT_EQ(frameOf(slotAt(today(8, 30))), SignTimeMinutes::freeFrame);
    closeGeneral();

    serve(bookPath, R"({"ErrorId":0,"ErrorTitle":"عملیات با موفقیت انجام شد","Result":"رزرو شد"})");
    tapOn(*slotAt(today(8, 30)));
    pressGeneral(QStringLiteral("بله"));
    // Read before the request is awaited, as the dialog is closed once the booking has been
    // accepted.
    EXPECT_EQ(generalText(), "لطفا منتظر بمانید");
    // The refused and the failed booking count too, which makes this the third.
    ASSERT_TRUE(reached(bookWire, 3));
    const QJsonObject body = bodies(bookWire).back();
    EXPECT_EQ(body["ReservedDate"].toString(), serverForm(today(8, 30)));
    EXPECT_EQ(body["OrderPostAddressId"].toInteger(), branchNumber);
    ASSERT_TRUE(waitFor([&] { return frameOf(slotAt(today(8, 30))) == SignTimeMinutes::ownFrame; }));
    EXPECT_FALSE(PopMenu1::isOpen());
    EXPECT_TRUE(reached(turnsWire, std::size_t(turnsBefore + 1)));

    // A slot built anew (a row scrolled back into view) knows the booking
    // without asking for the taken slots again.
    const auto takenAsked = requestsTo(takenWire).size();
    // This slot is never put on the page, so its frame has to come from state kept outside the
    // slot, which the booking has updated.
    auto rebuilt = platform::display::make<SignTimeMinutes>();
    rebuilt->setUp(today(8, 30), 120);
    EXPECT_EQ(frameOf(rebuilt.get()), SignTimeMinutes::ownFrame);
    EXPECT_EQ(requestsTo(takenWire).size(), takenAsked);
}

} // namespace

} // namespace post::ui::pages::signTurn
