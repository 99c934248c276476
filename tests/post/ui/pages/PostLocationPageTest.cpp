#include "post/ui/pages/OfficeListsTesting.h"

#include "map/Map.h"
#include "map/Marker.h"
#include "popForm/PopField.h"
#include "post/core/EventManager.h"
#include "post/ui/linkItem/PostLocationLinkItem.h"
#include "post/ui/pages/OrderPostAddressUi.h"
#include "post/ui/pages/PostLocationPage.h"
#include "post/webservice/type/PostAddressRespond.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace post::ui::pages {

using com::velqorapp::gps::MyLocation;
using linkItem::PostLocationLinkItem;

namespace {

std::string query(int skip, int take, double lat, double lon, const QString& search = QString(""),
              const QString& state = QString(""), const QString& city = QString(""))
{
    return OfficeListsTest::text(QJsonObject{{"Skip", skip}, {"Take", take}, {"Lat", lat}, {"Lon", lon},
                       {"Srch", search}, {"state", state}, {"city", city}});
}

// A request after the first: with the position the device holds by then.
std::string later(int skip, int take, const QString& search = QString(""), const QString& state = QString(""),
                  const QString& city = QString(""))
{
    return query(skip, take, MyLocation::GPSLatitude, MyLocation::GPSLongitude, search, state, city);
}

class PostLocationPageTest : public OfficeListsTest {
protected:
    PostLocationPage* shown() const { return page<PostLocationPage>(); }
    std::vector<PostLocationLinkItem*> rows() const { return rowsOf<PostLocationLinkItem>(shown()); }
    std::vector<std::string> sent() { return bodiesTo(officesPath.toLatin1()); }
    // Opens the locator as the service desk does and waits for its first page.
    void openLocator(const QByteArray& firstPage)
    {
        serve(officesPath, firstPage);
        allowLocation(false);
        open(QStringLiteral("postLocations"));
        ASSERT_TRUE(requestsReached(1));
        ASSERT_TRUE(waitFor([&] { return !rows().empty(); }));
    }
    popForm::PopField& searchField() const { return partOfClass<popForm::PopField>(*shown()); }
    void tapPart(const char* name) { tapOn(*shown()->getChildByName(QString::fromLatin1(name))); }
    // Waits for the request that makes the count of the path's requests.
    bool sentCount(qsizetype count)
    {
        return waitFor([&] { return requestsTo(officesPath.toLatin1()).size() >= count; });
    }
    int listed() { return listOf<PostLocationPage>().length(); }
};

TEST_F(PostLocationPageTest, TheLocationStepRunsOnceASecondAfterSetUpAndARefusalAsksWithoutAPosition)
{
    serve(officesPath, officesAnswer(3));
    allowLocation(false);
    appManager::App::changePage(QStringLiteral("postLocations"), -1);
    settle(25); // 850 ms
    EXPECT_TRUE(sent().empty());
    ASSERT_TRUE(sentCount(1));
    EXPECT_EQ(sent(), std::vector<std::string>{query(0, 20, 0, 0)});
    EXPECT_EQ(dialogText(), "");
    ASSERT_TRUE(waitFor([&] { return rows().size() == 3; }));
    settle(60);
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(PostLocationPageTest, AGrantWithAPositionSendsItAndOneWithoutSaysSo)
{
    serve(officesPath, officesAnswer(3), 2);
    allowLocation(true);
    open(QStringLiteral("postLocations"));
    ASSERT_TRUE(sentCount(1));
    // The desktop takes its fixed position.
    EXPECT_EQ(sent().back(), query(0, 20, MyLocation::debugLatitude, MyLocation::debugLongitude));
    EXPECT_EQ(dialogText(), "");

    open(QStringLiteral("home"));
    MyLocation::forgetRun();
    DevicePrefrence::assumePlatform(platform::system::BuildKind::Android, "Linux 4.19 android");
    open(QStringLiteral("postLocations"));
    ASSERT_TRUE(sentCount(2));
    EXPECT_EQ(sent().back(), query(0, 20, 0, 0));
    EXPECT_EQ(dialogText(), PostLocationPage::noFixText);
    EXPECT_EQ(PostLocationPage::noFixText, "موقعیت یاب دستگاه فعال نمی باشد");
}

TEST_F(PostLocationPageTest, AFullPageLetsTheEndAskForTheNextUntilAShortOrEmptyPageEndsIt)
{
    openLocator(officesAnswer(20));
    serve(officesPath, answer({}));
    scrollToEnd(listOf<PostLocationPage>());
    ASSERT_TRUE(sentCount(2));
    EXPECT_EQ(sent()[1], later(20, 40));
    settle(30);
    scrollToEnd(listOf<PostLocationPage>());
    settle(30);
    EXPECT_EQ(sent().size(), 2) << "an empty page ends the list";
    EXPECT_EQ(listed(), 20);

    // 19 rows end the list at once, until the next reset.
    serve(officesPath, officesAnswer(19, 100));
    tapPart("searchBtn_mc");
    ASSERT_TRUE(sentCount(3));
    EXPECT_EQ(sent()[2], later(0, 20));
    ASSERT_TRUE(waitFor([&] { return listed() == 19; }));
    scrollToEnd(listOf<PostLocationPage>());
    settle(60);
    EXPECT_EQ(sent().size(), 3);

    // The server's longer page shows whole; the next still starts 20 further on.
    serve(officesPath, officesAnswer(25, 200));
    tapPart("searchBtn_mc");
    ASSERT_TRUE(waitFor([&] { return listed() == 25; }));
    serve(officesPath, officesAnswer(2, 300));
    scrollToEnd(listOf<PostLocationPage>());
    ASSERT_TRUE(sentCount(5));
    EXPECT_EQ(sent()[4], later(20, 40));
    ASSERT_TRUE(waitFor([&] { return listed() == 27; }));
}

TEST_F(PostLocationPageTest, OnlyTheButtonSearchesAndAnEmptiedOrClearedTextStartsAgain)
{
    openLocator(officesAnswer(20));
    serve(officesPath, officesAnswer(20), 3);
    searchField().setText(QStringLiteral("پستی یک"));
    settle(10);
    EXPECT_EQ(sent().size(), 1) << "typing sends nothing";
    tapPart("searchBtn_mc");
    ASSERT_TRUE(sentCount(2));
    // Persian yeh and keheh go as the Arabic letters the server indexes.
    EXPECT_EQ(sent()[1], later(0, 20, QStringLiteral("پستي يك")));

    searchField().setText(QStringLiteral(""));
    ASSERT_TRUE(sentCount(3));
    EXPECT_EQ(sent()[2], later(0, 20));
    // The clear button also on an empty field.
    tapPart("closeSearch_mc");
    ASSERT_TRUE(sentCount(4));
    EXPECT_EQ(sent()[3], later(0, 20));
}

TEST_F(PostLocationPageTest, EachFilterChangeStartsAgainAndClearingTheProvinceClearsTheCity)
{
    openLocator(officesAnswer(20));
    serve(officesPath, officesAnswer(20), 3);
    choose(*shown(), "stateName_mc", "تهران");
    ASSERT_TRUE(sentCount(2));
    EXPECT_EQ(sent()[1], later(0, 20, "", "تهران"));
    choose(*shown(), "cityName_mc", "شمیرانات");
    ASSERT_TRUE(sentCount(3));
    EXPECT_EQ(sent()[2], later(0, 20, "", "تهران", "شمیرانات"));
    clearFilter(*shown(), "closeState_mc");
    ASSERT_TRUE(sentCount(4));
    EXPECT_EQ(sent()[3], later(0, 20));
    settle(30);
    EXPECT_EQ(sent().size(), 4u);
}

TEST_F(PostLocationPageTest, AnotherErrorIdShowsItsTitleAndKeepsTheRows)
{
    openLocator(officesAnswer(20));
    serve(officesPath, answer({}, 3, QStringLiteral("سرویس در دسترس نیست")));
    scrollToEnd(listOf<PostLocationPage>());
    ASSERT_TRUE(sentCount(2));
    ASSERT_TRUE(waitFor([&] { return dialogText() == "سرویس در دسترس نیست"; }));
    EXPECT_EQ(listed(), 20);
    EXPECT_EQ(currentId(), "postLocations");
}

TEST_F(PostLocationPageTest, TheHubsErrorsShowOnlyWhileThePageIsOnDisplay)
{
    openLocator(officesAnswer(3));
    const auto hubError = [] {
        post::core::EventManager error(post::core::EventManager::ERROR, 7, QStringLiteral("خطای سرور"));
        post::core::Manager::eventDispacher->dispatchEvent(error);
    };
    hubError();
    settle(2);
    EXPECT_EQ(dialogText(), "خطای سرور");
    Hints::hide();
    open(QStringLiteral("serviceTable"));
    hubError();
    settle(2);
    EXPECT_EQ(dialogText(), "");
}

TEST_F(PostLocationPageTest, ARowShowsTheOfficeAndItsDistanceAndATapOpensTheDetails)
{
    QJsonArray offices{office(1, 35.7, 51.4), office(2, 0, 51.4)};
    openLocator(answer(offices));
    ASSERT_EQ(rows().size(), 2u);
    PostLocationLinkItem* first = rows().front();
    EXPECT_EQ(textOf(first, "Name1_mc"), shownAs("OfficeRowName", "دفتر پستی 1"));
    EXPECT_EQ(textOf(first, "name2_mc"), shownAs("OfficeRowLine", "خیابان آزادی، پلاک 1"));
    EXPECT_EQ(textOf(first, "ostan_mc"), shownAs("OfficeRowPlace", "تهران"));
    // The map's desktop position; the text is not shaped.
    const auto from = map::Map::GPS().marker();
    ASSERT_TRUE(from);
    EXPECT_EQ(textOf(first, "distance_mc"), PostLocationLinkItem::distanceText(from, 35.7, 51.4));
    EXPECT_TRUE(textOf(first, "distance_mc").endsWith(" km"));
    EXPECT_EQ(textOf(rows()[1], "distance_mc"), "- km");

    tapOn(*first);
    settle();
    EXPECT_EQ(currentId(), "postLocationsDetail");
    EXPECT_EQ(historyIds().mid(historyIds().size() - 2), (QStringList{"postLocations", "postLocationsDetail"}));
}

TEST(PostLocationDistanceTest, KilometresToTwoDecimalsAndNoneWithoutAPositionOrAPoint)
{
    const std::optional<map::Marker> from = map::Marker(35.7, 51.5);
    struct Case {
        std::optional<map::Marker> from;
        double lat;
        double lon;
        QString shown;
    };
    const Case cases[] = {
        {from, 35.7, 51.4, "9.03 km"},
        {from, 35.7, 51.5, "0 km"},
        {std::nullopt, 35.7, 51.4, "- km"},
        // An office without a point is no distance away, however far 0, 0 is.
        {from, 0, 0, "- km"},
        {from, 0, 51.4, "- km"},
        {from, 35.7, 0, "- km"},
        {from, std::nan(""), 51.4, "- km"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PostLocationLinkItem::distanceText(c.from, c.lat, c.lon), c.shown) << c.lat << ", " << c.lon;
}

} // namespace
} // namespace post::ui::pages
