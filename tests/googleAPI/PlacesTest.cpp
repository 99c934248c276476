/*
 * Checks the three Places callers (autocomplete, details, radar) against a local server: the query
 * each one sends, the models filled from the answer, and the order in which cached and network
 * answers are reported. A test loads a caller, waits with answered, then reads the recorded
 * request, the caller's data or an OutcomeLog. The API domain, the key and the saved answers are
 * shared between callers, so the fixture sets and restores the first two, and the freshness test
 * clears the third before each round.
 */
#include "restPymService/RestClientTesting.h"

#include "contents/Contents.h"
#include "googleAPI/GoogleServices.h"
#include "googleAPI/service/AutocompletePlaces.h"
#include "googleAPI/service/PlaceDetail.h"
#include "googleAPI/service/RadarSearch.h"
#include "restPymService/RestServiceSaver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using googleAPI::service::AutocompletePlaces;
using googleAPI::service::PlaceDetail;
using googleAPI::service::RadarSearch;
using restPymService::RestPymEvent;
using restPymService::RestPymServiceCaller;

// The 64-bit type carries over to products with a day count: 25 days are 2,160,000,000 ms, already
// more than a 32-bit int holds.
constexpr qint64 dayMs = 24LL * 60 * 60 * 1000;

// The places web API on the stand-in's "places" folder, with a key of the test's own.
class PlacesTest : public RestClientTest {
protected:
    void SetUp() override
    {
        RestClientTest::SetUp();
        contents::Contents::config().placesApiDomain = server.url("/places").toString();
        googleAPI::GoogleServices::setAPIKey(QStringLiteral("test-key"));
    }
    // The domain and the key outlive the test object, so the domain of a fresh Config and an empty
    // key are put back for whichever test runs next.
    void TearDown() override
    {
        contents::Contents::config().placesApiDomain = contents::Config().placesApiDomain;
        googleAPI::GoogleServices::setAPIKey(QString());
    }

    // The one request the server has seen since the last look.
    StandIn::Request lastRequest()
    {
        // The list is taken before reset empties the server's record. An empty one is reported
        // with EXPECT, since ASSERT can't be used in a function that returns a value; the caller
        // then compares against a default request.
        const QList<StandIn::Request> requests = server.requests();
        EXPECT_FALSE(requests.isEmpty());
        server.reset();
        return requests.isEmpty() ? StandIn::Request() : requests.last();
    }
    void answerWithBody(const QString& path, const QByteArray& body) { answerWith(path, 200, body, 1); }
};

TEST_F(PlacesTest, RequestsGoToTheirPathsWithTheirFieldsAndTheKey)
{
    struct Case {
        const char* name;
        // Builds a caller, starts its load and hands over ownership; the test keeps the caller
        // until its answer has been checked.
        std::function<std::unique_ptr<RestPymServiceCaller>()> send;
        QByteArray path;
        QList<std::pair<QString, QString>> fields;
        // Fields that must not be in the query at all, not even with an empty value.
        QStringList absent;
    };
    // The "any place" input holds & and = on purpose: unescaped, "t&types=x" would be cut to "t"
    // and add a types field. That row therefore expects the whole text back as input and lists
    // types as absent. Radar's first two arguments are joined by a comma into one location field.
    const QList<Case> cases = {
        {"cities", [] { auto c = std::make_unique<AutocompletePlaces>(); c->load("te"); return c; },
         "/places/maps/api/place/autocomplete/json", {{"input", "te"}, {"types", "(cities)"}}, {}},
        {"any place", [] { auto c = std::make_unique<AutocompletePlaces>(); c->load("t&types=x", false); return c; },
         "/places/maps/api/place/autocomplete/json", {{"input", "t&types=x"}}, {"types"}},
        {"details", [] { auto c = std::make_unique<PlaceDetail>(); c->load("place-tehran"); return c; },
         "/places/maps/api/place/details/json", {{"placeid", "place-tehran"}}, {}},
        {"radar", [] { auto c = std::make_unique<RadarSearch>(); c->load("35.7", "51.4", "200"); return c; },
         "/places/maps/api/place/radarsearch/json", {{"location", "35.7,51.4"}, {"radius", "200"}, {"type", "city"}},
         {}},
    };
    for (const Case& c : cases) {
        const auto caller = c.send();
        ASSERT_TRUE(answered(*caller)) << c.name;
        const StandIn::Request request = lastRequest();
        EXPECT_EQ(request.method, "GET") << c.name;
        EXPECT_EQ(request.path, c.path) << c.name;
        EXPECT_EQ(request.queryValue("key"), QStringLiteral("test-key")) << c.name;
        for (const auto& [field, value] : c.fields)
            EXPECT_EQ(request.queryValue(field), value) << c.name << " " << field.toStdString();
        for (const QString& field : c.absent)
            EXPECT_FALSE(request.queryValue(field).has_value()) << c.name << " " << field.toStdString();
    }
}

TEST_F(PlacesTest, AnswersFillTheModelsAndPredictionsBecomeLinks)
{
    AutocompletePlaces autocomplete;
    EXPECT_TRUE(autocomplete.pageData().links1.isEmpty());
    autocomplete.load("te");
    ASSERT_TRUE(answered(autocomplete));
    const contents::PageData page = autocomplete.pageData();
    ASSERT_EQ(page.links1.size(), 2);
    EXPECT_EQ(page.links1[0].name, "Tehran, Tehran Province, Iran");
    EXPECT_EQ(page.links1[1].name, QString::fromUtf8("تبریز، استان آذربایجان شرقی، ایران"));
    // A link shows the long text as its name and carries the whole prediction in dynamicData, so
    // the place_id and the shorter main_text can be had from the link alone.
    const auto prediction = page.links1[1].dynamicData.value<googleAPI::type::predictionClass>();
    EXPECT_EQ(prediction.place_id, "place-tabriz");
    EXPECT_EQ(prediction.structured_formatting.main_text, QString::fromUtf8("تبریز"));

    PlaceDetail detail;
    detail.load("place-tehran");
    ASSERT_TRUE(answered(detail));
    EXPECT_EQ(detail.data().result.vicinity, "Tehran");
    EXPECT_DOUBLE_EQ(detail.data().result.geometry.location.lat, 35.6891975);
    EXPECT_DOUBLE_EQ(detail.data().result.geometry.location.lng, 51.3889736);
    EXPECT_EQ(detail.data().result.address_components.size(), 2);

    RadarSearch radar;
    radar.load("35.7", "51.4", "200");
    ASSERT_TRUE(answered(radar));
    ASSERT_EQ(radar.data().results.size(), 2);
    EXPECT_EQ(radar.data().results.first().place_id, "place-tehran");
    EXPECT_DOUBLE_EQ(radar.data().results.first().geometry.location.lat, 35.7003);
}

TEST_F(PlacesTest, ASecondIdenticalAutocompleteShowsTheCachedPredictionsThenTheNetworkAnswer)
{
    AutocompletePlaces first;
    first.load("te");
    ASSERT_TRUE(answered(first));

    AutocompletePlaces second;
    OutcomeLog log(second);
    second.load("te");
    second.then(log.result());
    // Gives the saved answer its frame to arrive; the network answer is waited for separately
    // below.
    stepFrames(1);
    EXPECT_EQ(log.lines, (QStringList{"result:SERVER_RESULT", "own:SERVER_RESULT", "shared:SERVER_RESULT"}));
    EXPECT_EQ(second.pageData().links1.size(), 2);
    ASSERT_TRUE(answered(second));
    EXPECT_EQ(log.lines.mid(3), (QStringList{"result:SERVER_RESULT", "own:SERVER_RESULT", "shared:SERVER_RESULT"}));
}

// A cached answer younger than the request's fresh period is followed by the
// network answer as a plain result; an older one by an update notice.
TEST_F(PlacesTest, CachedAnswersStayFreshForTheDaysOfTheirRequest)
{
    struct Case {
        const char* name;
        int freshDays;
        std::function<std::unique_ptr<RestPymServiceCaller>()> send;
    };
    const QList<Case> cases = {
        {"autocomplete", AutocompletePlaces::freshDays,
         [] { auto c = std::make_unique<AutocompletePlaces>(); c->load("te"); return c; }},
        {"details", PlaceDetail::freshDays, [] { auto c = std::make_unique<PlaceDetail>(); c->load("p"); return c; }},
        {"radar", RadarSearch::freshDays,
         [] { auto c = std::make_unique<RadarSearch>(); c->load("35.7", "51.4", "200"); return c; }},
    };
    for (const Case& c : cases) {
        // One day short of the fresh period and one day past it, so that a period shifted by more
        // than a day either way fails.
        for (const auto& [ageDays, after] : {std::pair{c.freshDays - 1, "own:SERVER_RESULT"},
                                             std::pair{c.freshDays + 1, "own:SERVER_WAS_UPDATED"}}) {
            // Without this the round for the older age would start from the answer saved by the
            // round before, and its age would not be ageDays.
            restPymService::RestServiceSaver::clear();
            ASSERT_TRUE(answered(*c.send())) << c.name;
            advance(ageDays * dayMs);
            const auto caller = c.send();
            OutcomeLog log(*caller);
            stepFrames(1);
            ASSERT_TRUE(answered(*caller)) << c.name;
            EXPECT_EQ(log.lines.value(0), "own:SERVER_RESULT") << c.name << " " << ageDays;
            // With no then callback an answer logs two lines, own and shared: 0 and 1 are the
            // cached answer's, 2 is the network answer's own. value gives an empty string when a
            // line is missing, so the check fails instead of reading past the end.
            EXPECT_EQ(log.lines.value(2), after) << c.name << " " << ageDays;
        }
    }
}

TEST_F(PlacesTest, ALaterAnswerShowsNothingOfAnEarlierOne)
{
    PlaceDetail detail(true, false);
    detail.load("place-tehran");
    ASSERT_TRUE(answered(detail));
    ASSERT_EQ(detail.data().result.vicinity, "Tehran");

    answerWithBody("/places/maps/api/place/details/json",
                   R"({"result":{"place_id":"place-other","address_components":[{"long_name":"Other"}]},"status":"OK"})");
    detail.load("place-other");
    ASSERT_TRUE(answered(detail));
    EXPECT_EQ(detail.data().result.place_id, "place-other");
    EXPECT_TRUE(detail.data().result.vicinity.isNull());
    // A missing coordinate is NaN and not 0, which is a real latitude. NaN equals nothing, itself
    // included, so it has to be asked for with isnan.
    EXPECT_TRUE(std::isnan(detail.data().result.geometry.location.lat));
    ASSERT_EQ(detail.data().result.address_components.size(), 1);
    EXPECT_FALSE(detail.data().result.address_components[0].types.isValid());

    // An answer that is no JSON is a server error and leaves the last place in place.
    answerWithBody("/places/maps/api/place/details/json", "<html>busy</html>");
    OutcomeLog log(detail);
    detail.load("place-third");
    ASSERT_TRUE(answered(detail));
    EXPECT_EQ(log.lines.value(0), "own:SERVER_ERROR");
    EXPECT_EQ(detail.data().result.place_id, "place-other");

    // The API's own error: its status is kept and the lists are empty.
    AutocompletePlaces autocomplete;
    // Fills the links first, so that the empty list below shows they were cleared and not merely
    // never set. The next load asks for "tex" because a repeated "te" would bring back the saved
    // predictions.
    autocomplete.load("te");
    ASSERT_TRUE(answered(autocomplete));
    answerWithBody("/places/maps/api/place/autocomplete/json", R"({"predictions":[],"status":"REQUEST_DENIED"})");
    autocomplete.load("tex");
    ASSERT_TRUE(answered(autocomplete));
    // The refusal comes with HTTP status 200, so it is read from the status in the body.
    EXPECT_EQ(autocomplete.data().status, "REQUEST_DENIED");
    EXPECT_TRUE(autocomplete.pageData().links1.isEmpty());
}

} // namespace
