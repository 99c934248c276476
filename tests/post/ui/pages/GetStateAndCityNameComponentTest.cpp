/*
 * Checks a filter made of a province caption and a city caption, each opening a list in the second
 * menu, with a close button to clear each choice. A tap fetches the list, a pick writes the id and
 * name into the component's public fields, and the callback given to setup() is told of the
 * change. The city list depends on the chosen province, so changing or clearing the province
 * clears the city too. Answers are kept, so one tap may show a stored list and then a fresh one,
 * which the helpers allow for.
 */
#include "post/ui/pages/GetStateAndCityNameComponent.h"

#include "PlacePickerTesting.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/PreLoader.h"

#include <algorithm>

namespace post::ui::pages {

namespace {

const QString serviceState = QStringLiteral("/Api/MainApi/ServiceState");
const QString serviceCity = QStringLiteral("/Api/MainApi/ServiceCity");

class GetStateAndCityNameComponentTest : public PlacePickerTest
{
protected:
    GetStateAndCityNameComponentTest()
    {
        const auto clip = library.create(QStringLiteral("GetStateAndCityNameComponent"));
        clip->setY(200);
        // The stage holds the component from here on, so the plain pointer in filter stays usable
        // after the local clip is gone.
        stage().addChild(clip);
        filter = qobject_cast<GetStateAndCityNameComponent*>(clip.get());
        filter->setup([this] { ++changes; });
    }
    void tapPart(const char* name) { tapOn(*filter->getChildByName(QString::fromLatin1(name))); }
    bool busy() const { return Obj::findThisClass<PreLoader>(filter)->visible(); }
    // Opens a list by its caption and picks the entry of that title, once
    // a list holds it (a stored answer may show first).
    void choose(const char* caption, const QString& title)
    {
        tapPart(caption);
        // Waits for the title and not just for an open menu, since a stored list without it may
        // show first. Titles are read only while the menu shows, and each round moves one frame
        // on.
        ASSERT_TRUE(pumpUntil([&] {
            stepFrames(1);
            const std::vector<QString> titles = second->show ? titlesOn(*second) : std::vector<QString>{};
            return std::find(titles.begin(), titles.end(), title) != titles.end();
        }));
        open();
        pressTitled(*second, title);
    }
    bool opensOn(const char* caption)
    {
        return opens(*second, [&] { tapPart(caption); });
    }
    QString message() const { return second->shownContent()->mainTXT; }

    GetStateAndCityNameComponent* filter = nullptr;
    int changes = 0;
};

// The callback runs once for each user action, not for each field: clearing the province also
// empties the city, yet adds only one to the count.
TEST_F(GetStateAndCityNameComponentTest, AProvinceThenACityAreChosenFromTheirListsAndEachChangeIsTold)
{
    ASSERT_TRUE(opens(*second, [&] {
        tapPart("stateName_mc");
        // Looked at inside the action, right after the tap, because the sign is gone again once
        // the list is open.
        EXPECT_TRUE(busy());
    }));
    EXPECT_FALSE(busy());
    EXPECT_EQ(message(), "استان ها");
    EXPECT_EQ(titlesOn(*second), (std::vector<QString>{"بازگشت", "", "تهران", "اصفهان", "خراسان رضوی"}));
    EXPECT_EQ(second->shownContent()->buttonList[2].data()->buttonFrame, 2u);
    // One value for each entry: the first two belong to the back and blank entries, the rest to
    // the places. The city list below has the two values the other way round.
    EXPECT_EQ(second->shownContent()->buttonsInterface, (std::vector<unsigned>{0, 0, 2, 2, 2}));
    pressTitled(*second, "تهران");
    EXPECT_EQ(filter->stateId, 8);
    EXPECT_EQ(filter->stateName, "تهران");
    EXPECT_EQ(changes, 1);

    ASSERT_TRUE(opensOn("cityName_mc"));
    EXPECT_EQ(message(), "شهر ها");
    EXPECT_EQ(second->shownContent()->buttonList[2].data()->buttonFrame, 1u);
    EXPECT_EQ(second->shownContent()->buttonsInterface, (std::vector<unsigned>{2, 2, 0, 0, 0}));
    pressTitled(*second, "شمیرانات");
    EXPECT_EQ(filter->cityId, 302);
    EXPECT_EQ(filter->cityName, "شمیرانات");
    EXPECT_EQ(changes, 2);

    // Checked before the province list is opened again, while there is exactly one request for
    // each list.
    const QList<StandIn::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, serviceState.toUtf8());
    EXPECT_TRUE(requests[0].query.isEmpty());
    EXPECT_EQ(requests[1].path, serviceCity.toUtf8());
    EXPECT_EQ(requests[1].queryValue("stateId"), QString("8"));

    choose("stateName_mc", "اصفهان");
    EXPECT_EQ(filter->stateId, 4);
    // City 302 belonged to the previous province, so choosing province 4 resets id and name along
    // with it.
    EXPECT_EQ(filter->cityId, 0);
    EXPECT_EQ(filter->cityName, "");
    EXPECT_EQ(changes, 3);
    choose("cityName_mc", "ری");
    tapPart("closeCity_mc");
    EXPECT_EQ(filter->cityId, 0);
    EXPECT_EQ(filter->stateId, 4);
    EXPECT_EQ(changes, 5);
    choose("cityName_mc", "ری");
    tapPart("closeState_mc");
    EXPECT_EQ(filter->stateId, 0);
    EXPECT_EQ(filter->stateName, "");
    EXPECT_EQ(filter->cityId, 0);
    EXPECT_EQ(filter->cityName, "");
    // Picking the city again is the sixth change and closing the province the seventh, though that
    // one tap clears both.
    EXPECT_EQ(changes, 7);
}

// Without a province the city tap sends no request and only shows a hint. For provinces, a
// refusal, an empty list and unreadable text all end in the same message with the busy sign off.
TEST_F(GetStateAndCityNameComponentTest, ACityBeforeAProvinceOrAListThatCannotBeShownIsExplained)
{
    ASSERT_TRUE(opensOn("cityName_mc"));
    EXPECT_EQ(message(), "لطفا استان مورد نظر خود را انتخاب نمایید.");
    EXPECT_TRUE(server.requests().isEmpty());

    const QString noStates = "در حال حاضر امکان نمایش استان ها وجود ندارد";
    qsizetype sent = 0;
    // The refusal carries a place in its result on purpose: the error id decides, and the place
    // must not be offered.
    for (const QByteArray& body : {QByteArray(R"({"ErrorId":-1,"ErrorTitle":"x","Result":[{"Id":8,"Title":"a"}]})"),
                                   QByteArray(R"({"ErrorId":0,"ErrorTitle":"","Result":[]})"), QByteArray("{not json")}) {
        answer(serviceState, body, 1);
        ASSERT_TRUE(opensOn("stateName_mc")) << body.constData();
        // A kept answer can show before the server has taken this body: the
        // next tap must not go before it has.
        ++sent;
        ASSERT_TRUE(pumpUntil([&] { return server.requests().size() >= sent; }));
        EXPECT_EQ(message(), noStates) << body.constData();
        EXPECT_FALSE(busy());
    }
    // The city list can be asked for only once a province is chosen; this pick is also the single
    // change counted at the end.
    choose("stateName_mc", "تهران");
    answer(serviceCity, R"({"ErrorId":0,"ErrorTitle":"","Result":[]})", 1);
    ASSERT_TRUE(opensOn("cityName_mc"));
    EXPECT_EQ(message(), "در حال حاظر امکان نمایش استان ها وجود ندارد");
    EXPECT_EQ(changes, 1);
}

// The first pick leaves an answer stored. The next tap shows that one with five entries, then the
// late answer with four: back, blank and two provinces.
TEST_F(GetStateAndCityNameComponentTest, AStoredAnswerAndTheFreshOneAfterItOpenTheListTwice)
{
    choose("stateName_mc", "تهران");
    // The fresh answer comes late enough for the stored one to show first.
    answer(serviceState, places({{8, "تهران"}, {9, "قم"}}), -1, "normal", 300);
    ASSERT_TRUE(opensOn("stateName_mc"));
    EXPECT_EQ(titlesOn(*second).size(), 5u) << "the stored list first";
    // The action is empty: no second tap is made, and the menu has to open again by itself when
    // the fresh answer arrives.
    ASSERT_TRUE(opens(*second, [] {}));
    EXPECT_EQ(titlesOn(*second).size(), 4u) << "then the fresh one";
    pressTitled(*second, "قم");
    EXPECT_EQ(filter->stateId, 9);
}

// The component is kept alive after removal, so it is leaving the stage, not its destruction, that
// must stop the repeated request.
TEST_F(GetStateAndCityNameComponentTest, LeavingTheDisplayDropsTheWaitingResend)
{
    answer(serviceState, {}, -1, "drop");
    tapPart("stateName_mc");
    ASSERT_TRUE(pumpUntil([&] { return !hub.empty(); }));
    EXPECT_EQ(hub[0].type, post::core::EventManager::CONNECTION_ERROR);
    EXPECT_TRUE(busy());
    const qsizetype sent = server.requests().size();
    const auto kept = stage().removeChild(filter);
    advance(20000);
    EXPECT_FALSE(resent(sent));
}

} // namespace

} // namespace post::ui::pages
