#include "OrderFollowUpsTesting.h"

#include "post/ui/pages/PorterageRateUI.h"
#include "post/ui/pages/Rate.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

const QByteArray ratePath = "/api/mainapi/PorterageRate";

class PorterageRateUITest : public OrderFollowUpsTest {
protected:
    void SetUp() override
    {
        OrderFollowUpsTest::SetUp();
        open(GetCalcPriceUi::pageId);
        // The id is larger than 32 bits can hold; the request must carry it unchanged.
        openPage(PorterageRateUI::pageId, [](contents::PageData& record) { record.content = "12345678904"; });
        ASSERT_NE(ratingPage(), nullptr);
    }
    PorterageRateUI* ratingPage() const { return page<PorterageRateUI>(); }
    void tapStar(int n) { press(QStringLiteral("s_%1").arg(n)); }
    // Sends and waits for the request; its query's rating.
    std::optional<QString> sentRating()
    {
        // Counted before the press, so that an earlier request in the same test is not taken for
        // this one.
        const qsizetype before = requestsTo(ratePath).size();
        press("submitRateBtn_mc");
        if (!sentTo(ratePath, before))
            return std::nullopt;
        return requestsTo(ratePath).last().queryValue("rate");
    }
    std::string stars() const
    {
        std::string frames;
        // One digit for each star, its current frame: a rating of 2 reads 22111, with lit stars on
        // frame 2 and the others on frame 1.
        for (int n = 1; n <= Rate::starCount; ++n)
            frames += char('0' + get<platform::display::Clip>(QStringLiteral("s_%1").arg(n)).currentFrame());
        return frames;
    }
    bool backOnTheForm() { return waitFor([] { return currentId() == GetCalcPriceUi::pageId; }); }
};

TEST_F(PorterageRateUITest, WithoutAStarTheRatingZeroIsSentAndTheAnswerShownOnTheWayBack)
{
    EXPECT_FALSE(partOfClass<PreLoader>(*ratingPage()).visible());
    EXPECT_EQ(sentRating(), QStringLiteral("0"));
    const StandIn::Request asked = requestsTo(ratePath).last();
    EXPECT_EQ(asked.method, "GET");
    EXPECT_EQ(asked.queryValue("porterageOrderId"), QStringLiteral("12345678904"));
    EXPECT_TRUE(asked.header("Token").has_value());
    ASSERT_TRUE(backOnTheForm());
    EXPECT_EQ(dialogText(), "امتیاز شما ثبت شد");
}

TEST_F(PorterageRateUITest, TheLastStarTappedIsSentAndARefusalKeepsThePageAndItsStars)
{
    serve(QString::fromLatin1(ratePath), envelope("", -1, "امتیاز قبلا ثبت شده است"));
    tapStar(4);
    // A lower star tapped later takes back the higher ones.
    tapStar(2);
    EXPECT_EQ(stars(), "22111");
    EXPECT_EQ(sentRating(), QStringLiteral("2"));
    ASSERT_TRUE(waitFor([] { return !dialogText().isEmpty(); }));
    EXPECT_EQ(dialogText(), "امتیاز قبلا ثبت شده است");
    // Leaves time for a wrong move back to happen before the page is checked.
    settle(10);
    EXPECT_EQ(currentId(), PorterageRateUI::pageId);
    EXPECT_EQ(stars(), "22111");
    EXPECT_FALSE(partOfClass<PreLoader>(*ratingPage()).visible());

    tapStar(5);
    EXPECT_EQ(sentRating(), QStringLiteral("5")) << "the button stays armed";
    EXPECT_TRUE(backOnTheForm());
}

TEST_F(PorterageRateUITest, TwoQuickSendsAreAnsweredOnceAndGoBackOnce)
{
    StandIn::Behaviour late;
    // Holds back both answers, so the second press comes while the first is still awaited.
    late.delayMs = 300;
    late.times = 2;
    server.setBehaviour(QString::fromLatin1(ratePath), late);
    tapStar(3);
    press("submitRateBtn_mc");
    EXPECT_EQ(sentRating(), QStringLiteral("3"));
    EXPECT_TRUE(partOfClass<PreLoader>(*ratingPage()).visible());
    ASSERT_TRUE(backOnTheForm());
    QElapsedTimer waited;
    waited.start();
    // Runs the event loop for 700 ms, longer than the 300 ms delay, so that the second answer has
    // arrived and could have gone back once more.
    waitFor([&] { return waited.elapsed() > 700; });
    settle(10);
    EXPECT_EQ(currentId(), GetCalcPriceUi::pageId) << "went back once";
    EXPECT_EQ(requestsTo(ratePath).size(), 2);
}

} // namespace
} // namespace post::ui::pages
