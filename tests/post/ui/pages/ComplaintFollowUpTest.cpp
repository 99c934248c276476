#include "post/ui/linkItem/QvrLinkitem.h"
#include "post/ui/linkItem/TrackingLinkItem.h"
#include "post/ui/pages/SaveNewQvrUi.h"
#include "post/ui/pages/Tracking.h"
#include "post/ui/pages/ListQvrUi.h"
#include "post/ui/pages/QueryQvrUi.h"
#include "post/ui/pages/ShowQVR.h"

#include "appManager/displayContentElemets/TextParag.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/History.h"
#include "contents/displayPages/DynamicLinks.h"
#include "post/ui/pages/ComplaintPagesTesting.h"
#include "post/webservice/type/ListQvrRespond.h"

namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;
using contents::displayPages::DynamicLinks;
using post::ui::linkItem::QvrLinkitem;
using post::webservice::type::ListQvrRespondResultModel;

namespace {

const QString listPath = QStringLiteral("/Api/MainApi/ListQvr");
const QString queryPath = QStringLiteral("/Api/MainApi/QueryQvr");

class ComplaintFollowUpTest : public ComplaintPagesTest
{
protected:
    // Hidden and detached rows are left out, so the result is what the user could see and may be
    // shorter than the list's data. The cast holds because the search asks for that very class.
    std::vector<QvrLinkitem*> rows(const ListQvrUi& page)
    {
        std::vector<QvrLinkitem*> found;
        for (auto* row : Obj::findAllClass(&QvrLinkitem::staticMetaObject, Obj::findThisClass<DynamicLinks>(&page, true)))
            if (row->stage() != nullptr && row->visible())
                found.push_back(static_cast<QvrLinkitem*>(row));
        return found;
    }
    // The element gives back shaped text, so Persian expectations have to go through shaped()
    // before they are compared.
    static QString titleOf(const platform::display::DisplayObject& row, const char* part)
    {
        return Obj::get<TitleText>(QString::fromUtf8(part), &row)->text();
    }
    // Builds the page anew on each call, so nothing from an earlier search is left on it. It does
    // not wait for an answer; a caller that expects one calls answered() next.
    ListQvrUi& search(const QString& phone)
    {
        ListQvrUi& page = open<ListQvrUi>("listQvr");
        field(page, "phone_mc").setText(phone);
        press(partOf(page, "sendRequest_mc"));
        return page;
    }
};

TEST_F(ComplaintFollowUpTest, TheComplaintsMenuLeadsToTheFormTheListAndTheQuery)
{
    start();
    const QStringList pages{"saveNewQvr", "listQvr", "queryQvr"};
    for (int row = 0; row < 3; ++row) {
        // The press below leaves the menu, so each turn opens it again and collects its rows
        // afresh.
        Tracking& menu = open<Tracking>("ComplaintsPage");
        std::vector<linkItem::TrackingLinkItem*> shown;
        for (auto* found : Obj::findAllClass(&linkItem::TrackingLinkItem::staticMetaObject, &menu))
            if (found->stage() != nullptr && found->visible())
                shown.push_back(static_cast<linkItem::TrackingLinkItem*>(found));
        // Ordered from top to bottom, because the index has to match the order of the page ids and
        // the search through the tree promises no such order.
        std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        ASSERT_EQ(shown.size(), 3u);
        press(shown[std::size_t(row)]);
        EXPECT_EQ(appManager::App::currentAppEvent->myID, pages[row]);
    }
    EXPECT_NE(Obj::findThisClass<QueryQvrUi>(root.get(), true), nullptr);
    // One entry from the start and two for each of the three turns, the menu and the page it leads
    // to: 1 + 3 * 2 = 7.
    EXPECT_EQ(contents::History::length(), 7) << "each a step of its own";
}

TEST_F(ComplaintFollowUpTest, AMobileNumberThatIsNoneIsRefusedAndNothingIsSent)
{
    // Stored before start(), since the phone box is expected to come up already filled with the
    // session's number.
    signIn(QStringLiteral("09121234567"));
    start();
    EXPECT_EQ(field(open<ListQvrUi>("listQvr"), "phone_mc").text(), "09121234567");
    // In turn: ten digits, twelve digits, eleven that begin with 08, the leading zero left off,
    // nothing at all, and eleven characters ending in a letter.
    for (const char* phone : {"0912123456", "091212345678", "08121234567", "9121234567", "", "0912123456a"}) {
        search(QString::fromUtf8(phone));
        EXPECT_EQ(message(), ListQvrUi::badNumber) << phone;
        // Closed each time, otherwise the next message() could read the dialog of the number
        // before.
        closeMessage();
    }
    // The condition is never true, so this pumps for the full 100 ms and gives a wrongly sent
    // request time to arrive before the count is read.
    pumpUntil([] { return false; }, 100);
    EXPECT_TRUE(sentTo(listPath).isEmpty());
}

TEST_F(ComplaintFollowUpTest, ASearchListsTheComplaintsAndARowOpensItsDetails)
{
    signIn(QStringLiteral("09121234567"));
    start();
    answerJson(listPath, elevenComplaints());
    // Another number than the session's, so the query check below proves that the typed one is
    // sent.
    ListQvrUi& page = search(QStringLiteral("09351112233"));
    ASSERT_TRUE(answered(listPath, 1));
    const StandIn::Request sent = sentTo(listPath).at(0);
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.queryValue("Phone"), "09351112233");
    EXPECT_EQ(sent.header("Token"), standInToken.toUtf8());
    EXPECT_FALSE(partOf(page, "loader_mc")->visible());
    EXPECT_EQ(message(), "");

    const auto shownRows = rows(page);
    // A lower bound, because rows() counts visible rows and not the eleven complaints; the checks
    // below need two.
    ASSERT_GE(shownRows.size(), 3u);
    EXPECT_EQ(titleOf(*shownRows[0], "code_mc"), shaped("1000"));
    EXPECT_EQ(titleOf(*shownRows[0], "date_mc"), "1405/09/01") << "the date as it came";
    // The answer's title has a line break between its two words, and the row shows a space in its
    // place.
    EXPECT_EQ(titleOf(*shownRows[1], "text_mc"), shaped("شکایت شماره 1")) << "one line";

    // The second row has status code 1. Odd codes carry kind 10 and service 54, which the details
    // must turn into names.
    press(shownRows[1]);
    EXPECT_EQ(appManager::App::currentAppEvent->myID, "showQVR");
    EXPECT_EQ(contents::History::length(), 3);
    auto* details = Obj::findThisClass<ShowQVR>(root.get(), true);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(field(*details, "code_mc").text(), "1001");
    EXPECT_EQ(field(*details, "kind_mc").text(), "شکایت از خدمات 10") << "a group's id finds the group";
    EXPECT_EQ(field(*details, "service_mc").text(), "سرویس داخلی 54");
}

TEST_F(ComplaintFollowUpTest, TheDetailsNameTheKindServiceAndStatusOfEveryCode)
{
    start();
    answerJson(listPath, elevenComplaints());
    search(QStringLiteral("09121234567"));
    ASSERT_TRUE(answered(listPath, 1));
    QStringList statuses;
    // Copied: the list goes with its page when the details open.
    const QList<contents::LinkData> links = Obj::findThisClass<DynamicLinks>(root.get(), true)->pageData()->links1;
    // Counts the list's data, not its visible rows, so all eleven status codes are covered.
    ASSERT_EQ(links.size(), 11);
    for (const contents::LinkData& link : links) {
        const auto complaint = link.dynamicData.value<ListQvrRespondResultModel>();
        ShowQVR& details = open<ShowQVR>("showQVR", link.dynamicData);
        // The prepared complaints alternate: an even code has kind 75 and service 0, which shows
        // as empty, and an odd one has kind 10 and service 54.
        const bool even = int(complaint.stat) % 2 == 0;
        EXPECT_EQ(field(details, "kind_mc").text(), even ? "مورد خدمات 75" : "شکایت از خدمات 10");
        EXPECT_EQ(field(details, "service_mc").text(), even ? "" : "سرویس داخلی 54");
        EXPECT_EQ(field(details, "serial_mc").text(), complaint.srial);
        EXPECT_EQ(field(details, "date_mc").text(), complaint.adate);
        EXPECT_FALSE(field(details, "status_mc").enabled());
        EXPECT_EQ(field(details, "status_mc").title(), "وضعیت شکایت:");
        statuses << field(details, "status_mc").text();
    }
    // The position is the status code, from 0 to 9, and code 10 has no text and shows empty. The
    // comparison is exact, so the double spaces inside some sentences count.
    EXPECT_EQ(statuses, (QStringList{
        "شکایت شما در سیستم ثبت شده و اقدامی روی آن انجام نشده است",
        "شکایت شما مورد بررسی قرار گرفته و به واحد مربوطه ارجاع شده است",
        "شکایت  شما مورد بررسی قرار گرفته  و پاسخ داده شده است",
        "در اطلاعات وارد شده شما استان مقصد توسط درخواست کننده اشتباه بوده و پرونده مختومه شده است",
        "مدارک یا اطلاعات اعلامی شده ناقص بوده و پرونده مختومه شده است",
        "موضوع مطرح شده شما با پست مرتبط نبوده  و پرونده مختومه شده است",
        "اطلاعات شما مورد بررسی قرار گرفته  و مشخص شده است که در سیستم پستی مشکل وجود داشته و اقدامات لازم صورت پذیرفته است",
        "اطلاعات شما مورد بررسی قرار گرفته  و مشخص شده است که در سیستم پستی مشکل وجود نداشته است",
        "اطلاعات شما مورد بررسی قرار گرفته  و مشخص شده است که مشکل به خاطر عوامل برون سازمانی بوده است",
        "اطلاعات شما به واحد مربوطه ارجاع شده است و در واحد مورد نظر در حال بررسی است",
        "",
    }));
}

TEST_F(ComplaintFollowUpTest, AnEmptyAnswerEmptiesTheListAndAFailureShowsTheServersWords)
{
    start();
    answerJson(listPath, elevenComplaints());
    ListQvrUi& page = search(QStringLiteral("09121234567"));
    ASSERT_TRUE(answered(listPath, 1));
    // Without rows here, the later check for an empty list would prove nothing.
    ASSERT_FALSE(rows(page).empty());

    answerJson(listPath, R"({"ErrorId":0,"ErrorTitle":"ok","Result":[]})");
    // Typed into the page already open; search() would build a new one, whose list starts without
    // these rows.
    field(page, "phone_mc").setText(QStringLiteral("09351112233"));
    press(partOf(page, "sendRequest_mc"));
    ASSERT_TRUE(answered(listPath, 2));
    EXPECT_EQ(message(), ListQvrUi::noComplaints);
    EXPECT_TRUE(rows(page).empty()) << "another number's complaints do not stay";
    closeMessage();

    answerJson(listPath, R"({"ErrorId":-3,"ErrorTitle":"سرویس در دسترس نیست","Result":null})");
    field(page, "phone_mc").setText(QStringLiteral("09121234568"));
    press(partOf(page, "sendRequest_mc"));
    ASSERT_TRUE(answered(listPath, 3));
    EXPECT_EQ(message(), "سرویس در دسترس نیست");
    EXPECT_FALSE(partOf(page, "loader_mc")->visible());
}

TEST_F(ComplaintFollowUpTest, TheQueryShowsEveryAnswerOnItsLineAndNeverInADialog)
{
    start();
    QueryQvrUi& page = open<QueryQvrUi>("queryQvr");
    const auto answer = [&] { return Obj::get<TitleText>(QStringLiteral("Description_mc"), &page)->text(); };
    press(partOf(page, "sendRequest_mc"));
    pumpUntil([] { return false; }, 100);
    EXPECT_TRUE(sentTo(queryPath).isEmpty()) << "an empty code sends nothing";
    EXPECT_EQ(answer(), "");

    struct Case {
        QByteArray body;
        QString shown;
    };
    // The not-found wording is matched with its capitals: "Data Not Found" becomes the page's own
    // text, while the lower-case form is shown as it came. The last body has no Result at all.
    const std::vector<Case> cases{
        {R"({"ErrorId":0,"ErrorTitle":"ok","Result":"در حال بررسی"})", "در حال بررسی"},
        {R"({"ErrorId":-1,"ErrorTitle":"Data Not Found","Result":null})", QueryQvrUi::notFound},
        {R"({"ErrorId":-1,"ErrorTitle":"data not found","Result":null})", "data not found"},
        {R"({"ErrorId":-2,"ErrorTitle":"خطای سرور"})", "خطای سرور"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        answerJson(queryPath, cases[i].body);
        // A new code for each case, 98000 to 98003, since a repeated code would first show its
        // stored answer.
        field(page, "barCode_mc").setText(QString::number(98000 + int(i)));
        press(partOf(page, "sendRequest_mc"));
        ASSERT_TRUE(answered(queryPath, qsizetype(i) + 1));
        EXPECT_EQ(answer(), shaped(cases[i].shown)) << i;
        EXPECT_EQ(message(), "") << i;
        EXPECT_FALSE(partOf(page, "loader_mc")->visible());
    }
    EXPECT_EQ(sentTo(queryPath).at(0).queryValue("PublicKey"), "98000");
}

TEST_F(ComplaintFollowUpTest, ARepeatedQueryShowsTheStoredAnswerThenTheServersNewOne)
{
    start();
    QueryQvrUi& page = open<QueryQvrUi>("queryQvr");
    const auto answer = [&] { return Obj::get<TitleText>(QStringLiteral("Description_mc"), &page)->text(); };
    field(page, "barCode_mc").setText(QStringLiteral("98123456"));
    answerJson(queryPath, R"({"ErrorId":0,"ErrorTitle":"ok","Result":"ثبت شده"})");
    press(partOf(page, "sendRequest_mc"));
    ASSERT_TRUE(answered(queryPath, 1));
    EXPECT_EQ(answer(), shaped("ثبت شده"));

    // Held back by 300 ms of real time, so that the stored answer can be seen before the new one
    // replaces it.
    answerLater(queryPath, R"({"ErrorId":0,"ErrorTitle":"ok","Result":"پاسخ داده شد"})");
    press(partOf(page, "sendRequest_mc"));
    settle(5);
    EXPECT_EQ(answer(), shaped("ثبت شده")) << "the stored answer at once";
    ASSERT_TRUE(answered(queryPath, 2));
    // answered() pumps 200 ms after the count is reached, less than the delay, so the new answer
    // may still be on its way. If this wait runs out, the last check fails.
    pumpUntil([&] { return answer() != shaped("ثبت شده"); }, 3000);
    settle(5);
    EXPECT_EQ(answer(), shaped("پاسخ داده شد"));
}

} // namespace

} // namespace post::ui::pages

namespace post::ui::pages {
namespace {

TEST_F(ComplaintFollowUpTest, AFailedCallIsSentAgainWhileThePageStaysAndNeverOnceItIsLeft)
{
    start();
    ListQvrUi& page = open<ListQvrUi>("listQvr");
    StandIn::Behaviour drop;
    drop.mode = "drop";
    server.setBehaviour(listPath, drop);
    field(page, "phone_mc").setText(QStringLiteral("09121234567"));
    press(partOf(page, "sendRequest_mc"));
    ASSERT_TRUE(answered(listPath, 1));
    // Read from the record rather than taken as 1, so the next wait is for one request more than
    // have already come.
    const qsizetype failed = sentTo(listPath).size();
    advance(20000);
    settle(5);
    ASSERT_TRUE(answered(listPath, failed + 1)) << "sent again after 20 s";
    EXPECT_TRUE(partOf(page, "loader_mc")->visible()) << "still waiting";

    appManager::App::changePage(QStringLiteral("queryQvr"), -1);
    settle();
    // Lets a request already under way arrive before the baseline is taken, or it would look like
    // one sent after leaving.
    pumpUntil([] { return false; }, 300);
    const qsizetype beforeLeaving = sentTo(listPath).size();
    // Three times the 20 s after which the open page sent its request again.
    advance(60000);
    settle(5);
    pumpUntil([] { return false; }, 300);
    EXPECT_EQ(sentTo(listPath).size(), beforeLeaving) << "a page that is gone asks nothing";
}

} // namespace
} // namespace post::ui::pages
