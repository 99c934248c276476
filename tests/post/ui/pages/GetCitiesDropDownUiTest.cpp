#include "post/ui/pages/GetCitiesDropDownUi.h"

#include "PlacePickerTesting.h"
#include "UnicodeStatic.h"
#include "post/ui/pages/PreLoader.h"

#include <algorithm>

namespace post::ui::pages {

using post::core::EventManager;
using post::core::Manager;

namespace {

const QString getCities = QStringLiteral("/api/mainapi/GetCities");

class GetCitiesDropDownUiTest : public PlacePickerTest
{
protected:
    // A box placed under the ones before it, named as the pages name them.
    GetCitiesDropDownUi& box(const QString& name)
    {
        const auto clip = library.create(QStringLiteral("GetCitiesDropDownUi"));
        clip->setName(name);
        // The count is read before the box is added, so with two children already on the stage it
        // lands at 240 and a tap on one box doesn't hit another.
        clip->setY(120 * stage().numChildren());
        stage().addChild(clip);
        return *qobject_cast<GetCitiesDropDownUi*>(clip.get());
    }
    static HubRecord choice(int id, const QString& group, const QString& kind)
    {
        // A record holds type, id, group, kind and text in that order, while the events dispatched
        // below take an empty string before group and kind.
        return {EventManager::GET_CITIES, id, group, kind, QString()};
    }
    // The record for finished work without a choice: id -1 with empty group and kind, so it cannot
    // be mistaken for a place.
    static HubRecord done() { return {EventManager::GET_CITIES, -1, QString(), QString(), QString()}; }
    // Needs both signs, as does enabled(). The two are not opposites: a box with touch off but
    // full alpha fails both.
    static bool greyed(const GetCitiesDropDownUi& b) { return !b.touchEnabled() && b.alpha() == 0.3; }
    static bool enabled(const GetCitiesDropDownUi& b) { return b.touchEnabled() && b.alpha() == 1; }
    static QString shown(const QString& text) { return UnicodeStatic::convert(text); }
    static bool busy(const GetCitiesDropDownUi& b) { return Obj::findThisClass<PreLoader>(&b)->visible(); }

    // Sets a province box up empty under country 1 and waits for its answer.
    GetCitiesDropDownUi& provinces(const QByteArray& list, const platform::events::Callback& onPick = {})
    {
        // The answer has to be in place before setup(), which asks for the list straight away when
        // the parent is given.
        answer(getCities, list);
        GetCitiesDropDownUi& state = box("group1_state");
        state.setup(0, "", 1, [this] { ++callStarts; }, onPick);
        // A box can finish by telling the hub or by opening the list, so either one ends the wait.
        EXPECT_TRUE(hubHeard(1) || general->show);
        return state;
    }

    // Counts the start callbacks of boxes made through provinces(); the other tests pass no such
    // callback.
    int callStarts = 0;
};

// Only the country box asks on creation. The province box asks once setup() gives it country 1,
// and the city box once the hub names province 8, which makes three requests in a known order.
TEST_F(GetCitiesDropDownUiTest, EachKindAsksForItsListWithItsParentAndShowsItsPrompt)
{
    GetCitiesDropDownUi& country = box("group1_contry");
    GetCitiesDropDownUi& state = box("group1_state");
    GetCitiesDropDownUi& city = box("group1_city");
    EXPECT_EQ(country.group(), "group1");
    EXPECT_EQ(city.kind(), GetCitiesDropDownUi::CITY);
    EXPECT_EQ(country.caption(), shown("انتخاب کشور"));
    EXPECT_EQ(state.caption(), shown("انتخاب استان"));
    EXPECT_EQ(city.caption(), shown("انتخاب شهر"));
    EXPECT_TRUE(busy(country)) << "a country box asks at once";
    ASSERT_TRUE(requestsReached(1));
    EXPECT_FALSE(busy(state));

    state.setup(0, "", 1);
    ASSERT_TRUE(requestsReached(2));
    // Stands for a choice in the province box: the city box of group1 takes id 8 as its parent,
    // though the province box itself never chose anything.
    Manager::eventDispacher->dispatchEvent(EventManager(EventManager::GET_CITIES, 8, QString(), "group1", "state"));
    ASSERT_TRUE(requestsReached(3));
    const QList<StandIn::Request> requests = server.requests();
    for (const StandIn::Request& request : requests) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/api/mainapi/GetCities");
    }
    // Both fields go out in each request as strings. A city request carries country "0" and only
    // the province id, so the server is told one parent at a time.
    EXPECT_EQ(bodyOf(requests[0]), (QJsonObject{{"CountryId", "0"}, {"StateId", ""}}));
    EXPECT_EQ(bodyOf(requests[1]), (QJsonObject{{"CountryId", "1"}, {"StateId", ""}}));
    EXPECT_EQ(bodyOf(requests[2]), (QJsonObject{{"CountryId", "0"}, {"StateId", "8"}}));
    // Four records are the three finished lists and the event dispatched by hand above.
    ASSERT_TRUE(hubHeard(4));
    EXPECT_EQ(std::count(hub.begin(), hub.end(), done()), 3) << "several places are never taken alone";
    EXPECT_FALSE(general->show);
    EXPECT_EQ(state.Id(), 0);
    EXPECT_FALSE(busy(country));
}

// A list of one place is chosen without opening the menu. The start callback runs, but the pick
// callback doesn't, because the user picked nothing.
TEST_F(GetCitiesDropDownUiTest, ALonePlaceIsTakenSilentlyAndOpensTheBoxBelow)
{
    int picks = 0;
    // The city box must exist before the province answer comes, since it learns its parent only
    // from the choice event.
    GetCitiesDropDownUi& city = box("group1_city");
    EXPECT_TRUE(enabled(city)) << "untouched until its group speaks";
    GetCitiesDropDownUi& state = provinces(places({{8, "تهران"}}), [&] { ++picks; });
    ASSERT_FALSE(hub.empty());
    // Only the first record is compared: the city box then asks in its turn and can add records of
    // its own.
    EXPECT_EQ(hub[0], choice(8, "group1", "state"));
    EXPECT_EQ(state.Id(), 8);
    EXPECT_EQ(state.Title(), "تهران");
    EXPECT_EQ(state.caption(), shown("تهران"));
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(callStarts, 1);
    EXPECT_EQ(city.ParetnId(), 8);
    EXPECT_TRUE(enabled(city));
    ASSERT_TRUE(requestsReached(2));
    EXPECT_EQ(bodyOf(server.requests()[1]), (QJsonObject{{"CountryId", "0"}, {"StateId", "8"}}));
}

// A stored id is looked up in the fetched list. Id 1 is found, so its title appears and only a
// finished record is sent; id 7 is missing, so the user gets the whole list to choose from.
TEST_F(GetCitiesDropDownUiTest, AStoredIdShowsItsTitleOrElseTheWholeListIsOffered)
{
    answer(getCities, places({{1, "ایران"}, {2, "افغانستان"}}));
    GetCitiesDropDownUi& country = box("group1_contry");
    ASSERT_TRUE(hubHeard(1));
    // Drops the record of the request made on creation, so that the next wait is for the answer to
    // setup().
    hub.clear();
    country.setup(1, "", 0);
    ASSERT_TRUE(hubHeard(1));
    EXPECT_EQ(hub, std::vector<HubRecord>{done()});
    EXPECT_EQ(country.Title(), "ایران");
    EXPECT_EQ(country.caption(), shown("ایران"));
    EXPECT_FALSE(general->show);

    int picks = 0;
    hub.clear();
    ASSERT_TRUE(opens(*general, [&] { country.setup(7, "", 0, {}, [&] { ++picks; }); }));
    // The places follow the back entry and a blank one, so index 2 is the first place and index 3
    // the second, with id 2.
    EXPECT_EQ(titlesOn(*general), (std::vector<QString>{"بازگشت", "", "ایران", "افغانستان"}));
    EXPECT_EQ(general->shownContent()->buttonList[2].data()->buttonFrame, 3u);
    EXPECT_EQ(general->shownContent()->buttonList[3].data()->id, QVariant(2));
    EXPECT_EQ(general->shownContent()->buttonsInterface, (std::vector<unsigned>{1, 1, 2, 2}));
    EXPECT_TRUE(general->shownContent()->mainTXT.isEmpty());
    // While the list is open nothing has been told yet; the choice itself is the only record that
    // follows, with no finished record beside it.
    EXPECT_TRUE(hub.empty());
    pressTitled(*general, "افغانستان");
    EXPECT_EQ(country.Id(), 2);
    EXPECT_EQ(country.Title(), "افغانستان");
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(hub, std::vector<HubRecord>{choice(2, "group1", "contry")});
}

// Country 1 is the one country that opens the province box. Another id, here 2, disables both
// boxes below it and clears their id, title and parent.
TEST_F(GetCitiesDropDownUiTest, CountryOneOpensTheProvincesAndAnyOtherGreysAndEmptiesWhatLiesBelow)
{
    answer(getCities, places({{8, "تهران"}, {4, "اصفهان"}}));
    GetCitiesDropDownUi& state = box("group1_state");
    GetCitiesDropDownUi& city = box("group1_city");
    GetCitiesDropDownUi& other = box("group2_state");
    // Parent 8 is given but no stored id, so the box drops the parent and stays greyed until a
    // province event arrives.
    city.setup(0, "", 8);
    EXPECT_TRUE(greyed(city)) << "a city box set up empty waits for its province";
    EXPECT_EQ(city.ParetnId(), 0);

    Manager::eventDispacher->dispatchEvent(EventManager(EventManager::GET_CITIES, 1, QString(), "group1", "contry"));
    EXPECT_TRUE(enabled(state));
    EXPECT_EQ(state.ParetnId(), 1);
    // Checked before the answer is waited for, because the busy sign goes once the list is in.
    EXPECT_TRUE(busy(state));
    EXPECT_FALSE(busy(other)) << "another group is not concerned";
    ASSERT_TRUE(requestsReached(1));

    Manager::eventDispacher->dispatchEvent(EventManager(EventManager::GET_CITIES, 4, QString(), "group1", "state"));
    EXPECT_TRUE(enabled(city));
    EXPECT_EQ(city.ParetnId(), 4);
    // Two dispatched events and the two finished lists they led to make four; the setup() below
    // adds the fifth.
    ASSERT_TRUE(hubHeard(4));

    // Gives the province box a title and an id first, so that the emptying checked below has
    // something to remove.
    state.setup(8, "", 1);
    ASSERT_TRUE(hubHeard(5));
    EXPECT_EQ(state.Title(), "تهران");
    // The city box is emptied by the country event as well, without a province event in between.
    Manager::eventDispacher->dispatchEvent(EventManager(EventManager::GET_CITIES, 2, QString(), "group1", "contry"));
    for (const GetCitiesDropDownUi* below : {&state, &city}) {
        EXPECT_TRUE(greyed(*below));
        EXPECT_EQ(below->Id(), 0);
        EXPECT_TRUE(below->Title().isNull());
        EXPECT_EQ(below->ParetnId(), 0);
    }
    EXPECT_EQ(state.caption(), shown("انتخاب استان"));
    // Taken after the earlier requests have been answered, so an unchanged number shows that the
    // tap asked for nothing.
    const qsizetype asked = server.requests().size();
    tapOn(state);
    pumpPending();
    EXPECT_EQ(server.requests().size(), asked) << "a greyed box takes no tap";
}

// Place 8 is first taken alone from a one-entry list. The tap then fetches two places and opens
// the menu, and going back leaves 8 chosen, sends a finished record and skips the pick callback.
TEST_F(GetCitiesDropDownUiTest, BackFromTheListKeepsTheChoiceAndSaysTheWorkIsDone)
{
    int picks = 0;
    GetCitiesDropDownUi& state = provinces(places({{8, "تهران"}}), [&] { ++picks; });
    answer(getCities, places({{8, "تهران"}, {4, "اصفهان"}}));
    hub.clear();
    ASSERT_TRUE(opens(*general, [&] { tapOn(state); }));
    EXPECT_EQ(callStarts, 2);
    pressTitled(*general, "بازگشت");
    EXPECT_EQ(hub, std::vector<HubRecord>{done()});
    EXPECT_EQ(state.Id(), 8);
    EXPECT_EQ(state.Title(), "تهران");
    EXPECT_EQ(picks, 0);
}

// removeListener() stops only the taps. A province event still sets the parent and fetches the
// list, and setup() with stored id 4 still finds its title.
TEST_F(GetCitiesDropDownUiTest, ABoxSwitchedOffIgnoresTapsButFollowsSetupAndTheHub)
{
    answer(getCities, places({{8, "تهران"}, {4, "اصفهان"}}));
    GetCitiesDropDownUi& city = box("group1_city");
    city.removeListener();
    tapOn(city);
    pumpPending();
    EXPECT_TRUE(server.requests().isEmpty());

    Manager::eventDispacher->dispatchEvent(EventManager(EventManager::GET_CITIES, 8, QString(), "group1", "state"));
    EXPECT_EQ(city.ParetnId(), 8);
    ASSERT_TRUE(requestsReached(1));
    // The dispatched event and the finished list; setup() then brings the third record.
    ASSERT_TRUE(hubHeard(2));
    city.setup(4, "", 8);
    ASSERT_TRUE(hubHeard(3));
    EXPECT_EQ(city.Title(), "اصفهان");

    city.addListener();
    EXPECT_TRUE(opens(*general, [&] { tapOn(city); }));
}

// A refusal gives two records in order, the error with the server's title and then the finished
// one, and the busy sign goes. The failed list isn't kept, so the tap sends a second request.
TEST_F(GetCitiesDropDownUiTest, ARefusalIsReportedOnceAndTheNextTapAsksAgain)
{
    answer(getCities, R"({"ErrorId":-3,"ErrorTitle":"سرویس در دسترس نیست","Result":null})");
    GetCitiesDropDownUi& country = box("group1_contry");
    ASSERT_TRUE(hubHeard(2));
    EXPECT_EQ(hub[0], (HubRecord{EventManager::ERROR, 0, QString(), QString(), "سرویس در دسترس نیست"}));
    EXPECT_EQ(hub[1], done());
    EXPECT_FALSE(busy(country));

    answer(getCities, places({{1, "ایران"}, {2, "افغانستان"}}));
    EXPECT_TRUE(opens(*general, [&] { tapOn(country); }));
    EXPECT_EQ(server.requests().size(), 2);
}

// A dropped connection leaves a resend waiting. Taking the box off the stage has to cancel it,
// even while the object itself lives on.
TEST_F(GetCitiesDropDownUiTest, ABoxThatLeavesTheDisplayDropsItsWaitingResend)
{
    answer(getCities, {}, -1, "drop");
    GetCitiesDropDownUi& country = box("group1_contry");
    ASSERT_TRUE(hubHeard(1));
    EXPECT_EQ(hub[0].type, EventManager::CONNECTION_ERROR);
    EXPECT_TRUE(busy(country)) << "the busy sign waits for the resend";
    const qsizetype sent = server.requests().size();
    // Kept alive: the page may hold it a while after it left.
    const auto kept = stage().removeChild(&country);
    advance(20000);
    EXPECT_FALSE(resent(sent));
}

// A box off the stage doesn't hear the hub, and the missed event isn't replayed when it returns,
// so the test sends the same event a second time.
TEST_F(GetCitiesDropDownUiTest, ABoxPutBackOnTheDisplayFollowsItsGroupAgain)
{
    answer(getCities, places({{301, "تهران"}, {302, "شمیرانات"}}));
    GetCitiesDropDownUi& city = box("group1_city");
    const auto kept = stage().removeChild(&city);
    Manager::eventDispacher->dispatchEvent(EventManager(EventManager::GET_CITIES, 8, QString(), "group1", "state"));
    EXPECT_EQ(city.ParetnId(), 0) << "off the display";
    stage().addChild(kept);
    Manager::eventDispacher->dispatchEvent(EventManager(EventManager::GET_CITIES, 8, QString(), "group1", "state"));
    EXPECT_EQ(city.ParetnId(), 8);
    // Both dispatched events count, heard by the box or not, and the finished list is the third.
    ASSERT_TRUE(hubHeard(3));
    EXPECT_EQ(hub.back(), done());
}

} // namespace

} // namespace post::ui::pages
