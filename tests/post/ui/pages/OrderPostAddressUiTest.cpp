/*
 * Runs the branch list page in the whole application and checks what it asks the server, what its
 * rows show and where a tap leads. A test sets the location answer first, then opens the page with
 * a prepared reply, because the page asks as soon as it opens. Requests are compared as whole
 * bodies with an expected query. Taps are judged by two records filled during the test: the page
 * changes the application announces and the addresses handed to the system. The last test needs no
 * application and checks the distance text directly.
 */
#include "post/ui/pages/OfficeListsTesting.h"

#include "appManager/AppEventContent.h"
#include "contents/Contents.h"
#include "map/CalculatDistance.h"
#include "popForm/PopField.h"
#include "post/ui/linkItem/OrderPostLocationLinkItem.h"
#include "post/ui/pages/OrderPostAddressUi.h"
#include "post/webservice/type/OrderPostAddressRespondResultModel.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

using com::velqorapp::gps::MyLocation;
using linkItem::OrderPostLocationLinkItem;
using webservice::type::OrderPostAddressRespondResultModel;

namespace {

// Builds the expected body with every field present, the unused ones empty, because the comparison
// is on the full text: a missing or an extra field fails it just as a wrong value does.
std::string query(int skip, int take, double lat, double lon, const QString& search = QString(""),
                  const QString& state = QString(""), const QString& city = QString(""))
{
    return OfficeListsTest::text(QJsonObject{{"City", city}, {"Lat", lat}, {"Lon", lon}, {"Skip", skip},
                                             {"Srch", search}, {"State", state}, {"Take", take}});
}

class OrderPostAddressUiTest : public OfficeListsTest {
protected:
    void SetUp() override
    {
        OfficeListsTest::SetUp();
        // Takes the place of the system's opener: the address is noted and reported as opened, and
        // no outside application starts.
        platform::system::UrlOpener::setHandler([this](const QUrl& url) {
            opened << url;
            return true;
        });
        appManager::App::ME->addEventListener(appManager::AppEvent::PAGE_CHANGES,
                                              platform::events::Callback([this](appManager::AppEvent* event) {
                                                  // A page change may be announced by an event without
                                                  // link data. The cast lets such events pass
                                                  // unrecorded.
                                                  if (auto* change = dynamic_cast<appManager::AppEventContent*>(event))
                                                      changes.push_back(change->linkData);
                                              }));
    }

    OrderPostAddressUi* shown() const { return page<OrderPostAddressUi>(); }
    std::vector<OrderPostLocationLinkItem*> rows() const { return rowsOf<OrderPostLocationLinkItem>(shown()); }
    std::vector<std::string> sent() { return bodiesTo(branchesWire); }
    // Waits for at least that many requests, counted from the start of the test and not from the
    // last call. That is why the third request is later read as sent()[2].
    bool sentCount(std::size_t count)
    {
        return waitFor([&] { return sent().size() >= count; });
    }
    // The reply is registered before the page opens, since the first request goes out on opening.
    // The wait for rows means that firstPage must hold at least one branch.
    void openBranches(const QByteArray& firstPage, const QString& pageId = QStringLiteral("signTurnPage"))
    {
        serve(branchesPath, firstPage);
        open(pageId, 1);
        ASSERT_TRUE(sentCount(1));
        ASSERT_TRUE(waitFor([&] { return !rows().empty(); }));
    }
    static qint64 branchId(const contents::LinkData& link)
    {
        return link.dynamicData.value<OrderPostAddressRespondResultModel>().Id;
    }

    QList<QUrl> opened;
    std::vector<contents::LinkData> changes;
};

TEST_F(OrderPostAddressUiTest, SignedOutTheSignInPageTakesItsPlaceAndNothingIsSent)
{
    post::core::Manager::userManager->logoff();
    allowLocation(true);
    open(QStringLiteral("signTurnPage"), 1);
    // The test expects that nothing is sent, and there is no event to wait for in that case. Sixty
    // frames give a wrong request time to show up.
    settle(60);
    EXPECT_EQ(currentId(), "login");
    // The page is also gone from the history, so going back from the sign-in does not lead to it.
    EXPECT_FALSE(historyIds().contains("signTurnPage"));
    EXPECT_TRUE(sent().empty());
}

TEST_F(OrderPostAddressUiTest, TheFirstRequestTakesThePositionAsItIsAndTheLaterOnesRounded)
{
    allowLocation(true);
    openBranches(branchesAnswer(20));
    // The first request carries all seven decimals. From the second on, the position has five:
    // 35.7137559 becomes 35.71376 and 51.4149215 becomes 51.41492.
    EXPECT_EQ(sent()[0], query(0, 20, 35.7137559, 51.4149215));
    EXPECT_EQ(requestsTo(branchesWire).front().header("Token"), standInToken.toUtf8());

    serve(branchesPath, branchesAnswer(3, 100));
    scrollToEnd(listOf<OrderPostAddressUi>());
    ASSERT_TRUE(sentCount(2));
    // Reaching the end asks from row 20 on with a Take of 40. The 3 rows that come back are
    // appended to the first 20, which makes the 23 awaited below.
    EXPECT_EQ(sent()[1], query(20, 40, 35.71376, 51.41492));
    ASSERT_TRUE(waitFor([&] { return listOf<OrderPostAddressUi>().length() == 23; }));

    serve(branchesPath, branchesAnswer(3, 200));
    partOfClass<popForm::PopField>(*shown()).setText(QStringLiteral("کریم"));
    tapOn(*shown()->getChildByName("searchBtn_mc"));
    ASSERT_TRUE(sentCount(3));
    // A search starts over at row 0 with a Take of 20. The word was typed with the Persian kaf and
    // yeh and goes out with the Arabic ones, so the two spellings in this test differ on purpose.
    EXPECT_EQ(sent()[2], query(0, 20, 35.71376, 51.41492, QStringLiteral("كريم")));

    // The filter goes under the capitalised names.
    serve(branchesPath, branchesAnswer(3, 300), 2);
    // Picking an entry sends a request at once, without the search button. The search word stays
    // in force, and the city chosen next is added to the state.
    choose(*shown(), "stateName_mc", "تهران");
    ASSERT_TRUE(sentCount(4));
    EXPECT_EQ(sent()[3], query(0, 20, 35.71376, 51.41492, QStringLiteral("كريم"), "تهران"));
    choose(*shown(), "cityName_mc", "ری");
    ASSERT_TRUE(sentCount(5));
    EXPECT_EQ(sent()[4], query(0, 20, 35.71376, 51.41492, QStringLiteral("كريم"), "تهران", "ری"));
}

TEST_F(OrderPostAddressUiTest, WithoutAFixItSaysSoInItsOwnSpellingAndAsksWithoutAPosition)
{
    // A device that has no position yet.
    MyLocation::forgetRun();
    // On the desktop a fixed point would stand in for the position, so the test poses as Android,
    // where there is none after the reset.
    DevicePrefrence::assumePlatform(platform::system::BuildKind::Android, "Linux 4.19 android");
    // Permission is granted, so the message checked below comes from the missing position and not
    // from a refusal.
    allowLocation(true);
    openBranches(branchesAnswer(2));
    EXPECT_EQ(sent()[0], query(0, 20, 0, 0));
    EXPECT_EQ(dialogText(), "موقعیت یاب دستگاه فعال نمی با شد");
    // No position: no distance.
    EXPECT_EQ(textOf(rows().front(), "distance_mc").toStdString(), "");
}

TEST_F(OrderPostAddressUiTest, ARowShowsThePhoneTodaysClosingHourAndTheDistance)
{
    allowLocation(false);
    // The second branch gets this single day together with a latitude of 0, so one row covers both
    // an unknown closing hour and a missing distance.
    const QJsonArray fridayOnly{activity("Friday", "18:00:00")};
    // The list ends at the footer's top: the first two rows are the ones built.
    openBranches(answer({branch(1, 35.7, 51.4), branch(2, 0, 51.4, fridayOnly), branch(3, 35.7, 51.4)}));
    ASSERT_GE(rows().size(), 2u);
    OrderPostLocationLinkItem* first = rows()[0];
    EXPECT_EQ(textOf(first, "Name1_mc"), shownAs("OfficeRowName", "دفتر پستی 1"));
    EXPECT_EQ(textOf(first, "shahr_mc"), shownAs("OfficeRowPlace", "تهران"));
    EXPECT_EQ(textOf(first, "phone_mc"), "2166400001");
    const auto model = first->myLinkData->dynamicData.value<OrderPostAddressRespondResultModel>();
    // The closing hour depends on the day the test runs, so it is compared with the model's own
    // result instead of a fixed text.
    EXPECT_EQ(textOf(first, "time_mc"), model.Time());
    EXPECT_NE(model.Time(), "99") << "the answer's own Time is never shown";
    // Friday has no day name: a week with Friday alone never has today.
    EXPECT_EQ(textOf(rows()[1], "time_mc"), "00");

    // The device's position at start-up (the desktop's fixed point), unshaped.
    ASSERT_NE(MyLocation::GPSLatitude, 0);
    EXPECT_EQ(textOf(first, "distance_mc"),
              map::CalculatDistance::kilometres(map::CalculatDistance::between(
                  MyLocation::GPSLatitude, MyLocation::GPSLongitude, 35.7, 51.4)));
    EXPECT_EQ(textOf(rows()[1], "distance_mc"), "");
}

TEST_F(OrderPostAddressUiTest, ATappedBranchOpensTheDayPageWithTheBranch)
{
    allowLocation(false);
    // The first branch has no latitude and is the one tapped: with a link on the page, the way to
    // the day page does not depend on a position.
    openBranches(answer({branch(1, 0, 51.4), branch(2, 35.7, 51.4)}));
    // Opening the list was itself a page change. Clearing the record leaves just what the tap
    // causes.
    changes.clear();
    tapOn(*rows().front());
    ASSERT_EQ(changes.size(), 1u) << "the row's own page change goes no further";
    EXPECT_EQ(changes.front().id, "registerTurnPage");
    EXPECT_EQ(changes.front().level, -1);
    EXPECT_EQ(branchId(changes.front()), branchId(*rows().front()->myLinkData));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(OrderPostAddressUiTest, WithoutALinkABranchWithALatitudeGoesToTheMapApplication)
{
    contents::PageData withoutLinks = contents::Contents::getPage(QStringLiteral("signTurnPage"));
    // The record is a copy with a new id, so the regular page keeps its links and both stay
    // registered.
    withoutLinks.id = QStringLiteral("branchesWithoutLinks");
    withoutLinks.links1.clear();
    contents::Contents::addSinglePageData(withoutLinks);
    allowLocation(false);
    openBranches(answer({branch(1, 35.7, 51.4), branch(2, 0, 51.4)}), withoutLinks.id);

    changes.clear();
    tapOn(*rows()[0]);
    ASSERT_EQ(opened.size(), 1);
    const QString name = QStringLiteral("دفتر پستی 1");
    // The address is compared in its encoded form, because the branch's Persian name travels in it
    // percent-encoded.
    EXPECT_TRUE(opened.front().toString(QUrl::FullyEncoded).startsWith("geo:35.7,51.4?z=1&q=35.7,51.4"));
    EXPECT_TRUE(opened.front().toString(QUrl::FullyEncoded).contains(QString::fromLatin1(QUrl::toPercentEncoding(name))));
    tapOn(*rows()[1]);
    EXPECT_EQ(opened.size(), 1) << "a branch without a latitude opens nothing";
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(currentId(), withoutLinks.id);
}

TEST(BranchDistanceTest, NoneWithoutAPositionOrALatitude)
{
    // There is no fixture here to reset the static position, so it is saved and put back by hand.
    // The checks are EXPECTs, which let the test run on to the lines that restore it.
    const double lat = MyLocation::GPSLatitude;
    const double lon = MyLocation::GPSLongitude;
    MyLocation::GPSLatitude = 35.7;
    MyLocation::GPSLongitude = 51.5;
    // The points differ by 0.1 degrees of longitude. A degree is about 111.2 km at the equator and
    // shrinks by the cosine of 35.7 degrees, 0.812, which gives 11.12 * 0.812 = 9.03.
    EXPECT_EQ(OrderPostLocationLinkItem::distanceText(35.7, 51.4), "9.03 km");
    EXPECT_EQ(OrderPostLocationLinkItem::distanceText(0, 51.4), "");
    // A longitude of 0 still measures, as the branch list always has.
    EXPECT_NE(OrderPostLocationLinkItem::distanceText(35.7, 0), "");
    MyLocation::GPSLatitude = 0.000001; // rounds to 0
    EXPECT_EQ(OrderPostLocationLinkItem::distanceText(35.7, 51.4), "");
    MyLocation::GPSLatitude = lat;
    MyLocation::GPSLongitude = lon;
}

} // namespace
} // namespace post::ui::pages
