#include "post/ui/pages/SubmitReuestPage1Ui.h"

#include "WizardPagesTesting.h"
#include "TamriskLogger.h"
#include "appManager/AppEventContent.h"
#include "com/velqorapp/gps/MyLocation.h"
#include "contents/displayPages/LinkItem.h"
#include "googleAPI/GoogleServices.h"
#include "map/DisplayMapOption.h"
#include "map/Map.h"
#include "restPymService/RestPymServiceCaller.h"
#include "sliderMenu/SliderManager.h"
#include "support/RecordingWebView.h"
#include "support/ScriptedGeolocation.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using Side = SubmitReuestPage1Ui::Side;
using platform::location::PermissionStatus;

// The three paths begin with /places because SetUp points the places domain at that folder of the
// local server. A change to either must be made to both.
const QByteArray autocompletePath = "/places/maps/api/place/autocomplete/json";
const QByteArray detailsPath = "/places/maps/api/place/details/json";
const QByteArray radarPath = "/places/maps/api/place/radarsearch/json";
const QString noPosition = QStringLiteral("موقعیت یاب دستگاه روشن نمی باشد");

// The route page against the stand-in's places folder, with a key of the
// test's own, a scripted device position and recording map views.
class TruckRouteTest : public WizardPagesTest {
protected:
    void SetUp() override
    {
        WizardPagesTest::SetUp();
        contents::Contents::config().placesApiDomain = server.url("/places").toString();
        googleAPI::GoogleServices::setAPIKey(QStringLiteral("test-key"));
        // By default the device has no geolocation, so opening the page neither shows a message
        // nor starts a search. Tests that need a position call withFix before they open the page.
        geolocation->supported = false;
    }
    void TearDown() override
    {
        // The pages leave the stage first, while the position sources they may be using still hold
        // their state.
        stage().removeChildren();
        // The position sources, the API key and the places domain are shared by the whole program,
        // so each is put back here or a later test would begin with a known position or this
        // test's server.
        map::Map::GPS().forgetRun();
        com::velqorapp::gps::MyLocation::forgetRun();
        googleAPI::GoogleServices::setAPIKey(QString());
        // A newly built Config supplies the default domain, so the default is not written down a
        // second time here.
        contents::Contents::config().placesApiDomain = contents::Config().placesApiDomain;
        WizardPagesTest::TearDown();
    }

    // The device knows where it is.
    void withFix(double latitude, double longitude)
    {
        // Support and permission are in place before the receiver is set up, and the move comes
        // last so that something is listening when the position arrives.
        geolocation->supported = true;
        geolocation->status = PermissionStatus::Granted;
        map::Map::GPS().setup(false);
        geolocation->move(latitude, longitude);
    }
    // The user ends typing in the bar.
    static void search(LocalSearch* bar, const QString& text)
    {
        // The page reacts to the field's CHANGE event, so the helper sends it itself after putting
        // the text in.
        bar->field()->setText(text);
        platform::events::Event done(popForm::PopField::CHANGE);
        bar->field()->dispatchEvent(done);
    }
    // The requests of that path since the last look, and the look.
    QList<StandIn::Request> requestsTo(const QByteArray& path)
    {
        // Only an exact path matches. Requests add up during a test until the server is reset,
        // which is why a second search is awaited with a count of 2.
        QList<StandIn::Request> found;
        for (const StandIn::Request& request : server.requests())
            if (request.path == path)
                found.append(request);
        return found;
    }
    bool answered(const QByteArray& path, qsizetype count = 1)
    {
        // Seeing the request is not yet seeing its answer. The settle afterwards lets the page
        // handle the reply, while the returned value tells only whether enough requests arrived.
        const bool arrived = until([&] { return requestsTo(path).size() >= count; });
        settle();
        return arrived;
    }
    std::vector<contents::displayPages::LinkItem*> rows(const SubmitReuestPage1Ui& page) const
    {
        // Items without link data are not suggestions and are left out. The pointers own nothing,
        // so ask again after a new search instead of keeping them.
        std::vector<contents::displayPages::LinkItem*> found;
        for (auto* made : Obj::findAllClass(&contents::displayPages::LinkItem::staticMetaObject, page.suggestionList()))
            if (auto* row = static_cast<contents::displayPages::LinkItem*>(made); row->myLinkData)
                found.push_back(row);
        return found;
    }
    // The map page sends the user's point.
    static void sendPoint(RecordingWebView& view, double latitude, double longitude)
    {
        // Two locations are sent and the second is the user's. A page that read the first would
        // write 1 and 2 into the order, which the map test would notice. Twelve significant digits
        // keep a value such as 35.7003 unchanged.
        const QString json = QStringLiteral(R"({"loaction":[{"lat":1,"lng":2},{"lat":%1,"lng":%2}],"fullScreen":true})")
                                 .arg(latitude, 0, 'g', 12)
                                 .arg(longitude, 0, 'g', 12);
        // The characters in the second argument stay unescaped, which matches what JavaScript's
        // encodeURIComponent leaves alone.
        view.navigate("unknown:/" + QString::fromLatin1(QUrl::toPercentEncoding(json, "!*'()")));
    }

    ScriptedGeolocationScope geolocation;
    RecordingWebViews views;
};

TEST_F(TruckRouteTest, TheFieldsAndBarsShowTheOrderAndTypingWritesTheAddresses)
{
    // Each side has two separate texts. The address field shows Origin or Destination, and the
    // search bar shows the long name; here the destination has a long name but no address, so its
    // field is empty.
    order().Origin = "تهران، خیابان آزادی";
    order().OriginLongName = "Tehran";
    order().DestinationLongName = "Tabriz";
    SubmitReuestPage1Ui& page = open<SubmitReuestPage1Ui>();
    EXPECT_EQ(page.addressField(Side::origin)->title(), "مبدا:");
    EXPECT_EQ(page.addressField(Side::destination)->title(), "مقصد:");
    EXPECT_EQ(page.addressField(Side::origin)->text(), "تهران، خیابان آزادی");
    EXPECT_EQ(page.addressField(Side::destination)->text(), "");
    EXPECT_EQ(page.searchBar(Side::origin)->field()->text(), "Tehran");
    EXPECT_EQ(page.searchBar(Side::destination)->field()->text(), "Tabriz");
    EXPECT_FALSE(page.suggestionList()->visible());
    EXPECT_TRUE(rows(page).empty());
    EXPECT_FALSE(gateOpen());
    EXPECT_EQ(shownText(), "") << "a device without geolocation says nothing";

    // The gate needs both addresses. It opens when the second is typed, closes when the origin is
    // emptied and opens again with a new origin.
    type(page.addressField(Side::destination), "تبریز، میدان ساعت");
    EXPECT_EQ(order().Destination, "تبریز، میدان ساعت");
    EXPECT_TRUE(gateOpen());
    type(page.addressField(Side::origin), "");
    EXPECT_EQ(order().Origin, "");
    EXPECT_FALSE(gateOpen());
    type(page.addressField(Side::origin), "کرج");
    tapGate();
    // The page id contains an Arabic combining mark between Page and Final. An id typed without it
    // would not compare equal.
    EXPECT_EQ(next, QStringList{"submitrequestPageّFinal"});
    settle();
    EXPECT_TRUE(server.requests().isEmpty()) << "no position, no search";
}

TEST_F(TruckRouteTest, OnATallScreenTheMapAreaGrowsAndThePageBackdropFollowsOnTheNextTurn)
{
    // The drawn heights are read from a separate copy before the screen grows, so they can serve
    // as the base for extra.
    const auto drawn = library.create("SubmitReuestPage1Ui");
    const double boxHeight = drawn->getChildByName("mapBox_mc")->height();
    const double backHeight = drawn->getChildByName("back_mc")->height();
    const double extra = tallScreen();
    ASSERT_GT(extra, 0);
    SubmitReuestPage1Ui& page = open<SubmitReuestPage1Ui>();
    // Heights as drawn, with the outline, which keeps its width.
    EXPECT_NEAR(page.mapBox()->height(), boxHeight + extra, 3);
    // The map box has its new height as soon as the page opens, but the backdrop is resized one
    // turn later and needs the clock to move.
    advance(1);
    EXPECT_NEAR(page.getChildByName("back_mc")->height(), backHeight + extra, 3);
}

TEST_F(TruckRouteTest, WithoutAKnownPositionTheMessageShowsAtOnceAndNoMapOpens)
{
    // Geolocation is supported but has not given a position. That differs from the default of
    // these tests, where an unsupported device shows no message.
    geolocation->supported = true;
    SubmitReuestPage1Ui& page = open<SubmitReuestPage1Ui>();
    EXPECT_EQ(shownText(), noPosition);
    // The wait goes past the display time, and the frames after it let the dialog finish closing.
    advance(SubmitReuestPage1Ui::noPositionMs + 500);
    stepFrames(12);
    EXPECT_EQ(shownText(), "") << "the message closes after 2000 ms";

    tapOn(page, "destinationGPS_mc");
    EXPECT_EQ(shownText(), noPosition);
    // The tap selects its side even though no map can open.
    EXPECT_EQ(page.side(), Side::destination);
    EXPECT_EQ(page.mapWidget(), nullptr);
    EXPECT_TRUE(views.made().empty());
}

TEST_F(TruckRouteTest, AKnownPositionNamesTheOriginWhenItHasNoNameYet)
{
    withFix(35.75, 51.41);
    SubmitReuestPage1Ui& page = open<SubmitReuestPage1Ui>();
    EXPECT_EQ(shownText(), "");
    EXPECT_EQ(order().OriginLatitude, "35.75");
    EXPECT_EQ(order().OriginLongitiude, "51.41");
    // The details request is sent with the id that the radar search returned, so once it has been
    // answered the radar request can be read as well.
    ASSERT_TRUE(answered(detailsPath));
    const StandIn::Request radar = requestsTo(radarPath).value(0);
    EXPECT_EQ(radar.queryValue("location"), "35.75,51.41");
    EXPECT_EQ(radar.queryValue("radius"), "200");
    EXPECT_EQ(radar.queryValue("type"), "city");
    EXPECT_EQ(requestsTo(detailsPath).value(0).queryValue("placeid"), "place-tehran");
    // After a position the details give the name and the id, and the coordinates stay.
    EXPECT_EQ(order().OriginLongName, "Tehran");
    EXPECT_EQ(order().OriginShortName, "Tehran");
    EXPECT_EQ(order().OriginPlaceId, "place-tehran");
    // The details carry a point of their own, 35.6891975 in the suggestion test. The device's
    // 35.75 must not be replaced by it.
    EXPECT_EQ(order().OriginLatitude, "35.75");
    EXPECT_EQ(page.searchBar(Side::origin)->field()->text(), "Tehran");
    EXPECT_EQ(order().DestinationLongName, "");
    leave(page);

    // A named origin is left alone.
    server.reset();
    // With the log reset and a name already in the order, an empty radar list can only speak of
    // this second opening.
    order().OriginLongName = "Karaj";
    open<SubmitReuestPage1Ui>();
    settle();
    EXPECT_TRUE(requestsTo(radarPath).isEmpty());
    EXPECT_EQ(order().OriginLongName, "Karaj");
}

TEST_F(TruckRouteTest, ALostSearchAroundThePointIsSentAgainAfterTwentySecondsAndLostDetailsChangeNothing)
{
    StandIn::Behaviour lost;
    lost.mode = "drop";
    server.setBehaviour(QString::fromLatin1(radarPath), lost);
    server.setBehaviour(QString::fromLatin1(detailsPath), lost);
    withFix(35.75, 51.41);
    open<SubmitReuestPage1Ui>();
    ASSERT_TRUE(answered(radarPath));
    // The number of dropped attempts is taken as it is and not assumed to be one. The checks below
    // compare against it.
    const qsizetype tried = requestsTo(radarPath).size();
    advance(19000);
    settle();
    EXPECT_EQ(requestsTo(radarPath).size(), tried);
    // Only the radar path is repaired. The details stay lost, so the repeated search succeeds and
    // its follow-up still fails.
    server.setBehaviour(QString::fromLatin1(radarPath), StandIn::Behaviour());
    // 19000 and 1500 make 20500 ms, just past the twenty seconds, while the check at 19000 showed
    // that nothing was sent early.
    advance(1500);
    ASSERT_TRUE(answered(radarPath, tried + 1));
    ASSERT_TRUE(answered(detailsPath));
    settle();
    EXPECT_EQ(order().OriginLongName, "") << "the lost details leave the side as it was";
    EXPECT_EQ(order().OriginPlaceId, "");
    EXPECT_EQ(order().OriginLatitude, "35.75");
}

TEST_F(TruckRouteTest, TypedTextAsksForCitiesUnderItsBarAndAShortTextEmptiesThatSide)
{
    order().DestinationLongName = "Tabriz";
    order().DestinationShortName = "Tabriz";
    order().OriginLongName = "Tehran";
    SubmitReuestPage1Ui& page = open<SubmitReuestPage1Ui>();
    LocalSearch* bar = page.searchBar(Side::destination);
    // Two letters are enough for a search. The loop below shows that one letter or none empties
    // the side instead.
    search(bar, "te");
    EXPECT_EQ(page.side(), Side::destination);
    EXPECT_TRUE(page.suggestionList()->visible());
    // The bar's bounds are taken in the page's coordinates, the same space as the list's y.
    EXPECT_DOUBLE_EQ(page.suggestionList()->y(), bar->getBounds(&page).bottom());
    ASSERT_TRUE(answered(autocompletePath));
    const StandIn::Request asked = requestsTo(autocompletePath).value(0);
    EXPECT_EQ(asked.queryValue("input"), "te");
    EXPECT_EQ(asked.queryValue("types"), "(cities)");
    const auto shown = rows(page);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->myLinkData->name, "Tehran, Tehran Province, Iran");
    EXPECT_EQ(shown[1]->y(), shown[0]->y()) << "two suggestions a line";

    for (const QString& text : {QString("t"), QString("")}) {
        order().DestinationLongName = "Tabriz";
        order().DestinationShortName = "Tabriz";
        search(bar, "ta");
        // The shorter text follows at once, without waiting, so the request for the first text may
        // still be on its way. Its late answer must not fill the list again.
        search(bar, text);
        EXPECT_EQ(order().DestinationLongName, "");
        EXPECT_EQ(order().DestinationShortName, "");
        EXPECT_EQ(order().OriginLongName, "Tehran");
        EXPECT_FALSE(page.suggestionList()->visible());
        settle();
        EXPECT_TRUE(rows(page).empty()) << "the answer to the text taken back is not shown";
    }
}

TEST_F(TruckRouteTest, TypedTextAddsNoQueryFieldAndNoLogHoldsTheKey)
{
    // Both logs are switched on so that the request would be written down. With them off, the
    // search for the key in the log would prove nothing.
    TamriskLogger::activateLogs();
    restPymService::RestPymServiceCaller::logger = true;
    SubmitReuestPage1Ui& page = open<SubmitReuestPage1Ui>();
    // Each text holds characters with a meaning in a URL. Unescaped, a&key=x would add a second
    // key field and the # would cut off the rest of the query.
    for (const QString& typed : {QString("a&key=x"), QString("b=1#c"), QString("c+d&types=all")}) {
        server.reset();
        search(page.searchBar(Side::origin), typed);
        ASSERT_TRUE(answered(autocompletePath)) << typed.toStdString();
        const StandIn::Request request = requestsTo(autocompletePath).value(0);
        EXPECT_EQ(request.queryValue("input"), typed);
        EXPECT_EQ(request.queryValue("key"), "test-key");
        EXPECT_EQ(request.queryValue("types"), "(cities)");
        QStringList names;
        // The names are taken from the raw query and not looked up one by one, so an added or
        // doubled field shows up in the sorted list.
        for (const QByteArray& field : request.query.split('&'))
            names << QString::fromLatin1(field).section('=', 0, 0);
        names.sort();
        EXPECT_EQ(names, (QStringList{"input", "key", "types"})) << typed.toStdString();
    }
    restPymService::RestPymServiceCaller::logger = false;
    TamriskLogger::deactiveLogs();
    // An empty log would let the loop below pass without checking a line.
    ASSERT_FALSE(log.captured().isEmpty());
    for (const QString& line : log.captured())
        EXPECT_FALSE(line.contains("test-key")) << line.toStdString();
}

TEST_F(TruckRouteTest, APickedSuggestionNamesItsSideAndItsDetailsGiveThePoint)
{
    SubmitReuestPage1Ui& page = open<SubmitReuestPage1Ui>();
    search(page.searchBar(Side::origin), "ta");
    ASSERT_TRUE(answered(autocompletePath));
    ASSERT_EQ(rows(page).size(), 2u);
    // The second row is the Tabriz suggestion. Its name and id are written at once from the row,
    // before any further request is answered.
    click(rows(page)[1]);
    const QString tabriz = QStringLiteral("تبریز، استان آذربایجان شرقی، ایران");
    EXPECT_TRUE(next.isEmpty()) << "the row's page change is stopped";
    EXPECT_EQ(order().OriginLongName, tabriz);
    EXPECT_EQ(order().OriginShortName, tabriz);
    EXPECT_EQ(order().OriginPlaceId, "place-tabriz");
    EXPECT_EQ(order().OriginLatitude, "") << "the point comes with the details";
    EXPECT_EQ(page.searchBar(Side::origin)->field()->text(), tabriz);
    EXPECT_FALSE(page.suggestionList()->visible());

    ASSERT_TRUE(answered(detailsPath));
    EXPECT_EQ(requestsTo(detailsPath).value(0).queryValue("placeid"), "place-tabriz");
    EXPECT_EQ(order().OriginLatitude, "35.6891975");
    EXPECT_EQ(order().OriginLongitiude, "51.3889736");
    EXPECT_EQ(order().OriginLongName, tabriz) << "after a suggestion the details name nothing";
}

TEST_F(TruckRouteTest, AnAnswerLandsOnTheSideSelectedWhenItArrives)
{
    SubmitReuestPage1Ui& page = open<SubmitReuestPage1Ui>();
    search(page.searchBar(Side::origin), "te");
    ASSERT_TRUE(answered(autocompletePath));
    ASSERT_FALSE(rows(page).empty());
    click(rows(page)[0]);
    // The user moves to the other bar before the details come.
    search(page.searchBar(Side::destination), "");
    // The place id was written at the click, while the origin was selected. The point comes later
    // and goes to the destination, which the empty search has selected by then.
    ASSERT_TRUE(answered(detailsPath));
    EXPECT_EQ(order().OriginPlaceId, "place-tehran");
    EXPECT_EQ(order().OriginLatitude, "");
    EXPECT_EQ(order().DestinationLatitude, "35.6891975");

    // A details answer without a point or a name leaves none of the last place's.
    answerWith(QString::fromLatin1(detailsPath), 200, R"({"result":{"place_id":"place-bare"},"status":"OK"})");
    search(page.searchBar(Side::destination), "te");
    // The empty text sent no suggestion request, so this search is only the second one.
    ASSERT_TRUE(answered(autocompletePath, 2));
    ASSERT_FALSE(rows(page).empty());
    click(rows(page)[0]);
    ASSERT_TRUE(answered(detailsPath, 2));
    // The destination still held the point from the first half. The bare answer has to empty it,
    // or the new place would keep old coordinates.
    EXPECT_EQ(order().DestinationLatitude, "");
    EXPECT_EQ(order().DestinationLongitiude, "");
}

TEST_F(TruckRouteTest, APositionButtonOpensTheMapAndTheSentPointIsNamedByTheFirstPlaceThere)
{
    withFix(35.75, 51.41);
    order().OriginLongName = "Tehran";
    SubmitReuestPage1Ui& page = open<SubmitReuestPage1Ui>();
    // The origin already has a name, so opening the page starts no search of its own and the
    // requests counted below belong to the map points.
    tapOn(page, "destinationGPS_mc");
    ASSERT_NE(page.mapWidget(), nullptr);
    ASSERT_EQ(views.made().size(), 1u);
    const map::DisplayMapOption& o = page.mapWidget()->options();
    // The map's area is the box measured on the stage, since the web view is placed there and not
    // inside the page.
    EXPECT_EQ(o.area, page.mapBox()->getBounds(&stage()));
    EXPECT_EQ(o.fullScreenArea, contents::Contents::config().stageMovedRect());
    EXPECT_EQ(o.fullscreen, "FULLSCREEN");
    ASSERT_EQ(o.location.size(), 1);
    EXPECT_EQ(o.location[0].lat, 35.75);
    EXPECT_EQ(o.location[0].lng, 51.41);
    EXPECT_TRUE(o.markerAndPanTo);
    EXPECT_EQ(o.defaultZoom, 17);
    EXPECT_TRUE(o.sendButton);
    EXPECT_FALSE(o.searchBox);
    EXPECT_TRUE(o.activeBackDevice);

    sendPoint(views.last(), 35.7003, 51.4002);
    // Sending a point closes the map and writes the coordinates at once; the name follows with the
    // radar and details answers.
    EXPECT_EQ(page.mapWidget(), nullptr);
    EXPECT_TRUE(views.last().isDisposed());
    EXPECT_EQ(order().DestinationLatitude, "35.7003");
    EXPECT_EQ(order().DestinationLongitiude, "51.4002");
    ASSERT_TRUE(answered(detailsPath));
    EXPECT_EQ(requestsTo(radarPath).value(0).queryValue("location"), "35.7003,51.4002");
    EXPECT_EQ(order().DestinationLongName, "Tehran");
    EXPECT_EQ(order().DestinationPlaceId, "place-tehran");
    EXPECT_EQ(page.searchBar(Side::destination)->field()->text(), "Tehran");

    // No place around the point.
    answerWith(QString::fromLatin1(radarPath), 200, R"({"html_attributions":[],"results":[],"status":"ZERO_RESULTS"})");
    tapOn(page, "origianGPS_mc");
    sendPoint(views.last(), 36.1, 52.2);
    // The second radar search finds nothing, so no details request follows. The coordinates are
    // kept, the origin's old name stays and the count of details remains 1.
    ASSERT_TRUE(answered(radarPath, 2));
    EXPECT_EQ(shownText(), SubmitReuestPage1Ui::noPlaceHere);
    EXPECT_EQ(order().OriginLatitude, "36.1");
    EXPECT_EQ(order().OriginLongName, "Tehran");
    EXPECT_EQ(requestsTo(detailsPath).size(), 1);
}

TEST_F(TruckRouteTest, TheMapStepsAsideForTheSideMenuAndGoesWithThePage)
{
    withFix(35.75, 51.41);
    order().OriginLongName = "Tehran";
    const auto menu = platform::display::make<platform::display::Clip>();
    menu->setTotalFrames(10);
    stage().addChild(menu);
    // The slider manager is given a plain pointer, so the local reference to the menu has to last
    // as long as the test uses it.
    sliderMenu::SliderManager::setMenu(menu.get(), 650, sliderMenu::SliderManager::RIGHT_MENU, true, false);
    SubmitReuestPage1Ui& page = open<SubmitReuestPage1Ui>();
    tapOn(page, "origianGPS_mc");
    RecordingWebView& view = views.last();
    ASSERT_TRUE(view.isAttached());
    sliderMenu::SliderManager::openMenu();
    stepFrames(2);
    // The view is only taken off the stage while the menu is open and comes back afterwards. It is
    // disposed when the page is left.
    EXPECT_FALSE(view.isAttached());
    sliderMenu::SliderManager::hide(true);
    stepFrames(2);
    EXPECT_TRUE(view.isAttached());

    // Leaving with a search on its way: the map goes and the answer is dropped.
    StandIn::Behaviour slow;
    slow.delayMs = 300;
    server.setBehaviour(QString::fromLatin1(autocompletePath), slow);
    search(page.searchBar(Side::origin), "te");
    ASSERT_TRUE(requestsReached(1));
    // This reference keeps the page alive after it leaves the stage, so its suggestions can still
    // be read at the end.
    const auto kept = page.ref();
    leave(page);
    EXPECT_TRUE(view.isDisposed());
    // The condition is never true, so this waits the full 600 ms, twice the delay of the answer.
    // The empty list then means the answer was dropped and not merely late.
    pumpUntil([] { return false; }, slow.delayMs * 2);
    settle();
    EXPECT_TRUE(page.suggestions().pageData().links1.isEmpty());
}

} // namespace

} // namespace post::ui::pages
