/*
 * Opens the page that lists provinces for one activity and checks that tapping a row asks the
 * server for a count and shows it in a dialog. The list comes from one path and the count from
 * another, to which the activity code and the province id are sent. The fixture opens the page the
 * way a row of the jobs bank does, and its waits follow both the server's request count and the
 * busy sign. The tests cover refusals, overlapping taps, a failing list and leaving the page.
 */
#include "post/ui/JobsBankFixture.h"

#include "contents/Contents.h"
#include "post/core/EventManager.h"
#include "post/core/Manager.h"
#include "post/ui/linkItem/ServiceStateLinkItem.h"
#include "post/ui/pages/GetIsicRecordUi.h"
#include "post/ui/pages/PreLoader.h"
#include "popForm/PopMenuEvent.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

using linkItem::ServiceStateLinkItem;

namespace {

const QString statesPath = QStringLiteral("/Api/MainApi/ServiceState");
const QString countPath = QStringLiteral("/Api/MainApi/GetIsicRecord");

class GetIsicRecordUiTest : public JobsBankTest {
protected:
    // Opens the units page of the activity as its row does.
    void openUnitsOf(const QString& isic)
    {
        open(QStringLiteral("workBankPage"), 1);
        // The general page data is given this activity's code as content and an id of its own,
        // such as "getIsicRecord_A0111". It must be added to the contents before open() can find
        // that id.
        contents::PageData units = contents::Contents::getPage(QStringLiteral("getIsicRecord"));
        units.content = isic;
        units.id = QStringLiteral("getIsicRecord_") + isic;
        contents::Contents::addSinglePageData(units);
        open(units.id);
    }
    GetIsicRecordUi* shown() const { return page<GetIsicRecordUi>(); }
    std::vector<ServiceStateLinkItem*> rows() const { return rowsOf<ServiceStateLinkItem>(shown()); }
    bool listed(qsizetype count)
    {
        // The page may not be there yet while it opens, so the null check comes before the rows
        // are read.
        return waitFor([&] { return shown() != nullptr && rows().size() == std::size_t(count); });
    }
    PreLoader& busy() { return partOfClass<PreLoader>(*shown()); }
    QList<StandIn::Request> counts() { return requestsTo(countPath.toLatin1()); }
    // Taps the row and waits until the page has its answer.
    void tapRow(std::size_t index)
    {
        // Counted before the tap: waiting for the busy sign alone could end at once, before the
        // request has gone out. First the request must arrive, then the sign must go.
        const qsizetype before = counts().size();
        tapOn(*rows()[index]);
        ASSERT_TRUE(waitFor([&] { return counts().size() > before; }));
        ASSERT_TRUE(waitFor([&] { return !busy().visible(); }));
        settle(2);
    }
};

// The second row has province id 4, and the answer 12 appears inside the dialog's sentence. Page
// id and history are compared with their values from before the tap, as the answer must not
// navigate.
TEST_F(GetIsicRecordUiTest, AProvinceTapShowsTheCountAndNeverChangesThePage)
{
    openUnitsOf(QStringLiteral("A0111"));
    ASSERT_TRUE(listed(3));
    EXPECT_FALSE(busy().visible());
    const QString titles[] = {"تهران", "اصفهان", "خراسان رضوی"};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(textOf(rows()[i], "Title_mc"), shownAs("ServiceStateLinkItemTitle", titles[i]));
    const QStringList history = historyIds();

    serve(countPath, R"({"ErrorId":0,"ErrorTitle":"","Result":12})");
    tapRow(1);
    const StandIn::Request asked = counts().last();
    EXPECT_EQ(asked.method, "GET");
    EXPECT_EQ(asked.queryValue("isic"), "A0111");
    EXPECT_EQ(asked.queryValue("stateId"), "4");
    EXPECT_EQ(dialogText(), QStringLiteral("آمار تعداد واحد های موجود 12 :"));
    EXPECT_EQ(currentId(), "getIsicRecord_A0111");
    EXPECT_EQ(historyIds(), history);
}

// Id -2 shows the server's title, while -5 and a null count show nothing. A count sent as the
// string "7" reads like a number.
TEST_F(GetIsicRecordUiTest, OnlyARefusalOfIdMinus2ShowsTheServersTitle)
{
    openUnitsOf(QStringLiteral("A0111"));
    ASSERT_TRUE(listed(3));
    int hubErrors = 0;
    core::Manager::eventDispacher->addEventListener(core::EventManager::ERROR, [&] { ++hubErrors; });
    // Each reply is paired with the dialog text it must lead to; an empty text means that no
    // message appears.
    const std::pair<QByteArray, QString> replies[] = {
        {R"({"ErrorId":-2,"ErrorTitle":"برای این استان آماری ثبت نشده است","Result":null})",
         "برای این استان آماری ثبت نشده است"},
        {R"({"ErrorId":-5,"ErrorTitle":"خطای داخلی","Result":null})", ""},
        {R"({"ErrorId":0,"ErrorTitle":"","Result":"7"})", "آمار تعداد واحد های موجود 7 :"},
        {R"({"ErrorId":0,"ErrorTitle":"","Result":null})", ""}};
    for (const auto& [reply, message] : replies) {
        // Closes the dialog of the previous reply, whose text would otherwise still be read for a
        // reply that shows none.
        Hints::hide();
        settle();
        serve(countPath, reply);
        tapRow(0);
        EXPECT_EQ(dialogText(), message) << reply.toStdString();
    }
    // The replies with -2, -5 and the null count make three; the one with "7" adds nothing.
    EXPECT_EQ(hubErrors, 3) << "the refusals and the missing count go to the hub";
}

// The answer to the first tap comes after the second tap, and must neither show nor replace the
// second province's count.
TEST_F(GetIsicRecordUiTest, TwoQuickTapsGiveOneMessageForTheSecondProvince)
{
    openUnitsOf(QStringLiteral("A0111"));
    ASSERT_TRUE(listed(3));
    int shows = 0;
    PopMenu2::instance->popDispatcher.addEventListener(popForm::PopMenuEvent::POP_SHOWS, [&] { ++shows; });
    StandIn::Behaviour slow;
    slow.body = R"({"ErrorId":0,"ErrorTitle":"","Result":5})";
    slow.contentType = "application/json";
    slow.delayMs = 400;
    slow.times = 1;
    server.setBehaviour(countPath, slow);
    tapOn(*rows()[0]);
    // The first request has to reach the server before the quick answer is set, or it would get 30
    // at once instead of the delayed 5.
    ASSERT_TRUE(waitFor([&] { return counts().size() == 1; }));
    serve(countPath, R"({"ErrorId":0,"ErrorTitle":"","Result":30})");
    tapRow(2);
    // The condition is never true, so this runs for the full 600, longer than the 400 delay: the
    // late answer 5 has come by the time the dialog and the number of shows are checked.
    pumpUntil([] { return false; }, 600);
    settle(10);
    EXPECT_EQ(counts().last().queryValue("stateId"), "11");
    EXPECT_EQ(dialogText(), QStringLiteral("آمار تعداد واحد های موجود 30 :"));
    EXPECT_EQ(shows, 1);
}

// A failed list keeps the busy sign on and is asked for again without a message; leaving the page
// ends that. An empty list is a proper answer: the sign goes and the dialog says there are no
// provinces.
TEST_F(GetIsicRecordUiTest, AFailedFetchIsAskedAgainUntilThePageGoesAndNoProvincesSaySo)
{
    serveMode(statesPath, "drop", -1);
    openUnitsOf(QStringLiteral("A0111"));
    ASSERT_TRUE(waitFor([&] { return !requestsTo(statesPath.toLatin1()).isEmpty(); }));
    pumpUntil([] { return false; }, 300);
    const qsizetype failed = requestsTo(statesPath.toLatin1()).size();
    EXPECT_TRUE(busy().visible());
    EXPECT_TRUE(dialogText().isEmpty());
    advance(20000);
    ASSERT_TRUE(waitFor([&] { return requestsTo(statesPath.toLatin1()).size() > failed; }));

    // Gives the repeated request time to fail too, so that the page is left in the middle of its
    // retries.
    pumpUntil([] { return false; }, 300);
    const qsizetype beforeLeaving = requestsTo(statesPath.toLatin1()).size();
    open(QStringLiteral("home"), 0);
    advance(60000);
    settle(2);
    pumpUntil([] { return false; }, 300);
    EXPECT_EQ(requestsTo(statesPath.toLatin1()).size(), beforeLeaving);

    serve(statesPath, R"({"ErrorId":0,"ErrorTitle":"","Result":[]})");
    // The page data added by openUnitsOf() is still registered, so the id alone opens the page
    // again.
    open(QStringLiteral("getIsicRecord_A0111"), 1);
    ASSERT_TRUE(waitFor([] { return dialogText() == GetIsicRecordUi::noStates; }));
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(busy().visible());
}

} // namespace
} // namespace post::ui::pages
