// The postal box: its opening state and period, the code gate and the kind
// switch, the date marks, what goes on the wire, and how answers show.
#include "post/ui/pages/LookupPageTesting.h"

#include "ZoneScope.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "popForm/PopFieldDate.h"
#include "post/ui/linkItem/MyPostalCodeLinkItem.h"
#include "post/ui/pages/MyPostalCode.h"
#include "UnicodeStatic.h"

#include <gtest/gtest.h>

namespace {

using platform::display::Clip;
using platform::display::DisplayObject;
using platform::display::InteractiveObject;
using popForm::PopFieldDate;
using post::ui::linkItem::MyPostalCodeLinkItem;
using post::ui::pages::MyPostalCode;

// Used both to script the answers and to check the path of the request that arrives.
const QString path = QStringLiteral("/Api/MainApi/GetBarcode_ssn");

// Opens the page on a chosen day and searches as a user would. Requests are followed through the
// base class's seen counter, which sent() moves forward and nothingSent() compares with.
class MyPostalCodeTest : public LookupPageTest {
protected:
    // Opened at 10:00 on the day, Tehran time.
    MyPostalCode& openOn(QDate day)
    {
        // Set before the page is made, because the page works out its opening period from the
        // clock. The QDateTime is in local time and so depends on the zone set by the tehran
        // member.
        clock().setEpochStart(QDateTime(day, QTime(10, 0)).toMSecsSinceEpoch());
        return open<MyPostalCode>();
    }
    static InteractiveObject& sendButton(MyPostalCode& page) { return part<InteractiveObject>(page, "sendRequest_mc"); }
    static QString frameOf(MyPostalCode& page, const char* radio) { return part<Clip>(page, radio).currentLabel(); }
    // Types the code, taps send and waits for the request. type() adds to the end of what the
    // field already holds. The answer may still be on its way on return, so callers wait with
    // answered() before they read the results.
    StandIn::Request search(MyPostalCode& page, const QString& code = QStringLiteral("0012345679"))
    {
        type(part(page, "code_mc"), code);
        tapOn(sendButton(page));
        return sent();
    }
    // Replaces the text of one box of a date. The CHANGE event is sent by hand because the text is
    // set from code and not typed.
    static void putIntoBox(PopFieldDate& date, platform::display::TextField* box, const QString& text)
    {
        box->setText(text);
        box->dispatchEvent(platform::events::Event(platform::events::Event::CHANGE));
    }

    // A member and not a local variable, so that the zone holds for the whole test, the expected
    // QDateTime values included.
    ZoneScope tehran{"Asia/Tehran"};
};

TEST_F(MyPostalCodeTest, OpensOnTheNationalCodeWithThePeriodFromAMonthBackToTomorrow)
{
    MyPostalCode& page = openOn(QDate(2026, 5, 31));
    EXPECT_EQ(part(page, "code_mc").title(), "کد ملی:");
    EXPECT_TRUE(part(page, "code_mc").text().isEmpty());
    EXPECT_EQ(frameOf(page, "radioNational_mc"), "true");
    EXPECT_EQ(frameOf(page, "radioPostalCode_mc"), "false");
    EXPECT_DOUBLE_EQ(sendButton(page).alpha(), 0.6);
    EXPECT_FALSE(sendButton(page).touchEnabled());
    for (const char* hidden : {"fromDateError_mc", "toDateError_mc", "noData_mc"})
        EXPECT_FALSE(part<DisplayObject>(page, hidden).visible()) << hidden;
    EXPECT_FALSE(busy(page));

    auto& from = part<PopFieldDate>(page, "fromDate_mc");
    auto& to = part<PopFieldDate>(page, "toDate_mc");
    EXPECT_EQ(from.date().date(), QDate(2026, 5, 1)) << "31 April rolls on to 1 May";
    // The end of the period is the day after opening: 31 May plus one day is 1 June.
    EXPECT_EQ(to.date().date(), QDate(2026, 6, 1));
    EXPECT_EQ(QStringList({from.yearTF->text(), from.monthTF->text(), from.dayTF->text()}).join('/'), "1405/2/11")
        << "in Solar Hijri boxes";
    // The boxes hold the month as 2, while the request pads it to two digits: 1405/2/11 goes out
    // as 1405/02/11.
    const StandIn::Request request = search(page);
    EXPECT_EQ(request.queryValue("fromdate"), "1405/02/11");
    EXPECT_EQ(request.queryValue("todate"), "1405/03/11");
}

TEST_F(MyPostalCodeTest, AMonthBackRollsADayTheEarlierMonthLacksOnAndCrossesTheYear)
{
    // Days the earlier month lacks are carried over. 31 March 2026 becomes 31 February, three days
    // past the 28th, and so 3 March; in the leap year 2024, 30 March is one day past the 29th and
    // gives 1 March. 31 August stays a 31st because July has one, and January goes back to
    // December of the year before.
    const std::pair<QDate, QDate> cases[] = {
        {QDate(2026, 5, 31), QDate(2026, 5, 1)},  {QDate(2026, 3, 31), QDate(2026, 3, 3)},
        {QDate(2024, 3, 30), QDate(2024, 3, 1)},  {QDate(2027, 1, 15), QDate(2026, 12, 15)},
        {QDate(2026, 7, 31), QDate(2026, 7, 1)},  {QDate(2026, 8, 31), QDate(2026, 7, 31)},
    };
    // The late hour checks that the time of day is kept and does not push the date into the next
    // day.
    for (const auto& [day, expected] : cases)
        EXPECT_EQ(MyPostalCode::monthBefore(QDateTime(day, QTime(23, 30))), QDateTime(expected, QTime(23, 30)))
            << day.toString(Qt::ISODate).toStdString();
}

TEST_F(MyPostalCodeTest, TheTenthCharacterAllowsTheSendAndTheKindSwitchStartsTheCodeAgain)
{
    MyPostalCode& page = openOn(QDate(2026, 12, 31));
    auto& code = part(page, "code_mc");
    // Nine characters, one short of the ten that enable the button. The 9 typed below completes
    // 0012345679.
    type(code, "001234567");
    EXPECT_DOUBLE_EQ(sendButton(page).alpha(), 0.6);
    // A tap on the dimmed button must have no effect; looks alone would not prove that it is
    // disabled.
    tapOn(sendButton(page));
    EXPECT_TRUE(nothingSent());
    type(code, "9");
    EXPECT_DOUBLE_EQ(sendButton(page).alpha(), 1);
    eraseOne(code);
    EXPECT_DOUBLE_EQ(sendButton(page).alpha(), 0.6);
    EXPECT_FALSE(sendButton(page).touchEnabled());
    type(code, "9");
    tapOn(sendButton(page));
    // Checked before sent() runs the event loop, since the answer could arrive there and end the
    // wait.
    EXPECT_TRUE(busy(page));
    StandIn::Request request = sent();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, path);
    EXPECT_EQ(request.queryValue("ssn_pcode"), "0012345679");
    EXPECT_EQ(request.queryValue("type"), "2");
    // From 31 December, a month back is 31 November, which rolls on to 1 December 2026, or
    // 1405/09/10. Tomorrow is 1 January 2027, or 1405/10/11.
    EXPECT_EQ(request.queryValue("fromdate"), "1405/09/10");
    EXPECT_EQ(request.queryValue("todate"), "1405/10/11");
    EXPECT_EQ(request.header("Token"), validToken.toUtf8());
    ASSERT_TRUE(answered(page));

    tapOn(part<DisplayObject>(page, "radioPostalCode_mc"));
    EXPECT_EQ(code.title(), "کد پستی:");
    EXPECT_TRUE(code.text().isEmpty());
    EXPECT_DOUBLE_EQ(sendButton(page).alpha(), 0.6);
    EXPECT_EQ(frameOf(page, "radioNational_mc"), "false");
    EXPECT_EQ(frameOf(page, "radioPostalCode_mc"), "true");
    request = search(page, "1345678901");
    // The kind travels as a number: 1 for the postal code and 2 for the national code.
    EXPECT_EQ(request.queryValue("type"), "1");
    EXPECT_EQ(request.queryValue("fromdate"), "1405/09/10") << "the dates stay";
    ASSERT_TRUE(answered(page));

    tapOn(part<DisplayObject>(page, "radioNational_mc"));
    EXPECT_EQ(code.title(), "کد ملی:");
    EXPECT_EQ(search(page).queryValue("type"), "2");
}

TEST_F(MyPostalCodeTest, ADateThatIsNoDateShowsItsMarkAndTheSendWaitsForIt)
{
    MyPostalCode& page = openOn(QDate(2026, 12, 31));
    auto& to = part<PopFieldDate>(page, "toDate_mc");
    type(part(page, "code_mc"), "0012345679");
    // An empty day box leaves no date. The mark appears at that date alone, and the tap below
    // sends nothing although the code is complete.
    putIntoBox(to, to.dayTF, "");
    EXPECT_TRUE(part<DisplayObject>(page, "toDateError_mc").visible());
    EXPECT_FALSE(part<DisplayObject>(page, "fromDateError_mc").visible());
    tapOn(sendButton(page));
    EXPECT_TRUE(nothingSent());
    EXPECT_FALSE(busy(page));

    // The year and month boxes are untouched, so the day 5 completes 1405/10/05, and the same tap
    // now sends.
    putIntoBox(to, to.dayTF, "5");
    EXPECT_FALSE(part<DisplayObject>(page, "toDateError_mc").visible());
    tapOn(sendButton(page));
    EXPECT_EQ(sent().queryValue("todate"), "1405/10/05");
}

TEST_F(MyPostalCodeTest, AnAnswerShowsItsItemsOrTheNoDataPartAndAnErrorItsTitle)
{
    MyPostalCode& page = openOn(QDate(2026, 12, 31));
    auto& list = listOf(page);
    auto& noData = part<DisplayObject>(page, "noData_mc");
    // Reads the role text of the rows from top to bottom, so the comparisons below check the order
    // as well as the words.
    const auto roles = [&] {
        QStringList shown;
        for (auto* row : rows<MyPostalCodeLinkItem>(page))
            shown << part<appManager::displayContentElemets::TitleText>(*row, "desc_mc").text();
        return shown;
    };

    answerOnce(path, R"({"ErrorId":0,"ErrorTitle":"","Result":{"Table":[]}})");
    search(page);
    ASSERT_TRUE(answered(page));
    EXPECT_FALSE(list.visible());
    EXPECT_TRUE(noData.visible());

    search(page);
    ASSERT_TRUE(answered(page));
    EXPECT_TRUE(list.visible());
    EXPECT_FALSE(noData.visible());
    // The expected words go through UnicodeStatic too, because the rows hold the converted text
    // and not the plain one.
    EXPECT_EQ(roles(), (QStringList{UnicodeStatic::convert("گیرنده"), UnicodeStatic::convert("فرستنده"),
                                    UnicodeStatic::convert("فرستنده و گیرنده")}));
    const auto firstRow = rows<MyPostalCodeLinkItem>(page).front();
    EXPECT_EQ(part<appManager::displayContentElemets::TitleText>(*firstRow, "barCode_mc").text(),
              UnicodeStatic::convert("118500123456789012345678"));
    tapOn(*firstRow);
    EXPECT_EQ(pageChanges, 0) << "a row opens nothing";

    answerOnce(path, R"({"ErrorId":0,"Result":{"Table":[{"SSNType":3,"UniqueCode":"1"}]}})");
    search(page);
    ASSERT_TRUE(answered(page));
    // One empty text and not an empty list: the row is still built, just without a role.
    EXPECT_EQ(roles(), QStringList{QString()}) << "an unknown role shows none";

    token = QString();
    // This answer is an error. It opens the dialog but leaves the list and the no-data part as the
    // previous answer set them.
    search(page);
    ASSERT_TRUE(answered(page));
    EXPECT_EQ(message(), "نشست شما به پایان رسیده است. لطفاً دوباره وارد شوید.");
    EXPECT_TRUE(list.visible()) << "the list keeps its state";
    EXPECT_FALSE(noData.visible());
}

TEST_F(MyPostalCodeTest, AnUnreadableAnswerEndsTheWaitAndALostOneIsAskedAgain)
{
    MyPostalCode& page = openOn(QDate(2026, 12, 31));
    answerIn(path, "garbled");
    search(page);
    // Waits for the hub's line instead of answered(), so that the kind of failure is checked along
    // with the end of the wait.
    ASSERT_TRUE(pumpUntil([&] { return hub.lines.contains("hub:SERVER_ERROR"); }));
    EXPECT_FALSE(busy(page)) << "no resend follows";

    answerIn(path, "drop");
    tapOn(sendButton(page));
    sent();
    ASSERT_TRUE(pumpUntil([&] { return hub.lines.contains("hub:CONNECTION_ERROR"); }));
    // Unlike the unreadable answer, a lost connection keeps the page waiting, because the request
    // is to be sent again.
    EXPECT_TRUE(busy(page));
    answerIn(path, "normal");
    // The HTTP client may have repeated the dropped GET by itself. Counting those requests as seen
    // makes the sent() below wait for the page's own resend.
    seen = server.requests().size();
    // The answers are back to normal before the clock moves, so the resend that falls within these
    // 20 seconds succeeds and fills the list.
    advance(20000);
    sent();
    ASSERT_TRUE(answered(page));
    EXPECT_EQ(rows<MyPostalCodeLinkItem>(page).size(), 3u);
}

} // namespace
