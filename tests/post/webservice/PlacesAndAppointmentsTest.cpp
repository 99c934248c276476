// Places, post offices and counter appointments: what goes on the wire, the
// appointment server of its own, paging, and the opening hours of a branch.
#include "LookupTesting.h"

#include "ServerDate.h"
#include "com/velqorapp/JSONParser.h"
#include "post/webservice/service/GetCities.h"
#include "post/webservice/service/OrderPostAddress.h"
#include "post/webservice/service/PostAddress.h"
#include "post/webservice/service/PostOfficeReserveList/PostOfficeReserveList.h"
#include "post/webservice/service/ReservePost/ReservePost.h"
#include "post/webservice/service/ServiceCity.h"
#include "post/webservice/service/ServiceState.h"
#include "post/webservice/service/UserReserveList/UserReserveList.h"
#include "restPymService/RestPymService.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace post::webservice::service;
using namespace post::webservice::type;
using restPymService::RestPymEvent;
using PostOfficeReserveList::PostOfficeReserveListRespond;

namespace {

// This is 2^53 + 1. A path through double would round it to 9007199254740992, so a changed last
// digit reveals one.
constexpr qint64 branchId = 9007199254740993; // not even a double holds it
// 12600 seconds is an offset of +03:30, the same one the reservation rows at the end of the file
// carry.
const QDateTime slot(QDate(2026, 12, 28), QTime(9, 0), QTimeZone(12600));
// Persian yeh, alef maksura and kaf, which go out in their Arabic forms.
const QString persianSearch = QStringLiteral("\u06A9\u06CC\u0649");
// Kaf U+06A9 becomes U+0643, and both U+06CC and U+0649 become U+064A, so three different letters
// end as two.
const QString arabicSearch = QStringLiteral("\u0643\u064A\u064A");

// The URL a caller sends to.
struct GetCitiesUrl : GetCities {
    using GetCities::pureRequest;
};

} // namespace

using PlacesTest = LookupTest;

TEST_F(PlacesTest, EachOperationSendsItsPathAndFields)
{
    const QString reserve = "/reserve//api/mainapi/";
    // Built with the program's own date function, so the cases below test where the date goes and
    // not how it is formatted.
    const QByteArray dateText = ServerDate::dateToServerDate2(slot).toUtf8();
    expectOnWire({
        {"ServiceState", WireCase::loading<ServiceState>([](auto& c) { c.load(); }), "GET", "/Api/MainApi/ServiceState",
         {}, ""},
        {"GetCities countries", WireCase::loading<GetCities>([](auto& c) { c.load("0", ""); }), "POST",
         "//api/mainapi/GetCities", {}, R"({"CountryId":"0","StateId":""})"},
        {"GetCities provinces", WireCase::loading<GetCities>([](auto& c) { c.load("1", ""); }), "POST",
         "//api/mainapi/GetCities", {}, R"({"CountryId":"1","StateId":""})"},
        {"GetCities cities", WireCase::loading<GetCities>([](auto& c) { c.load("0", "8"); }), "POST",
         "//api/mainapi/GetCities", {}, R"({"CountryId":"0","StateId":"8"})"},
        {"ServiceCity", WireCase::loading<ServiceCity>([](auto& c) { c.load("8"); }), "GET", "/Api/MainApi/ServiceCity",
         {{"stateId", "8"}}, ""},
        {"PostAddress first page", WireCase::loading<PostAddress>([](auto& c) { c.load(0, 20); }), "POST",
         "/api/mainapi/PostAddress", {},
         R"({"Skip":0,"Take":20,"Lat":0,"Lon":0,"Srch":"","state":"","city":""})"},
        {"PostAddress second page", WireCase::loading<PostAddress>([](auto& c) {
             // The search text changes its letters on the way out, while state and city are sent
             // as given. Skip and Take are passed on unchanged.
             c.load(20, 40, 35.6997, 51.338, persianSearch, "تهران", "ری");
         }),
         "POST", "/api/mainapi/PostAddress", {},
         (R"({"Skip":20,"Take":40,"Lat":35.6997,"Lon":51.338,"Srch":")" + arabicSearch
          + R"(","state":"تهران","city":"ری"})").toUtf8()},
        {"OrderPostAddress", WireCase::loading<OrderPostAddress>([](auto& c) {
             // The same arguments as for PostAddress, but this operation names its members State
             // and City with capitals, where PostAddress uses state and city.
             c.load(20, 40, 35.6997, 51.338, persianSearch, "تهران", "ری");
         }),
         "POST", (reserve + "OrderPostAddress").toUtf8(), {},
         (R"({"Skip":20,"Take":40,"Lat":35.6997,"Lon":51.338,"Srch":")" + arabicSearch
          + R"(","State":"تهران","City":"ری"})").toUtf8()},
        {"ReservePost", WireCase::loading<ReservePost::ReservePost>([](auto& c) { c.load(slot, branchId); }), "POST",
         (reserve + "ReservePost").toUtf8(), {},
         R"({"ReservedDate":")" + dateText + R"(","OrderPostAddressId":9007199254740993})"},
        {"PostOfficeReserveList",
         WireCase::loading<PostOfficeReserveList::PostOfficeReserveList>([](auto& c) { c.load(slot, branchId); }),
         "POST", (reserve + "PostOfficeReserveList").toUtf8(), {},
         R"({"ReservedDate":")" + dateText + R"(","OrderPostAddressId":9007199254740993})"},
        {"UserReserveList", WireCase::loading<UserReserveList::UserReserveList>([](auto& c) { c.load(); }), "GET",
         (reserve + "UserReserveList").toUtf8(), {}, ""},
    });
    // The double slash after the base address is in the request's URL.
    GetCitiesUrl cities;
    cities.load("0", "");
    EXPECT_EQ(cities.pureRequest.url.toString(), server.url().toString() + "/api/mainapi/GetCities");
    // Only the URL was wanted, so the call is ended without waiting for an answer.
    cities.cancel();
    // The id goes out whole, as the integer it came as. The cancelled call
    // may or may not have reached the server by now.
    const auto sent = server.requests();
    // Searched from the end by path, because the cancelled GetCities call may have become the last
    // request. The search runs over a held copy, so a request arriving meanwhile cannot disturb
    // the iterators.
    const auto list = std::find_if(sent.crbegin(), sent.crend(), [](const StandIn::Request& r) {
        return r.path.endsWith("/PostOfficeReserveList");
    });
    // Must stay an assertion: the next line reads through the iterator.
    ASSERT_NE(list, sent.crend());
    // The raw body is searched, so no number parsing comes between the sent digits and the
    // comparison.
    EXPECT_TRUE(list->body.contains(":9007199254740993"));
}

TEST_F(PlacesTest, AppointmentsGoToTheirOwnServerAsTheSettingNamesItAtEachLoad)
{
    restPymService::RestPymService::setUp(QStringLiteral("http://127.0.0.1:9/elsewhere/"));
    // The setting is wrong while the caller is constructed and right before load(). A caller that
    // read it in its constructor would go to the wrong address.
    contents::Contents::config().reserveDomain = QStringLiteral("http://127.0.0.1:9/");
    UserReserveList::UserReserveList caller;
    contents::Contents::config().reserveDomain = reserveBase();
    int answers = 0;
    int connected = 0;
    caller.load()
        .then(platform::events::Callback([&] { ++answers; }))
        .catch2(platform::events::Callback([] { ADD_FAILURE() << "no answer"; }))
        .onConnected(platform::events::Callback([&] { ++connected; }));
    ASSERT_TRUE(answered(caller));
    // Lets events still waiting be delivered, so that a second call of a handler would be counted
    // before the totals are compared.
    pumpPending();
    EXPECT_EQ(server.requests().last().path, "/reserve//api/mainapi/UserReserveList");
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(connected, 1);
    // Asserted first because appointment() is read through a pointer below, and two rows are
    // needed for its choice to mean something.
    ASSERT_EQ(caller.data().Result.size(), 2);
    // The latest start is the user's appointment.
    EXPECT_EQ(caller.data().appointment()->Id, 42);
}

TEST_F(PlacesTest, AppointmentsNeedAValidSession)
{
    token = QStringLiteral("someone-else");
    OrderPostAddress caller;
    // A refused session is still an answered request: loaded() succeeds, and the refusal shows in
    // ErrorId and accepted(). Code that waits for an answer therefore has to ask accepted() too.
    ASSERT_TRUE(loaded(caller, [](auto& c) { c.load(0, 20); }));
    EXPECT_EQ(caller.data().ErrorId, -21);
    EXPECT_FALSE(caller.data().accepted());
}

TEST_F(PlacesTest, AFullPageAsksForTheNextOneAndAShorterPageEndsTheList)
{
    PostAddress offices(true, false);
    ASSERT_TRUE(loaded(offices, [](auto& c) { c.load(0, 20); }));
    EXPECT_TRUE(offices.data().accepted());
    EXPECT_EQ(offices.pageDataResult().links1.size(), 20);
    // The reply is judged by its row count: 20 rows are a full page and promise another, 19 end
    // the list.
    EXPECT_TRUE(offices.data().hasNextPage());

    answerWith("/api/mainapi/PostAddress", 200, firstRows("api/mainapi/postaddress.json", 19));
    ASSERT_TRUE(loaded(offices, [](auto& c) { c.load(20, 40); }));
    // The second page replaces the first, giving 19 rows and not 39. Whoever shows the whole list
    // has to keep the earlier pages.
    EXPECT_EQ(offices.data().Result.size(), 19);
    EXPECT_FALSE(offices.data().hasNextPage());

    OrderPostAddress branches(true, false);
    ASSERT_TRUE(loaded(branches, [](auto& c) { c.load(0, 20); }));
    ASSERT_EQ(branches.data().Result.size(), 20);
    EXPECT_TRUE(branches.data().hasNextPage());
    const OrderPostAddressRespondResultModel& branch = branches.data().Result.first();
    // The id has to be read as a 64-bit integer; by way of a double it would arrive one lower.
    EXPECT_EQ(branch.Id, branchId);
    EXPECT_EQ(branch.Activity.size(), 7);
    EXPECT_EQ(branches.pageDataResult().links1.size(), 20);
}

TEST_F(PlacesTest, ABookingIsNeverAnsweredFromTheCache)
{
    ReservePost::ReservePost booking;
    // Both callers are answered once while the server runs, so each has had a reply that could
    // have been stored.
    ASSERT_TRUE(loaded(booking, [](auto& c) { c.load(slot, branchId); }));
    EXPECT_TRUE(booking.data().accepted());
    PostOfficeReserveList::PostOfficeReserveList taken(true, true);
    ASSERT_TRUE(loaded(taken, [](auto& c) { c.load(slot, branchId); }));

    server.stop();
    // The two callers repeat their requests with the server gone. The booking must report
    // CONNECTION_ERROR, since an old success would claim an appointment that was not made, while
    // the list of taken slots may come from its stored answer.
    for (BaseCaller* caller : std::initializer_list<BaseCaller*>{&booking, &taken}) {
        OutcomeLog log(*caller);
        caller->reLoad(0);
        advance(0);
        ASSERT_TRUE(answered(*caller));
        // value(0) gives an empty text when nothing was logged, so a missing event fails here
        // without reading past the list.
        EXPECT_EQ(log.lines.value(0), "own:" + (caller == &booking ? RestPymEvent::CONNECTION_ERROR : RestPymEvent::SERVER_RESULT));
    }
}

TEST_F(PlacesTest, ACachedPlaceListIsFreshForTenMinutesByDefault)
{
    // Each answer from the network is stored again: the second round is 11
    // minutes after the first round's answer.
    GetCities first;
    ASSERT_TRUE(loaded(first, [](auto& c) { c.load("0", ""); }));
    for (const auto& [minutes, networkAnswer] : {std::pair{5, RestPymEvent::SERVER_RESULT},
                                                 std::pair{11, RestPymEvent::SERVER_WAS_UPDATED}}) {
        // The clock moves in milliseconds: 5 minutes are 300000, within the ten minutes, and 11
        // minutes are 660000, beyond them.
        advance(minutes * 60 * 1000);
        GetCities again;
        OutcomeLog log(again);
        again.load("0", "");
        stepFrames(2);
        ASSERT_TRUE(answered(again));
        // The stored answer can satisfy the wait above on its own; this lets the network's answer
        // come in before the log is compared.
        pumpPending();
        // Two events are expected in each round, the stored answer first. The network's answer is
        // a plain SERVER_RESULT after 5 minutes and SERVER_WAS_UPDATED after 11.
        EXPECT_EQ(log.lines.filter("own:"), (QStringList{"own:" + RestPymEvent::SERVER_RESULT, "own:" + networkAnswer})) << minutes;
        EXPECT_EQ(again.data().Result.size(), 3);
    }
}

namespace {

// Builds a branch whose activities get the Ids 1, 2, 3 and so on by position, so a test can tell
// which element was chosen even when day names repeat. The days are taken as given, with no test
// of spelling or duplicates.
OrderPostAddressRespondResultModel branchWithDays(const QStringList& days)
{
    OrderPostAddressRespondResultModel branch;
    int id = 1;
    for (const QString& day : days) {
        OrderPostAddressRespondResultModelActivityModel activity;
        activity.Day = day;
        activity.Id = id++;
        activity.End = QStringLiteral("16:30:00");
        branch.Activity.append(activity);
    }
    return branch;
}

} // namespace

TEST_F(PlacesTest, TheActivityOfADayIsTheFirstElementNamedForItsWeekday)
{
    clock().setEpochStart(QDateTime(QDate(2026, 12, 28), QTime(10, 0)).toMSecsSinceEpoch()); // a Monday
    const auto branch = branchWithDays({"monday", "Sunday", "Monday", "Monday", "Friday"});
    // The argument counts days from today: Monday plus 6 is Sunday, and plus 7 is Monday again. Of
    // the two Monday elements, Ids 3 and 4, the first wins.
    EXPECT_EQ(branch.currentDateActivity(6).Id, 2);  // Sunday
    EXPECT_EQ(branch.currentDateActivity(7).Id, 3);  // Monday, never "monday"
    EXPECT_EQ(branch.currentDateActivity().Id, 3);
    // Time() is the hour of today's closing time, so "16:30:00" gives "16".
    EXPECT_EQ(branch.Time(), "16");

    // Friday, the weekly day off, has no name, and a closed day the default activity.
    for (int skip : {4, 1}) {
        const auto closed = branch.currentDateActivity(skip);
        // An Id of -1 marks the default activity, as the branch's own elements count from 1 here.
        EXPECT_EQ(closed.Id, -1) << skip;
        EXPECT_EQ(closed.Start, "00:00:00");
        EXPECT_EQ(closed.End, "00:00:00");
        EXPECT_EQ(closed.Waiting, 1440);
        EXPECT_EQ(closed.Day, "");
    }

    // The answer's own "Time" is kept apart and never read.
    OrderPostAddressRespondResultModel closedToday;
    // The clock still says Monday and the one activity is for Tuesday, so Time() falls back to the
    // default "00:00:00" and gives "00", not the "99" of the reply.
    com::velqorapp::JSONParser::parse(QStringLiteral(R"({"Time":"99","Activity":[{"Day":"Tuesday"}]})"), closedToday);
    EXPECT_EQ(closedToday.Activity.size(), 1);
    EXPECT_EQ(closedToday.Time(), "00");
}

TEST_F(PlacesTest, AnHourRowIsACopyOfTheActivityStartingAtItsDate)
{
    const auto activity = branchWithDays({"Monday"}).Activity.first();
    const auto row = activity.linkData(slot).dynamicData.value<OrderPostAddressRespondResultModelActivityModel>();
    EXPECT_EQ(row._currentDate, slot);
    EXPECT_EQ(row.End, activity.End);
    EXPECT_EQ(row.Id, activity.Id);
    // linkData() sets the date on its copy, so one activity can serve for many rows without their
    // dates mixing.
    EXPECT_FALSE(activity._currentDate.isValid());
}

TEST_F(PlacesTest, ASlotIsMarkedOnlyByARowStartingAtItsVeryMillisecond)
{
    PostOfficeReserveListRespond day;
    com::velqorapp::JSONParser::parse(
        QStringLiteral(R"({"Result":[{"ReservedDate":"2026-12-28T09:00:00+03:30","IsItYou":true},
                                    {"ReservedDate":"2026-12-28T09:15:01+03:30","IsItYou":false},
                                    {"ReservedDate":"2026-12-28T09:30:00+03:30","IsItYou":false}]})"),
        day);
    // A current time one day earlier keeps the first three slots in the future, so their state
    // depends on the rows alone.
    const QDateTime before = slot.addDays(-1);
    using Slot = PostOfficeReserveListRespond::Slot;
    EXPECT_EQ(day.slotAt(slot, before), Slot::Yours);
    // The row at 09:15:01 is one second late, so it does not mark the 09:15 slot. A comparison by
    // minute would have made it Taken.
    EXPECT_EQ(day.slotAt(slot.addSecs(15 * 60), before), Slot::Free);
    EXPECT_EQ(day.slotAt(slot.addSecs(30 * 60), before), Slot::Taken);
    // No row starts at 09:45, but the current time is 09:46: a slot already past counts as taken.
    EXPECT_EQ(day.slotAt(slot.addSecs(45 * 60), slot.addSecs(46 * 60)), Slot::Taken);
}
