#include "OrderFollowUpsTesting.h"

#include "appManager/displayContentElemets/LightImage.h"
#include "post/ui/pages/RequstPostmanUi.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

const QByteArray postmanPath = "/api/mainapi/RequstPostman";
const QString pageId = QStringLiteral("requstpostmanUi");

QJsonObject aPostman(const QString& name, const QString& imageName = QStringLiteral("ali.jpg"))
{
    // The Id is larger than a 32-bit integer holds, so a page that narrowed it would not show
    // 12345678902 digit for digit.
    return {{"Id", 12345678902.0},     {"MobileNumber", "09351112233"}, {"Name", name},
            {"PostmanType", "موتوری"}, {"ImageName", imageName},        {"PostManDate", "2023-05-01T11:00:00+03:30"}};
}

class RequstPostmanUiTest : public OrderFollowUpsTest {
protected:
    RequstPostmanUi* postmanPage() const { return page<RequstPostmanUi>(); }
    void openFor(double orderId)
    {
        openPage(pageId, [orderId](contents::PageData& record) {
            RequstPostmanUi::Order order;
            order.Id = orderId;
            record.dynamicData = QVariant::fromValue(order);
        });
    }
    // The page pointer is null until the page has been created, so it is tested before the
    // preloader inside it is looked up.
    bool shown() { return waitFor([&] { return postmanPage() && !partOfClass<PreLoader>(*postmanPage()).visible(); }); }
    QString line(const char* name) const { return textOf(postmanPage(), name); }
};

TEST_F(RequstPostmanUiTest, TheOrdersPostmanFillsThePageAndATapOnTheNumberCallsIt)
{
    openFor(77);
    ASSERT_TRUE(shown());
    const StandIn::Request asked = requestsTo(postmanPath).last();
    EXPECT_EQ(asked.method, "GET");
    EXPECT_EQ(asked.queryValue("requestId"), QStringLiteral("77"));
    EXPECT_TRUE(asked.header("Token").has_value());

    EXPECT_EQ(line("Id_mc"), shownAs("PostmanLine", "12345678902"));
    EXPECT_EQ(line("MobileNumber_mc"), shownAs("PostmanLine", "09351112233"));
    EXPECT_EQ(line("Name_mc"), shownAs("PostmanLine", "علی محمدی"));
    EXPECT_EQ(line("PostmanType_mc"), shownAs("PostmanLine", "موتوری"));
    // 1 May 2023 is 11 Ordibehesht 1402 in the Persian calendar. Only the date and the gap after
    // it are compared; what follows on the line is left open.
    EXPECT_TRUE(line("Date_mc").startsWith("1402/02/11    ")) << line("Date_mc").toStdString();
    EXPECT_TRUE(waitFor([&] { return !requestsTo("/Images/Users/ali.jpg").isEmpty(); })) << "the photo is asked for";

    press("MobileNumber_mc");
    press("MobileNumber_mc");
    EXPECT_EQ(opened, QStringList({"tel:09351112233", "tel:09351112233"}));
}

TEST_F(RequstPostmanUiTest, WithoutAnImageNameNoPhotoIsAskedFor)
{
    serve(QString::fromLatin1(postmanPath), envelope(aPostman("رضا کریمی", "")));
    openFor(78);
    ASSERT_TRUE(shown());
    EXPECT_EQ(line("Name_mc"), shownAs("PostmanLine", "رضا کریمی"));
    // A request that must not come cannot be waited for, so the page gets time to make one before
    // the list is searched.
    settle(20);
    for (const StandIn::Request& each : server.requests())
        EXPECT_FALSE(each.path.contains("/Users/")) << each.path.toStdString();
}

TEST_F(RequstPostmanUiTest, AStoredAnswerShowsFirstAndOnlyADifferentFreshOneShowsAgain)
{
    const QString stored = shownAs("PostmanLine", "علی محمدی");
    // This first visit leaves the stored answer. The later visits use 79 again because the request
    // carries the order's id.
    openFor(79);
    ASSERT_TRUE(shown());
    open(GetCalcPriceUi::pageId);

    // The same answer again, a little late: the stored one fills the page,
    // the fresh one not, so a line changed in between stays as it is.
    StandIn::Behaviour late;
    late.delayMs = 300;
    late.times = 1;
    server.setBehaviour(QString::fromLatin1(postmanPath), late);
    openFor(79);
    ASSERT_TRUE(waitFor([&] { return postmanPage() && line("Name_mc") == stored; }));
    // The dash marks the line by hand: any second fill would overwrite it with the name.
    get<appManager::displayContentElemets::TitleText>("Name_mc").setUp("-", false);
    QElapsedTimer waited;
    waited.start();
    // The wait's result is not needed; it keeps events running for 900 ms, well past the 300 ms by
    // which the answer is late.
    waitFor([&] { return waited.elapsed() > 900; });
    settle(10);
    EXPECT_EQ(line("Name_mc"), "-") << "an equal fresh answer fills nothing";
    open(GetCalcPriceUi::pageId);

    serve(QString::fromLatin1(postmanPath), envelope(aPostman("رضا کریمی")));
    openFor(79);
    ASSERT_TRUE(waitFor([&] { return line("Name_mc") == stored; })) << "the stored answer first";
    ASSERT_TRUE(waitFor([&] { return line("Name_mc") == shownAs("PostmanLine", "رضا کریمی"); }))
        << "the fresh answer last";
    press("MobileNumber_mc");
    // This page was filled twice, from the stored and from the fresh answer, yet a tap must open
    // the address once.
    EXPECT_EQ(opened.size(), 1) << "one call a tap";
}

TEST_F(RequstPostmanUiTest, AnErrorOrNoPostmanShowsTheServersTextAndGoesBack)
{
    // An error number with a text and a zero with a text both end the visit, as neither brings a
    // postman.
    const std::pair<QByteArray, QString> cases[] = {
        {envelope(QJsonValue::Null, -2, "نامه رسانی یافت نشد"), "نامه رسانی یافت نشد"},
        {envelope(QJsonValue::Null, 0, "هنوز تخصیص نیافته"), "هنوز تخصیص نیافته"},
    };
    double orderId = 80;
    for (const auto& [reply, message] : cases) {
        Hints::hide();
        // The visit starts from a known page, so that going back has a target to compare with.
        open(GetCalcPriceUi::pageId);
        serve(QString::fromLatin1(postmanPath), reply);
        openFor(orderId++);
        EXPECT_TRUE(waitFor([] { return currentId() == GetCalcPriceUi::pageId; })) << message.toStdString();
        EXPECT_EQ(dialogText(), message);
    }
}

TEST(RequstPostmanNumber, TheDiallerGetsThePlusAndTheDigitsOnly)
{
    // Persian digits become ASCII ones and everything but digits and the plus is dropped:
    // "0935;ext=1?x#y" keeps 0935 and the 1, giving tel:09351. Without a digit the result is
    // empty, not a bare "tel:".
    const std::pair<QString, QString> cases[] = {{"09351112233", "tel:09351112233"},
                                                 {"+98 935-111 2233", "tel:+989351112233"},
                                                 {"۰۹۳۵۱۱۱۲۲۳۳", "tel:09351112233"},
                                                 {"0935;ext=1?x#y", "tel:09351"},
                                                 {"ندارد", ""},
                                                 {"", ""}};
    for (const auto& [number, address] : cases)
        EXPECT_EQ(RequstPostmanUi::telephoneOf(number), address) << number.toStdString();
}

} // namespace
} // namespace post::ui::pages
