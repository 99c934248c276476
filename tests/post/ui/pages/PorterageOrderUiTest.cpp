/*
 * Tests the page that lists the transport offers for an order, from the list itself to accepting
 * an offer or opening its rating. The set-up opens the price form first, so that going back from
 * the offers has a page to return to. openOffers then serves five offers and opens the page, with
 * the order's id in the record's content and an optional single offer in its imageTarget. rows()
 * waits for loading to end and hands out the row objects of the page now open, which the tests
 * read or press.
 */
#include "OrderFollowUpsTesting.h"

#include "contents/displayPages/DynamicLinks.h"
#include "post/ui/linkItem/PorterageOrderLinkItem.h"
#include "post/ui/pages/PorterageOrderUi.h"
#include "post/ui/pages/PorterageRateUI.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using Row = linkItem::PorterageOrderLinkItem;

const QByteArray offersPath = "/api/mainapi/PorterageOrder";
const QByteArray acceptPath = "/api/mainapi/SubmitPorterageOrder";
const QString yes = QStringLiteral("بله");
const QString no = QStringLiteral("خیر");

// Five offers: statuses -1, 0, 1, 4, 4, ratings 0, 1, 2, 3 and 5.
QByteArray fiveOffers()
{
    // The two arrays pair up by index, and offer i has the id 501 + i: row 3 is offer 504 with
    // status 4 and rating 3. Only the first offer has a fractional price, for the check of its
    // formatting.
    const int statuses[] = {-1, 0, 1, 4, 4};
    const int rates[] = {0, 1, 2, 3, 5};
    QJsonArray offers;
    for (int i = 0; i < 5; ++i)
        offers.append(QJsonObject{{"DateTime", "2023-05-02T09:00:00+03:30"}, {"Description", "حمل با وانت"},
                                  {"FixPrice", i == 0 ? 1234567.5 : 1500000}, {"Id", 501 + i},
                                  {"OrderPrice", 1400000}, {"Porterage", "باربری آریا"}, {"PorterageId", 55 + i},
                                  {"Rate", rates[i]}, {"Status", statuses[i]}});
    return QJsonDocument(QJsonObject{{"ErrorId", 0}, {"ErrorTitle", ""}, {"Result", offers}})
        .toJson(QJsonDocument::Compact);
}

class PorterageOrderUiTest : public OrderFollowUpsTest {
protected:
    void SetUp() override
    {
        OrderFollowUpsTest::SetUp();
        open(GetCalcPriceUi::pageId);
    }
    void openOffers(const QString& imageTarget, const QString& orderId = QStringLiteral("9001"))
    {
        // Served before the page opens, as opening it is what sends the request.
        serve(QString::fromLatin1(offersPath), fiveOffers());
        openPage(PorterageOrderUi::pageId, [&](contents::PageData& record) {
            record.content = orderId;
            record.imageTarget = imageTarget;
        });
    }
    std::vector<Row*> rows()
    {
        // The outcome of the wait is not returned; a page that never finishes loading shows up as
        // a wrong row count in the test.
        waitFor([&] { return page<PorterageOrderUi>() && !partOfClass<PreLoader>(*page<PorterageOrderUi>()).visible(); });
        // A list as tall as five rows builds them all.
        partOfClass<contents::displayPages::DynamicLinks>(*page<PorterageOrderUi>()).setHeight(2000);
        settle(10);
        return rowsOf<Row>(page<PorterageOrderUi>());
    }
    static platform::display::Clip& partOf(Row* row, const char* name)
    {
        return *Obj::get<platform::display::Clip>(QString::fromLatin1(name), row);
    }
    // The answer to the acceptance question of the row.
    void accept(Row* row, const QString& answer)
    {
        // The press raises the question, so the answer button can be pressed only after it.
        press(partOf(row, "clickItem_mc"));
        ASSERT_EQ(dialogText(), Row::askAccept);
        ASSERT_TRUE(pressOn(*PopMenu2::instance, answer));
    }
    bool backOnTheForm() { return waitFor([] { return currentId() == GetCalcPriceUi::pageId; }); }
};

TEST_F(PorterageOrderUiTest, EveryOfferIsListedWithItsDatePriceAndRatingUnlessOneIsChosen)
{
    // A target of zero or one that is no number chooses no offer, so all five are listed.
    for (const QString& target : {QString("0"), QString(""), QString("abc")}) {
        openOffers(target);
        const std::vector<Row*> shown = rows();
        ASSERT_EQ(shown.size(), 5u) << target.toStdString();
        std::vector<int> frames, rateFrames;
        std::vector<bool> rateButtons;
        for (Row* row : shown) {
            frames.push_back(row->currentFrame());
            rateFrames.push_back(partOf(row, "Rate_mc").currentFrame());
            rateButtons.push_back(partOf(row, "userRate_mc").visible());
        }
        // Statuses -1, 0 and 1 show frame 2, the done status 4 shows frame 1. The rating's frame
        // is the rating plus 1, so rating 5 stands on frame 6. The button for rating shows only
        // with status 4.
        EXPECT_EQ(frames, (std::vector<int>{2, 2, 2, 1, 1}));
        EXPECT_EQ(rateFrames, (std::vector<int>{1, 2, 3, 4, 6}));
        EXPECT_EQ(rateButtons, (std::vector<bool>{false, false, false, true, true}));
        EXPECT_EQ(textOf(shown[0], "FixPrice_mc"), "1,234,567.5");
        // The served day, 2 May 2023, in the Solar Hijri calendar.
        EXPECT_EQ(textOf(shown[0], "DateTime_mc"), "1402/02/12");
    }
    const StandIn::Request asked = requestsTo(offersPath).last();
    EXPECT_EQ(asked.method, "GET");
    EXPECT_EQ(asked.queryValue("userRequestId"), QStringLiteral("9001"));
    EXPECT_TRUE(asked.header("Token").has_value());

    // The fraction is dropped: 503.7 chooses offer 503, the third one, whose status 1 gives frame
    // 2.
    openOffers("503.7");
    std::vector<Row*> one = rows();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->currentFrame(), 2);
    EXPECT_EQ(textOf(one[0], "Id_mc"), "503");

    // Matches none of the ids 501 to 505.
    openOffers("999");
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(get("no_link_mc").stage() != nullptr) << "the empty-list part shows";
}

TEST_F(PorterageOrderUiTest, TheStoredListShowsFirstAndADifferentFreshOneReplacesIt)
{
    // The first visit: its five offers are what the second visit shows until its own answer
    // arrives.
    openOffers("0", "9002");
    ASSERT_EQ(rows().size(), 5u);
    open(GetCalcPriceUi::pageId);

    QJsonObject oneOffer = QJsonDocument::fromJson(fiveOffers()).object();
    // Keeps only the offer at index 2, which has the id 503, so the fresh list differs from the
    // stored one.
    oneOffer["Result"] = QJsonArray{oneOffer["Result"].toArray().at(2)};
    StandIn::Behaviour late;
    // The delay leaves time to see the stored list before the fresh answer replaces it.
    late.delayMs = 300;
    late.body = QJsonDocument(oneOffer).toJson(QJsonDocument::Compact);
    late.contentType = "application/json";
    late.times = 1;
    server.setBehaviour(QString::fromLatin1(offersPath), late);
    // Opened directly, because openOffers would serve the five offers again in place of the late
    // answer.
    openPage(PorterageOrderUi::pageId, [](contents::PageData& record) { record.content = "9002"; });
    // At least three and not five: the list keeps its own height here, without the stretching in
    // rows(), and need not build every row.
    ASSERT_TRUE(waitFor([&] { return rowsOf<Row>(page<PorterageOrderUi>()).size() >= 3; })) << "the stored list";
    ASSERT_TRUE(waitFor([&] { return rowsOf<Row>(page<PorterageOrderUi>()).size() == 1; })) << "the fresh one";
    EXPECT_EQ(textOf(rowsOf<Row>(page<PorterageOrderUi>())[0], "Id_mc"), "503");
}

TEST_F(PorterageOrderUiTest, AnOpenOfferIsAcceptedAfterYesAndTheAnswerShownOnTheWayBack)
{
    openOffers("0");
    std::vector<Row*> shown = rows();
    ASSERT_EQ(shown.size(), 5u);

    press(partOf(shown[2], "clickItem_mc"));
    EXPECT_EQ(dialogText(), "") << "status 1 cannot be accepted";
    accept(shown[1], no);
    // Gives a request sent by mistake time to reach the server before the check.
    settle(10);
    EXPECT_TRUE(requestsTo(acceptPath).isEmpty()) << "no sends nothing";

    // Status -1 can be accepted just like status 0; this row is offer 501.
    accept(shown[0], yes);
    ASSERT_TRUE(backOnTheForm());
    const StandIn::Request asked = requestsTo(acceptPath).last();
    EXPECT_EQ(asked.queryValue("porterageOrderId"), QStringLiteral("501"));
    EXPECT_EQ(dialogText(), "پیشنهاد پذیرفته شد");

    // A refusal is shown and the page goes back all the same.
    Hints::hide();
    serve(QString::fromLatin1(acceptPath), envelope(QJsonValue::Null, -21, "این پیشنهاد دیگر معتبر نیست"));
    openOffers("0");
    // The rows are fetched again, since the earlier pointers belong to the page that was left.
    accept(rows()[1], yes);
    ASSERT_TRUE(backOnTheForm());
    EXPECT_EQ(dialogText(), "این پیشنهاد دیگر معتبر نیست");
    EXPECT_TRUE(post::core::UserManager::isActive()) << "the refusal does not sign the user out";
}

TEST_F(PorterageOrderUiTest, ADoneOffersButtonOpensItsRating)
{
    openOffers("0");
    std::vector<Row*> shown = rows();
    ASSERT_EQ(shown.size(), 5u);
    press(partOf(shown[3], "userRate_mc"));
    ASSERT_TRUE(waitFor([] { return currentId() == PorterageRateUI::pageId; }));
    // The rating page receives the offer's id, 501 + 3, as its content and sends it on as
    // porterageOrderId.
    EXPECT_EQ(contents::Contents::getPage(PorterageRateUI::pageId).content, "504");
    const QStringList ids = historyIds();
    ASSERT_GE(ids.size(), 2);
    // The last id is the page now shown, so the one before it is where back leads.
    EXPECT_EQ(ids[ids.size() - 2], PorterageOrderUi::pageId) << "back leads to the offers";
}

} // namespace
} // namespace post::ui::pages
