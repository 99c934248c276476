/*
 * Drives the page of a user's orders and its cards inside the whole application, with scripted
 * server replies and a clock that the tests move by hand. The fixture signs in, fixes the time and
 * waits for the home page to go quiet; the tests then serve a list, open the page and look at the
 * cards, dialogs, history and requests. A new, light order makes its card ask the server for a
 * postman again and again, so many tests count requests around exact clock jumps. Cards exist just
 * for rows near the visible part of the list, so a test scrolls to a row before it reads that
 * card.
 */
#include "post/ui/pages/UserRequestUi.h"

#include "post/ui/JobsBankFixture.h"

#include "ServerDate.h"
#include "appManager/displayContentElemets/TextParag.h"
#include "contents/Contents.h"
#include "contents/displayPages/DynamicLinks.h"
#include "platform/runtime/Timer.h"
#include "post/core/EventManager.h"
#include "post/core/UserManager.h"
#include "post/ui/linkItem/OrderCardParts.h"
#include "post/ui/linkItem/UserRequestLinkItem.h"
#include "post/ui/pages/CalcPriceUi.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/RequstPostmanUi.h"
#include "post/ui/pages/Home.h"
#include "post/ui/pages/SurvayPage.h"
#include "post/webservice/service/SetPostman.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using appManager::displayContentElemets::TitleText;
using post::core::EventManager;
using post::core::Manager;
using post::ui::linkItem::UserRequestLinkItem;
using post::ui::pages::UserRequestUi;

const QString ordersPath = QStringLiteral("/api/mainapi/UserRequest");
const QString postmanPath = QStringLiteral("/Api/MainApi/SetPostman");
// The scripted reply is registered under this doubled form, while the request that arrives is
// looked up under cancelWire.
const QString cancelPath = QStringLiteral("//api/mainapi/CancelRequest");
// The address as the server gets it: the client sends the doubled slash as one.
const QByteArray cancelWire = "/api/mainapi/CancelRequest";
const QString standInToken = QStringLiteral("standin-session-token-5f2c");

// An order as the server lists it, placed at `placed`, light, without a
// postman and at status 0, so that it asks for one while it is new.
QJsonObject orderAt(double id, const QDateTime& placed, int status = 0)
{
    // Weight is text, as other tests replace it with an empty string or with words. At "1200" it
    // is below the limit of 20000 for asking for a postman. InsuranceType 1 shows no insured
    // amount.
    return QJsonObject{{"Id", id},
                       {"Title", QStringLiteral("سفارش %1").arg(id)},
                       {"DateTime", ServerDate::dateToServerDate2(placed)},
                       {"PostOfficeNewDate", QJsonValue::Null},
                       {"GetDateTime", QJsonValue::Null},
                       {"Status", status},
                       {"StatusValue", "ثبت شده"},
                       {"HasPostman", false},
                       {"HasAnswer", false},
                       {"Weight", "1200"},
                       {"Code", "C-1"},
                       {"BarCode", "RR000000001IR"},
                       {"ParcelTypeVal", "بسته"},
                       {"ParcelServiceTypeVal", "پیشتاز"},
                       {"InsuranceTypeVal", "بیمه پایه"},
                       {"InsuranceType", 1},
                       {"Volume", ""},
                       {"FirstName", "سارا"},
                       {"LastName", "رضایی"},
                       {"Origin", "تهران، خیابان آزادی"},
                       {"RecieverFirstName", "مریم"},
                       {"RecieverLastName", "کریمی"},
                       {"Destination", "شیراز، بلوار زند"}};
}

// Wraps a result in the server's envelope. Failures use a negative errorId, with the title as the
// text to show.
QByteArray replyOf(const QJsonValue& result, int errorId = 0, const QString& title = QString())
{
    return QJsonDocument(QJsonObject{{"ErrorId", errorId}, {"ErrorTitle", title}, {"Result", result}})
        .toJson(QJsonDocument::Compact);
}

// The whole application on the stand-in and the manual clock, signed in
// unless a test says otherwise, its clock at a fixed morning.
class UserRequestTest : public JobsBankTest {
protected:
    void SetUp() override
    {
        // The token has to be in storage before the base class brings the application up, or the
        // test would start signed out.
        if (signedIn)
            GlobalStorage::save(post::core::UserManager::tokenKey, standInToken);
        JobsBankTest::SetUp();
        setNow(QDateTime(QDate(2026, 12, 31), QTime(10, 30, 0)));
        // The home page's profile fetch shows every hub error while it runs.
        auto* home = Obj::findThisClass<post::ui::pages::Home>(root.get(), true);
        // The home page may be absent, which counts as quiet. Waiting here keeps its fetch from
        // showing errors that a test means for the orders page.
        ASSERT_TRUE(waitFor([home] { return home == nullptr || home->profileFetch() == nullptr; }));
        Manager::eventDispacher->addEventListener(EventManager::CONNECTION_ERROR, [this] { ++connectionErrors; });
    }

    // Sets the start so that start plus elapsed time equals the wanted moment. With 2 s elapsed
    // and 10:30:00 wanted, the start becomes 10:29:58. Timers count elapsed time, so the change of
    // date does not make them fire.
    void setNow(const QDateTime& now) { clock().setEpochStart(now.toMSecsSinceEpoch() - clock().elapsed()); }
    // Reads the application's own clock, not the system's, so order dates built from it agree with
    // what the cards see.
    static QDateTime now() { return QDateTime::fromMSecsSinceEpoch(platform::runtime::epochTime()); }

    // A later call for the same path replaces the earlier list, which lets a test change the
    // orders between two readings.
    void serveOrders(const QJsonArray& orders, int times = -1) { answerWith(ordersPath, 200, replyOf(orders), times); }
    // Old orders, which ask for no postman.
    static QJsonArray oldOrders(int count, int status = 1)
    {
        QJsonArray orders;
        // Ids follow the rows from 1000, so row 0 is order 1000 and row 19 is order 1019. The date
        // lies months before the fixture's clock, far outside the postman window.
        for (int i = 0; i < count; ++i)
            orders.append(orderAt(1000 + i, QDateTime(QDate(2026, 5, 1), QTime(9, 0)), status));
        return orders;
    }

    // Opens the page and waits for its list's reply; the page may be gone then.
    UserRequestUi* openOrders()
    {
        open(QStringLiteral("userrequestUi"));
        // A failed reply closes the page during the wait. QPointer then turns null, so the wait
        // can end and the caller gets nullptr instead of a dangling pointer.
        QPointer<UserRequestUi> shown = page<UserRequestUi>();
        EXPECT_NE(shown, nullptr);
        // Answered when the busy indicator goes, or the page with it.
        EXPECT_TRUE(waitFor([&] { return shown == nullptr || !shown->preLoader()->visible(); }));
        settle(4);
        return shown;
    }
    // Gives the cards that are built at the moment, in no promised order; a test that needs them
    // from top to bottom sorts them by y.
    std::vector<UserRequestLinkItem*> cards() { return rowsOf<UserRequestLinkItem>(page<UserRequestUi>()); }
    // Gives nullptr when that order's row is not built, for example when it is scrolled far away.
    // Comparing the double ids is exact because they are small whole numbers.
    UserRequestLinkItem* card(double id)
    {
        for (UserRequestLinkItem* shown : cards())
            if (shown->order().Id == id)
                return shown;
        return nullptr;
    }
    // Brings the card of that row to the top of the list.
    void scrollTo(int row)
    {
        contents::displayPages::DynamicLinks& list = *page<UserRequestUi>()->list();
        // Assumes that the rows above are closed. At the 253.5 per closed row that the tap test
        // expects, row 3 puts the content at -760.5.
        list.setAbsolutePose(list.getAbsolutePose().x(), -row * (UserRequestLinkItem::closedHeight + UserRequestLinkItem::rowGap));
        settle(2);
    }
    qsizetype postmanRequests() { return requestsTo(postmanPath.toLatin1()).size(); }
    // The clock jumps by that much; what was due runs, the network's queue with it.
    void jump(qint64 ms)
    {
        advance(ms);
        stepFrames(1);
        pumpPending();
    }
    static QString textOf(const UserRequestLinkItem& shown, const char* name)
    {
        return post::ui::linkItem::orderCard::partNamed<TitleText>(shown, QString::fromLatin1(name))->text();
    }
    static platform::display::DisplayObject* partOf(const UserRequestLinkItem& shown, const char* name)
    {
        return post::ui::linkItem::orderCard::partNamed(shown, QString::fromLatin1(name));
    }

    // Read in SetUp, so a test class must change it in its constructor; in the test body it would
    // be too late.
    bool signedIn = true;
    int connectionErrors = 0;
};

class SignedOutUserRequestTest : public UserRequestTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flag is already false when
    // the token would be saved.
    SignedOutUserRequestTest() { signedIn = false; }
};

TEST_F(UserRequestTest, TheOrdersComeOnceWithTheSessionAndStandInTheServersOrder)
{
    QJsonArray orders = oldOrders(20);
    for (int i = 0; i < orders.size(); ++i) {
        QJsonObject order = orders[i].toObject();
        // Titles count down from 20 to 1 while ids count up, so a list sorted by title would not
        // pass.
        order["Title"] = QStringLiteral("سفارش شماره %1").arg(20 - i);
        orders[i] = order;
    }
    serveOrders(orders);
    UserRequestUi& shown = *openOrders();

    const QList<StandIn::Request> asked = requestsTo(ordersPath.toLatin1());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].method, "GET");
    EXPECT_EQ(asked[0].query, "");
    EXPECT_EQ(asked[0].header("Token"), standInToken.toLatin1());
    EXPECT_FALSE(shown.preLoader()->visible());

    const contents::PageData* listed = shown.list()->pageData();
    ASSERT_NE(listed, nullptr);
    ASSERT_EQ(listed->links1.size(), 20);
    for (int i = 0; i < 20; ++i) {
        // Each link carries its whole order, with the length of the list written into totalCount.
        const auto order = listed->links1[i].dynamicData.value<UserRequestLinkItem::Order>();
        EXPECT_EQ(order.Title, QStringLiteral("سفارش شماره %1").arg(20 - i));
        EXPECT_EQ(order.totalCount, 20);
    }
    std::vector<UserRequestLinkItem*> built = cards();
    ASSERT_GE(built.size(), 3u);
    // Sorted by position, since the cards may be found in another order than the one they stand
    // in. The topmost must be order 1000, the next 1001, and so on for those that are built.
    std::sort(built.begin(), built.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    for (std::size_t i = 0; i < built.size(); ++i)
        EXPECT_EQ(built[i]->order().Id, 1000 + double(i)) << i;
    EXPECT_EQ(dialogText(), "");
}

TEST_F(UserRequestTest, NothingOfAnEarlierListIsKeptForTheNextOpening)
{
    serveOrders(oldOrders(3));
    openOrders();
    open(QStringLiteral("serviceTable"));
    answerWith(ordersPath, 502, "");
    // Opened directly and not through openOrders(), because that waits for the busy indicator to
    // go and here it stays on after the lost reply.
    open(QStringLiteral("userrequestUi"));
    ASSERT_TRUE(waitFor([&] { return connectionErrors == 1; }));
    ASSERT_NE(page<UserRequestUi>(), nullptr);
    EXPECT_TRUE(cards().empty());
    EXPECT_TRUE(page<UserRequestUi>()->preLoader()->visible());

    // Every 20 s the same request again, until the page goes.
    jump(19000);
    // Two requests so far: the first opening and the failed second one. The repeat is due at 20 s,
    // so 19 s bring nothing and one more second brings the third.
    EXPECT_EQ(requestsTo(ordersPath.toLatin1()).size(), 2);
    jump(1000);
    ASSERT_TRUE(waitFor([&] { return connectionErrors == 2; }));
    EXPECT_EQ(requestsTo(ordersPath.toLatin1()).size(), 3);
    open(QStringLiteral("serviceTable"));
    // Longer than the 20 s between repeats, so a timer that survived the page would show up as a
    // fourth request.
    jump(21000);
    settle(4);
    EXPECT_EQ(requestsTo(ordersPath.toLatin1()).size(), 3);
}

TEST_F(UserRequestTest, RepliesWithoutOrdersKeepThePageAndFailuresGoBack)
{
    struct Case {
        const char* name;
        QByteArray reply;
        QString message;
        bool staysOpen;
    };
    const Case cases[] = {
        {"an empty list", replyOf(QJsonArray()), UserRequestUi::noOrders, true},
        {"no list", replyOf(QJsonValue::Null), UserRequestUi::noOrders, true},
        {"error -2", replyOf(QJsonValue::Null, -2, QStringLiteral("پنهان")), QString(""), false},
        {"error -5", replyOf(QJsonValue::Null, -5, QStringLiteral("خطای سرور")), QStringLiteral("خطای سرور"), false},
        {"an ended session", replyOf(QJsonValue::Null, -21, QStringLiteral("نشست پایان یافت")),
         QStringLiteral("نشست پایان یافت"), false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Clears the message of the case before, so the text compared below belongs to this reply.
        post::ui::pages::Hints::hide();
        open(QStringLiteral("serviceTable"));
        // All cases answer with HTTP status 200; the ErrorId in the body decides. The ended
        // session stands last because afterwards nobody is signed in, and a signed-out page sends
        // no request.
        answerWith(ordersPath, 200, each.reply);
        openOrders();
        EXPECT_EQ(dialogText(), each.message);
        EXPECT_EQ(currentId() == QStringLiteral("userrequestUi"), each.staysOpen) << currentId().toStdString();
        if (each.staysOpen) {
            EXPECT_TRUE(cards().empty());
        }
    }
    EXPECT_FALSE(post::core::UserManager::isActive()) << "-21 ends the session";
}

TEST_F(UserRequestTest, AnotherCallersErrorShowsHereButTheSilentOne)
{
    serveOrders(oldOrders(1));
    openOrders();
    Manager::eventDispacher->dispatchEvent(EventManager(EventManager::ERROR, 1, QStringLiteral("رمز اشتباه است")));
    EXPECT_EQ(dialogText(), "رمز اشتباه است");
    post::ui::pages::Hints::hide();
    // The same event as above apart from the silent id in its last argument, so that id alone
    // keeps the dialog empty.
    Manager::eventDispacher->dispatchEvent(
        EventManager(EventManager::ERROR, 1, QStringLiteral("پنهان"), QString(), QString(), UserRequestUi::silentErrorId));
    EXPECT_EQ(dialogText(), "");
}

TEST_F(UserRequestTest, ASignInWhileShownEmptiesTheListAndReadsItAgain)
{
    serveOrders(oldOrders(2));
    UserRequestUi& shown = *openOrders();
    ASSERT_EQ(cards().size(), 2u);
    serveOrders(oldOrders(3));
    Manager::userManager->dispatchEvent(EventManager(EventManager::ACTIVE));
    // Checked with no wait in between, so the list has to be cleared inside the handler of ACTIVE.
    // Old orders would otherwise stay visible until the new reply.
    EXPECT_TRUE(shown.list()->pageData()->links1.isEmpty()) << "emptied before the answer";
    ASSERT_TRUE(waitFor([&] { return cards().size() == 3; }));
    EXPECT_EQ(requestsTo(ordersPath.toLatin1()).size(), 2);
}

TEST_F(UserRequestTest, TheBookingButtonOpensTheBranchesOnTopOfTheHistory)
{
    serveOrders(oldOrders(1));
    UserRequestUi& shown = *openOrders();
    const QStringList before = historyIds();
    tapOn(*shown.bookingButton());
    settle();
    EXPECT_EQ(currentId(), "orderPostAddress");
    // The branches page is added on top of the earlier history, so going back leads to the orders
    // again.
    EXPECT_EQ(historyIds(), before + QStringList{"orderPostAddress"});
}

TEST_F(SignedOutUserRequestTest, SignedOutNothingIsAskedUntilASessionBegins)
{
    serveOrders(oldOrders(2));
    open(QStringLiteral("userrequestUi"));
    settle(10);
    ASSERT_NE(page<UserRequestUi>(), nullptr);
    // Without a session the page waits with its busy indicator on and sends nothing; the ACTIVE
    // event below is what starts the first reading.
    EXPECT_TRUE(requestsTo(ordersPath.toLatin1()).isEmpty());
    EXPECT_TRUE(page<UserRequestUi>()->preLoader()->visible());

    Manager::userManager->dispatchEvent(EventManager(EventManager::ACTIVE));
    ASSERT_TRUE(waitFor([&] { return cards().size() == 2; }));
    EXPECT_FALSE(page<UserRequestUi>()->preLoader()->visible());
    EXPECT_EQ(postmanRequests(), 0);
}


// The card's rules: one order per status 0 to 7, each with the fields its
// status or its kind of insurance turns on.
TEST_F(UserRequestTest, ACardShowsItsOrderByTheLayoutAndTheStatusRules)
{
    const QDateTime placed(QDate(2026, 5, 1), QTime(9, 5));
    QJsonArray orders;
    // Makes nine orders with ids 2000 to 2008. Order 7 is given status 6 further down, so the loop
    // of checks treats it as a 6.
    for (int status = 0; status <= 8; ++status)
        orders.append(orderAt(2000 + status, placed, status));
    // Order 0 gets every optional field, so it is the row where postman, amount, price, volume and
    // the two later dates must appear, while the other rows show them empty.
    QJsonObject accepted = orders[0].toObject();
    accepted["HasPostman"] = true;
    accepted["InsuranceType"] = 2;
    accepted["InsurSayAmount"] = "1234567";
    accepted["PriceSum"] = "12500.5";
    accepted["Volume"] = "کارتن ۲";
    accepted["IsLiquid"] = true;
    accepted["PostOfficeNewDate"] = ServerDate::dateToServerDate2(QDateTime(QDate(2026, 5, 2), QTime(0, 0)));
    accepted["PostOfficeNewTime"] = "10:30";
    accepted["GetDateTime"] = ServerDate::dateToServerDate2(QDateTime(QDate(2026, 5, 3), QTime(14, 7)));
    orders[0] = accepted;
    QJsonObject noticed = orders[4].toObject();
    noticed["Message"] = "مرسوله برگشت خورد";
    // An amount is present here too, but with insurance type 5 it must stay hidden; type 2 in
    // order 0 shows it.
    noticed["InsuranceType"] = 5;
    noticed["InsurSayAmount"] = "900000";
    orders[4] = noticed;
    QJsonObject answered = orders[7].toObject();
    // Status 6 normally offers the survey, but this order already has an answer, so the button
    // must be hidden. Order 6 is its counterpart without an answer.
    answered["Status"] = 6;
    answered["HasAnswer"] = true;
    orders[7] = answered;
    serveOrders(orders);
    openOrders();
    for (int i = 0; i < 9; ++i) {
        // A card far from the visible part is not built, so each row is brought up before it is
        // looked at.
        scrollTo(i);
        const UserRequestLinkItem* shown = card(2000 + i);
        ASSERT_NE(shown, nullptr) << i;
        SCOPED_TRACE(i);
        const int status = i == 7 ? 6 : i;
        // The frame is the status plus one, with 8 as the last frame: status 0 gives 1, status 6
        // gives 7, and status 8 would give 9 but stays at 8.
        EXPECT_EQ(qobject_cast<platform::display::Clip*>(partOf(*shown, "Status_mc"))->currentFrame(),
                  std::min(status + 1, 8));
        EXPECT_EQ(textOf(*shown, "hasPostMan_mc"), i == 0 ? shownAs("OrderCardPostman", "قبول مرسوله") : "");
        EXPECT_EQ(partOf(*shown, "message_mc")->visible(), i == 4);
        EXPECT_EQ(partOf(*shown, "nazarSanji_mc")->visible(), i == 6);
        EXPECT_EQ(partOf(*shown, "cancelSubmit_mc")->visible(), false);
        EXPECT_EQ(partOf(*shown, "InsurSayAmountTitle_mc")->visible(), i == 0);
        EXPECT_EQ(textOf(*shown, "InsurSayAmount_mc"), i == 0 ? "1,234,567" : "");
        EXPECT_EQ(textOf(*shown, "PriceSum_mc"), i == 0 ? "12,500.5" : "");
        // The date is shown in the Persian calendar, where 1 May 2026 is 1405/02/11, with the time
        // after it.
        EXPECT_EQ(textOf(*shown, "DateTime_mc"), "1405/02/11    09:05");
        EXPECT_EQ(textOf(*shown, "PostOfficeNewDate_mc"), i == 0 ? "1405/02/12  10:30" : "");
        EXPECT_EQ(textOf(*shown, "GetDateTime_mc"), i == 0 ? "1405/02/13    14:07" : "") << "not reordered as Persian";
        EXPECT_EQ(textOf(*shown, "Volume_mc"), i == 0 ? shownAs("OrderCardValue", "کارتن ۲") : "");
        EXPECT_EQ(textOf(*shown, "OriginName_mc"), shownAs("OrderCardValue", "سارا رضایی"));
        EXPECT_EQ(textOf(*shown, "Code_mc"), "C-1");
        EXPECT_EQ(qobject_cast<platform::display::Clip*>(partOf(*shown, "IsLiquid_mc"))->currentFrameLabel(),
                  i == 0 ? "true" : "false");
    }
    const UserRequestLinkItem* notice = card(2004);
    EXPECT_EQ(textOf(*notice, "message_mc"), shownAs("OrderCardMessage", "مرسوله برگشت خورد"));
}

TEST_F(UserRequestTest, ATapOpensTheCardAndTheCardsBelowFollowEveryFrame)
{
    serveOrders(oldOrders(3));
    openOrders();
    QPointer<UserRequestLinkItem> first = card(1000);
    UserRequestLinkItem* second = card(1001);
    ASSERT_TRUE(first && second);
    // A closed card's height already includes the gap below it, so it equals the distance to the
    // next card.
    EXPECT_DOUBLE_EQ(first->height(), 253.5);
    EXPECT_DOUBLE_EQ(second->y() - first->y(), 253.5);
    EXPECT_FALSE(first->openPart()->visible());
    const double blocks = first->blocks()->height();
    EXPECT_GT(blocks, 600) << "three blocks, one under the other";

    // Where the button is now: the list's content still eases in after it opens.
    const auto button = [&] { return first->openButton()->getBounds(&stage()).center(); };
    tap(button());
    std::vector<int> percents;
    for (int frame = 0; frame < 14; ++frame) {
        settle(1);
        if (frame == 3)
            tap(button()); // ignored while the card moves
        // The second card must sit right under the first in every frame of the movement, not just
        // at its end, or the cards would overlap or leave a hole.
        EXPECT_DOUBLE_EQ(second->y() - first->y(), first->height()) << frame;
        EXPECT_EQ(first->openPart()->currentFrame(), first->openButton()->currentFrame());
        // Frames start at 1, so frame 1 is 0 percent open and frame 101 is 100 percent.
        percents.push_back(first->openButton()->currentFrame() - 1);
    }
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    // The card must already have moved in the first frame after the tap. The tap at frame 3 would
    // break the rising order or the final 100 if it were taken.
    EXPECT_GT(percents.front(), 0);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(first->openPart()->visible());
    // Opening adds the height of the blocks to the closed 238.5 + 15. Blocks of 620 would give
    // 873.5.
    EXPECT_NEAR(first->height(), 238.5 + blocks + 15, 1e-6);

    settle(30);
    tap(button());
    settle(14);
    EXPECT_DOUBLE_EQ(first->height(), 253.5) << "the next tap closes it";
    EXPECT_FALSE(first->openPart()->visible());
}

TEST_F(UserRequestTest, ACardScrolledFarAwayComesBackClosed)
{
    serveOrders(oldOrders(20));
    openOrders();
    // A QPointer, because the card is deleted once it is far away and the test checks for that.
    QPointer<UserRequestLinkItem> first = card(1000);
    ASSERT_NE(first, nullptr);
    tapOn(*first->openButton());
    settle(20);
    ASSERT_GT(first->height(), 800);
    scrollTo(19);
    EXPECT_EQ(first, nullptr) << "far rows are removed";
    scrollTo(0);
    ASSERT_NE(card(1000), nullptr);
    // The row is built anew when it comes back, and its open state is not remembered. The distance
    // to the next card must return to 253.5 as well, or a gap would remain from the open card.
    EXPECT_DOUBLE_EQ(card(1000)->height(), 253.5);
    EXPECT_DOUBLE_EQ(card(1001)->y() - card(1000)->y(), 253.5);
}

TEST_F(UserRequestTest, TheSurveyAndPriceButtonsOpenTheirPagesWithTheOrder)
{
    // Status 6 without an answer is the state in which the survey button is visible and can be
    // tapped.
    QJsonArray orders = oldOrders(1, 6);
    serveOrders(orders);
    openOrders();
    UserRequestLinkItem* done = card(1000);
    ASSERT_NE(done, nullptr);
    tapOn(*partOf(*done, "Title_mc"));
    settle();
    EXPECT_EQ(currentId(), "userrequestUi") << "the card's body opens nothing";

    // The survey page's order id is static. Setting it to 0 makes sure that the 1000 found below
    // comes from this tap.
    post::ui::pages::SurvayPage::userRequestID = 0;
    tapOn(*partOf(*done, "nazarSanji_mc"));
    settle();
    EXPECT_EQ(currentId(), "SurvayPage");
    EXPECT_EQ(historyIds().last(), "SurvayPage");
    EXPECT_EQ(contents::Contents::getPage(QStringLiteral("SurvayPage")).content, "1");
    EXPECT_EQ(post::ui::pages::SurvayPage::userRequestID, 1000);

    pressBack();
    ASSERT_EQ(currentId(), "userrequestUi");
    ASSERT_TRUE(waitFor([&] { return card(1000) != nullptr; }));
    // Coming back builds the page and its cards again, so the card has to be looked up anew; the
    // earlier pointer belongs to the page that was left.
    UserRequestLinkItem* again = card(1000);
    tapOn(*again->openButton());
    settle(20);
    tapOn(*partOf(*again, "calcPrice_mc"));
    settle();
    EXPECT_EQ(currentId(), "calcpriceUi");
    EXPECT_EQ(historyIds().last(), "calcpriceUi");
    // The order travels to the price page in the dynamicData of the page's entry, and the request
    // checked below carries the weight from it.
    const QVariant handed = contents::Contents::getPage(QStringLiteral("calcpriceUi")).dynamicData;
    EXPECT_EQ(handed.value<UserRequestLinkItem::Order>().Id, 1000);
    EXPECT_EQ(handed.value<UserRequestLinkItem::Order>().Title, "سفارش 1000");
    // The price page prices that order.
    EXPECT_NE(page<post::ui::pages::CalcPriceUi>(), nullptr);
    ASSERT_TRUE(waitFor([&] { return !requestsTo("/api/mainapi/CalcPrice").isEmpty(); }));
    EXPECT_EQ(bodyOf(requestsTo("/api/mainapi/CalcPrice").first())["Weight"], "1200");
}

TEST_F(UserRequestTest, TheDormantCancelAsksSendsAndReadsTheListAgain)
{
    serveOrders(oldOrders(1));
    openOrders();
    answerWith(cancelPath, 200, replyOf(QStringLiteral("درخواست شما لغو شد")));
    // Called directly, since the cancel button is hidden on the cards and cannot be tapped.
    card(1000)->cancelSubmit_fun();
    EXPECT_EQ(dialogText(), UserRequestLinkItem::cancelQuestion);
    popForm::PopButton* yes = nullptr;
    // Slots may be empty, so each is tested before its title is compared with the word for yes.
    for (const auto& slot : PopMenu2::instance->myContent->buttonSlots())
        if (slot && slot->title == QStringLiteral("بله"))
            yes = slot.get();
    ASSERT_NE(yes, nullptr);
    yes->select();
    EXPECT_TRUE(card(1000)->preLoader()->visible());
    ASSERT_TRUE(waitFor([&] { return dialogText() == QStringLiteral("درخواست شما لغو شد"); }));
    const QList<StandIn::Request> sent = requestsTo(cancelWire);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].queryValue("requestId"), "1000");
    EXPECT_EQ(sent[0].header("Token"), standInToken.toLatin1());
    // Two list requests in all: the opening and the reading after the cancellation, which brings
    // the list up to date.
    ASSERT_TRUE(waitFor([&] { return requestsTo(ordersPath.toLatin1()).size() == 2; })) << "the page is read again";
    EXPECT_NE(page<UserRequestUi>(), nullptr);
}

TEST_F(UserRequestTest, TheDormantPostmanLinkOpensThePostmanPageWithTheOrder)
{
    serveOrders(oldOrders(1));
    openOrders();
    // Calls the card's handler itself and checks both that the order is handed over and that the
    // postman page asks with its id.
    card(1000)->requestPostman_fun();
    settle();
    EXPECT_EQ(currentId(), "requstpostmanUi");
    EXPECT_EQ(historyIds().last(), "requstpostmanUi");
    EXPECT_EQ(contents::Contents::getPage(QStringLiteral("requstpostmanUi")).dynamicData.value<UserRequestLinkItem::Order>().Id,
              1000);
    // The postman page asks for the postman of that order.
    EXPECT_NE(page<post::ui::pages::RequstPostmanUi>(), nullptr);
    ASSERT_TRUE(waitFor([&] { return !requestsTo("/api/mainapi/RequstPostman").isEmpty(); }));
    EXPECT_EQ(requestsTo("/api/mainapi/RequstPostman").first().queryValue("requestId"), "1000");
}

TEST_F(UserRequestTest, ANewOrderAsksForItsPostmanUntilTheServerNamesOne)
{
    // Three minutes old, so the order stays within its five minutes during the 10 s of re-checks
    // and the 30 s of quiet that follow. The end of the requests is then due to the answer and not
    // to its age.
    serveOrders(QJsonArray{orderAt(3000, now().addSecs(-3 * 60))});
    // The first two replies name no postman; after those the usual reply for this path, which does
    // name one, is served.
    answerWith(postmanPath, 200, replyOf(QJsonValue::Null), 2);
    openOrders();
    ASSERT_TRUE(waitFor([&] { return postmanRequests() == 1; }));
    const StandIn::Request asked = requestsTo(postmanPath.toLatin1()).first();
    EXPECT_EQ(asked.method, "GET");
    EXPECT_EQ(asked.queryValue("requestId"), "3000");
    EXPECT_EQ(asked.header("Token"), standInToken.toLatin1());

    UserRequestLinkItem* shown = card(3000);
    // Each round starts when the timer for the next check is set. After 4.8 s the count must be
    // unchanged, and at 5 s the next request goes out, so the rounds lead to requests two and
    // three.
    for (qsizetype sent = 1; sent <= 2; ++sent) {
        ASSERT_TRUE(waitFor([&] { return shown->recheckPending(); })) << sent;
        jump(4800);
        EXPECT_EQ(postmanRequests(), sent) << "not before 5 s";
        jump(200);
        ASSERT_TRUE(waitFor([&] { return postmanRequests() == sent + 1; }));
    }
    // The third answer names a postman: no more requests.
    ASSERT_TRUE(waitFor([&] { return !shown->postmanCaller()->isLoading(); }));
    settle(4);
    EXPECT_FALSE(shown->recheckPending());
    jump(30000);
    settle(4);
    EXPECT_EQ(postmanRequests(), 3);
}

TEST_F(UserRequestTest, TheRequestsStopWhenTheOrderIsMoreThanFiveMinutesOld)
{
    // The order is 5 minutes 50 seconds old when the page opens. The check at 10:35:55 still
    // counts five whole minutes and asks; the one at 10:36:00 counts six and stops.
    setNow(QDateTime(QDate(2026, 12, 31), QTime(10, 35, 50)));
    serveOrders(QJsonArray{orderAt(3000, QDateTime(QDate(2026, 12, 31), QTime(10, 30, 0)))});
    answerWith(postmanPath, 200, replyOf(QJsonValue::Null));
    openOrders();
    UserRequestLinkItem* shown = card(3000);
    ASSERT_TRUE(waitFor([&] { return shown->recheckPending(); }));
    jump(5000);
    ASSERT_TRUE(waitFor([&] { return postmanRequests() == 2; })) << "at 10:35:55 it is 5 minutes old";
    ASSERT_TRUE(waitFor([&] { return shown->recheckPending(); }));
    jump(5000);
    settle(4);
    EXPECT_FALSE(shown->recheckPending()) << "at 10:36 it is 6";
    EXPECT_EQ(postmanRequests(), 2);
}

TEST_F(UserRequestTest, ALostPostmanRequestGoesAgainAfterTwentySeconds)
{
    serveOrders(QJsonArray{orderAt(3000, now().addSecs(-60))});
    answerWith(postmanPath, 502, "", 1);
    openOrders();
    UserRequestLinkItem* shown = card(3000);
    // Waiting for the loader to stop makes sure the failure has been handled, so that the 20 s are
    // measured from there.
    ASSERT_TRUE(waitFor([&] { return postmanRequests() == 1 && !shown->postmanCaller()->isLoading(); }));
    // A lost request waits 20 s, unlike the 5 s after a reply that names no postman. The two jumps
    // stop just short of that time and then reach it.
    jump(19800);
    EXPECT_EQ(postmanRequests(), 1);
    jump(200);
    ASSERT_TRUE(waitFor([&] { return postmanRequests() == 2; }));
    EXPECT_EQ(requestsTo(postmanPath.toLatin1()).last().queryValue("requestId"), "3000");
}

TEST_F(UserRequestTest, OnlyALightOrderWithoutAPostmanAsks)
{
    const QDateTime placed = now().addSecs(-3 * 60);
    struct Case {
        double id;
        QString weight;
        int status;
        bool hasPostman;
        bool asks;
    };
    // An empty weight counts as light, 19999 is still light and 20000 is not, and a weight in
    // words does not ask. A status of 7 or an assigned postman also stops it, while status 3 does
    // not.
    const Case cases[] = {{3100, "", 0, false, true},          {3101, "20000", 0, false, false},
                          {3102, "سه کیلو", 0, false, false}, {3103, "1200", 7, false, false},
                          {3104, "1200", 0, true, false},      {3105, "19999", 3, false, true}};
    QJsonArray orders;
    for (const Case& each : cases) {
        QJsonObject order = orderAt(each.id, placed, each.status);
        order["Weight"] = each.weight;
        order["HasPostman"] = each.hasPostman;
        orders.append(order);
    }
    serveOrders(orders);
    openOrders();
    scrollTo(3); // the sixth card is made, the first one still kept
    ASSERT_TRUE(waitFor([&] { return postmanRequests() == 2; }));
    // A card that does not ask has no caller at all, so a null pointer is the sign that no request
    // was prepared.
    for (const Case& each : cases)
        EXPECT_EQ(card(each.id)->postmanCaller() != nullptr, each.asks) << each.id;
    QStringList asked;
    for (const StandIn::Request& request : requestsTo(postmanPath.toLatin1()))
        asked << request.queryValue("requestId").value_or(QString());
    // The order in which the two requests arrive is not fixed, so the ids are sorted before they
    // are compared.
    asked.sort();
    EXPECT_EQ(asked, (QStringList{"3100", "3105"}));
}

TEST_F(UserRequestTest, LeavingThePageEndsTheRechecksAndTheResends)
{
    serveOrders(QJsonArray{orderAt(3000, now().addSecs(-60))});
    answerWith(postmanPath, 200, replyOf(QJsonValue::Null));
    openOrders();
    ASSERT_TRUE(waitFor([&] { return card(3000)->recheckPending(); }));
    open(QStringLiteral("serviceTable"));
    // Beyond the 5 s of a re-check, so a timer left behind by the closed page would have sent a
    // second request.
    jump(6000);
    settle(4);
    EXPECT_EQ(postmanRequests(), 1) << "no re-check";

    answerWith(postmanPath, 502, "");
    openOrders();
    // The count goes on from the first half: one earlier request plus the one that fails now. The
    // page is left after the failure is handled, when a resend would be due in 20 s.
    ASSERT_TRUE(waitFor([&] { return postmanRequests() == 2 && !card(3000)->postmanCaller()->isLoading(); }));
    open(QStringLiteral("serviceTable"));
    jump(21000);
    settle(4);
    EXPECT_EQ(postmanRequests(), 2) << "no resend";
}

TEST_F(UserRequestTest, TheWindowIsFiveWholeMinutesEitherWayOfTheOrder)
{
    const QDateTime placed(QDate(2026, 12, 31), QTime(10, 58, 0));
    // Both times are cut to whole minutes before they are compared. From 10:58, 11:03:59 counts as
    // 11:03 and is five away, while 10:52:59 counts as 10:52 and is six away, although just 5
    // minutes 1 second have passed.
    const struct {
        QDateTime now;
        bool asks;
    } cases[] = {
        {placed.addSecs(3 * 60), true},       // 11:01, another hour
        {placed.addSecs(5 * 60 + 59), true},  // 11:03:59, five whole minutes
        {placed.addSecs(6 * 60), false},      // 11:04
        {placed.addSecs(-5 * 60), true},      // a device clock behind the server
        {placed.addSecs(-6 * 60), false},
        {placed.addSecs(-5 * 60 - 1), false}, // 10:52:59 is minute 52
    };
    for (const auto& each : cases)
        EXPECT_EQ(UserRequestLinkItem::inPostmanWindow(placed, each.now), each.asks) << each.now.toString().toStdString();
    // The offset of 12600 s is three and a half hours. One time is given in that zone and the
    // other in UTC, one minute apart as instants, so a comparison of clock readings would fail.
    EXPECT_TRUE(UserRequestLinkItem::inPostmanWindow(placed.toTimeZone(QTimeZone(12600)),
                                                     placed.toUTC().addSecs(60)))
        << "instants, whatever the zones";
    // An order without a valid date is outside the window, so it never starts asking.
    EXPECT_FALSE(UserRequestLinkItem::inPostmanWindow(QDateTime(), placed));
}

TEST_F(SignedOutUserRequestTest, SignedOutACardAsksForNoPostman)
{
    // Builds a single card from the library without a page around it, so the check covers the
    // card's own rule for a missing session.
    auto made = platform::screens::Library::shared().create(QStringLiteral("UserRequestLinkItem"));
    auto* shown = qobject_cast<UserRequestLinkItem*>(made.get());
    ASSERT_NE(shown, nullptr);
    contents::LinkData link;
    link.dynamicData = QVariant::fromValue(UserRequestLinkItem::Order());
    auto order = link.dynamicData.value<UserRequestLinkItem::Order>();
    order.Id = 3000;
    order.Status = 0;
    order.Weight = "1200";
    // One minute old, status 0 and light, which are values that make a card ask when a user is
    // signed in.
    order.DateTime = now().addSecs(-60);
    link.dynamicData = QVariant::fromValue(order);
    shown->setUp(link);
    EXPECT_EQ(shown->postmanCaller(), nullptr);
}

} // namespace
