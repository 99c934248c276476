/*
 * Tests the saved-address page and the row it lists, against a local server and under a holder
 * that records page changes. Without an address in its page data the page fetches the list and
 * adds new entries; with one it becomes an edit form and fetches no list. A postal code lookup
 * fills address, state and city through a yes or no dialog, and a send is checked field by field
 * before it leaves. Success shows as a refresh, a refused list or update as another page change.
 * The clock is moved by hand to see which failed requests are repeated.
 */
#include "post/ui/pages/UserAddressListUi.h"

#include "AccountPageTesting.h"
#include "Obj.h"
#include "appManager/AppEvent.h"
#include "appManager/AppEventContent.h"
#include "dataManager/GlobalStorage.h"
#include "post/core/UserManager.h"
#include "post/ui/linkItem/UserAddressListLinkItem.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using linkItem::UserAddressListLinkItem;
using post::core::EventManager;

const QByteArray listPath = "/api/mainapi/UserAddressList";
const QByteArray addPath = "/api/mainapi/AddUserAddress";
const QByteArray updatePath = "/api/mainapi/UpdateUserAddress";
const QByteArray removePath = "/api/mainapi/RemoveUserAddress";
const QByteArray lookupPath = "/api/mainapi/GetAddressByPostalCodev2";
const QString lookedUpAddress = QStringLiteral("خیابان آزادی، کوچه یاس، پلاک ۱۲");

QByteArray addresses(int count)
{
    // The ids run upwards from 100, so three rows get 100, 101 and 102. A count of 0 gives a valid
    // reply with an empty list, which is how tests start with nothing saved.
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(QJsonObject{{"Address", QStringLiteral("تهران، خیابان آزادی، پلاک %1").arg(i + 1)},
                                {"Id", 100 + i},
                                {"Latitude", "35.6997"},
                                {"Longitiude", "51.3380"},
                                {"StateId", 8},
                                {"TownId", 301},
                                {"State", "تهران"},
                                {"Town", "تهران"},
                                {"PostalCode", "1345678901"}});
    return QJsonDocument(QJsonObject{{"ErrorId", 0}, {"ErrorTitle", ""}, {"Result", rows}}).toJson(QJsonDocument::Compact);
}

// What a page change carried: its page id, or "refresh".
QString changeOf(appManager::AppEvent* event)
{
    // The refresh is asked for first, so that it gets its own word whatever id the event carries.
    if (appManager::AppEvent::isRefereshEvent(event))
        return QStringLiteral("refresh");
    // Only some page changes carry a link. For the others the cast gives null and the event's own
    // id is used.
    const auto* content = dynamic_cast<appManager::AppEventContent*>(event);
    return content != nullptr ? content->linkData.id : event->myID;
}

// The address book of the shipped screens under a holder that writes down
// the page changes, with one place list that holds every id the tests use
// and a stored sign-in token.
class UserAddressListUiTest : public AccountPageTest
{
protected:
    void SetUp() override
    {
        AccountPageTest::SetUp();
        // The token is stored before a page exists; the lookup test expects it back in the
        // request's user header.
        GlobalStorage::save(post::core::UserManager::tokenKey, validToken);
        // One answer serves every level, whichever parent is asked for. Country, states and cities
        // are told apart only by the ids the test or the lookup chooses.
        answerWith(QStringLiteral("/api/mainapi/GetCities"), 200,
                   R"({"ErrorId":0,"ErrorTitle":"","Result":[{"Id":1,"Title":"ایران"},{"Id":8,"Title":"تهران"},)"
                   R"({"Id":4,"Title":"اصفهان"},{"Id":301,"Title":"شهر تهران"},{"Id":120,"Title":"شهر اصفهان"}]})");
        // Pages and rows are added under this clip, and the page changes they send are heard here.
        // The listener writes into the fixture, so the stage is emptied before the fixture goes.
        holder = platform::display::make<platform::display::Clip>();
        stage().addChild(holder);
        holder->addEventListener(appManager::AppEvent::PAGE_CHANGES,
                                 [this](appManager::AppEvent* e) { changes << changeOf(e); });
    }
    void TearDown() override
    {
        stage().removeChildren();
        AccountPageTest::TearDown();
    }

    UserAddressListUi& page(const QVariant& address = {})
    {
        // An empty address makes the list page and a saved one the edit page. The clip is added to
        // the holder before setUp, and the holder keeps it alive, so the returned reference is
        // good only until the clip is removed.
        const auto clip = library.create(QStringLiteral("UserAddressListUi"));
        holder->addChild(clip);
        auto& made = *qobject_cast<UserAddressListUi*>(clip.get());
        contents::PageData data;
        data.dynamicData = address;
        made.setUp(data);
        return made;
    }
    // The list page once its saved addresses are in.
    UserAddressListUi& listPage(int saved)
    {
        // The answer is in place before the page is made, because setting the page up already
        // sends the request.
        answerWith(QString::fromLatin1(listPath), 200, addresses(saved));
        UserAddressListUi& made = page();
        // Both conditions are needed: a hidden busy sign alone could also be seen before the
        // request has gone out.
        EXPECT_TRUE(until([&] { return countOf(listPath) >= 1 && !made.preLoader()->visible(); }));
        settle();
        return made;
    }
    // Every field differs from what the lookup answers, so a test can tell the saved address from
    // a looked-up one. The state and city ids, 4 and 120, are both in the place list.
    static UserAddressListUi::Address saved()
    {
        UserAddressListUi::Address address;
        address.Address = QStringLiteral("اصفهان، خیابان چهارباغ، کوچه ۵");
        address.Id = 7;
        address.Latitude = QStringLiteral("32.6546");
        address.Longitiude = QStringLiteral("51.668");
        address.StateId = 4;
        address.TownId = 120;
        address.State = QStringLiteral("اصفهان");
        address.Town = QStringLiteral("اصفهان");
        address.PostalCode = QStringLiteral("8145678912");
        return address;
    }
    // The lookup's answer for a city of the place list.
    static QByteArray lookupAnswer()
    {
        // The lookup gives its ids as text, while the saved addresses hold them as numbers. The
        // pickers must end up with 8 and 301 either way.
        const QJsonObject found{{"State", "تهران"}, {"Town", "تهران"}, {"Address", lookedUpAddress},
                                {"StateId", "8"},    {"TownId", "301"}};
        return QJsonDocument(QJsonObject{{"ErrorId", 0}, {"ErrorTitle", ""}, {"Result", found}})
            .toJson(QJsonDocument::Compact);
    }
    void typeCode(UserAddressListUi& made, const QString& code)
    {
        made.postalCode()->setText(code);
        // The frames give the page time to react to the text and a dialog time to appear.
        stepFrames(8);
    }
    // Sets the postal code and takes the address the lookup finds.
    void takeLookup(UserAddressListUi& made, const QString& code)
    {
        // The assertions in this helper end only the helper, not the test that called it, so a
        // failure here is followed by further ones in the caller.
        answerWith(QString::fromLatin1(lookupPath), 200, lookupAnswer());
        typeCode(made, code);
        ASSERT_TRUE(until([&] { return shownText() == lookedUpAddress; }));
        ASSERT_TRUE(press(*second, QStringLiteral("بله")));
        // The city's title appears only after its picker has loaded the place list, so the form is
        // complete once it shows.
        ASSERT_TRUE(until([&] { return made.picker("city")->Title() == QStringLiteral("شهر تهران"); }));
    }

    platform::display::Ref<platform::display::Clip> holder;
    QStringList changes;
};

TEST_F(UserAddressListUiTest, TheListPageSetsItsFormUpAndFetchesTheSavedAddresses)
{
    UserAddressListUi& made = listPage(3);
    // Frame 1 of the map button stands for no chosen point and frame 2 for a chosen one, as the
    // map and edit tests show.
    EXPECT_EQ(made.mapButton()->currentFrame(), 1);
    EXPECT_EQ(made.sendIcon()->currentFrameLabel(), QStringLiteral("add"));
    EXPECT_FALSE(made.addressField()->enabled()) << "the address is not typed";
    EXPECT_EQ(made.addressField()->title(), QStringLiteral("آدرس :"));
    EXPECT_EQ(made.postalCode()->title(), QStringLiteral("کد پستی:"));
    EXPECT_EQ(made.postalCode()->textField()->engine().maxChars(), 10);
    EXPECT_FALSE(made.picker("contry")->visible());
    EXPECT_EQ(made.picker("contry")->Id(), 1);
    // Country 1 is preset and hidden, and it is the parent of the state box. The state has id 0
    // because nothing is chosen, and the city box has that 0 as its parent.
    EXPECT_EQ(made.picker("state")->ParetnId(), 1);
    EXPECT_EQ(made.picker("state")->Id(), 0);
    EXPECT_EQ(made.picker("city")->ParetnId(), 0);
    EXPECT_EQ(made.list()->length(), 3);
    // The page's own busy sign, not one of a picker's, goes once the list is in.
    EXPECT_EQ(made.preLoader(), Obj::get<PreLoader>(QStringLiteral("loader_mc"), &made));
    EXPECT_FALSE(made.preLoader()->visible());
    // The requests are kept in a local list because the iterator found next points into it.
    const auto requests = server.requests();
    const auto list = std::find_if(requests.begin(), requests.end(),
                                   [](const StandIn::Request& r) { return r.path.compare(listPath, Qt::CaseInsensitive) == 0; });
    ASSERT_NE(list, requests.end());
    EXPECT_EQ(list->method, "GET");

    // No box opens its list by a tap.
    const auto dialogBefore = general->shownContent();
    click(made.picker("state"));
    settle();
    EXPECT_EQ(general->shownContent(), dialogBefore);
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(UserAddressListUiTest, AListThatFailsTheReplyCheckSendsTheUserBack)
{
    answerWith(QString::fromLatin1(listPath), 200, R"({"ErrorId":-1,"ErrorTitle":"خطا در دریافت آدرس ها","Result":null})");
    UserAddressListUi& made = page();
    ASSERT_TRUE(until([&] { return !changes.isEmpty(); }));
    // The user is sent back and not refreshed, since loading the same page again would only repeat
    // the failing request.
    EXPECT_NE(changes.first(), QStringLiteral("refresh"));
    EXPECT_EQ(made.list()->length(), 0);
    EXPECT_EQ(shownText(), QStringLiteral("خطا در دریافت آدرس ها"));
}

TEST_F(UserAddressListUiTest, APostalCodeIsLookedUpOnceWhileFewerThanFiveAddressesAreSaved)
{
    answerWith(QString::fromLatin1(lookupPath), 200, lookupAnswer());
    UserAddressListUi& made = listPage(3);
    // Five digits are refused with a message on the spot, and no request goes out.
    typeCode(made, QStringLiteral("12345"));
    EXPECT_EQ(shownText(), QStringLiteral("کد پستی صحیح نمی باشد"));
    EXPECT_EQ(countOf(lookupPath), 0);

    typeCode(made, QStringLiteral("1345678901"));
    ASSERT_TRUE(until([&] { return countOf(lookupPath) == 1; }));
    const auto requests = server.requests();
    const StandIn::Request& lookup = *std::find_if(requests.begin(), requests.end(), [](const StandIn::Request& r) {
        return r.path.compare(lookupPath, Qt::CaseInsensitive) == 0;
    });
    EXPECT_EQ(lookup.queryValue("code"), QStringLiteral("1345678901"));
    // Postal code and method number travel in the query, while the user is identified by a header.
    EXPECT_EQ(lookup.queryValue("Methode"), QStringLiteral("2"));
    EXPECT_EQ(lookup.header("user"), validToken.toUtf8());
    ASSERT_TRUE(until([&] { return shownText() == lookedUpAddress; }));

    // Saying no changes nothing; the same text again asks nothing more.
    ASSERT_TRUE(press(*second, QStringLiteral("خیر")));
    EXPECT_EQ(made.addressField()->text(), "");
    EXPECT_EQ(made.picker("state")->Id(), 0);
    // The text equals the last one looked up, so the count stays at 1 even after the user said no.
    made.postalCode()->setText(QStringLiteral("1345678901"));
    settle();
    EXPECT_EQ(countOf(lookupPath), 1);

    // Yes fills the address and the boxes; the point stays.
    typeCode(made, QStringLiteral("1345678902"));
    ASSERT_TRUE(until([&] { return shownText() == lookedUpAddress; }));
    ASSERT_TRUE(press(*second, QStringLiteral("بله")));
    EXPECT_EQ(made.addressField()->text(), lookedUpAddress);
    ASSERT_TRUE(until([&] { return made.picker("city")->Title() == QStringLiteral("شهر تهران"); }));
    EXPECT_EQ(made.picker("state")->Id(), 8);
    EXPECT_EQ(made.picker("city")->Id(), 301);
}

TEST_F(UserAddressListUiTest, WithFiveSavedAddressesNoLookupIsMadeAndTheEmptyFormIsRefused)
{
    UserAddressListUi& made = listPage(5);
    // The same code is looked up when three addresses are saved. Only the number of saved rows
    // differs here.
    typeCode(made, QStringLiteral("1345678901"));
    settle();
    EXPECT_EQ(countOf(lookupPath), 0);
    EXPECT_FALSE(made.preLoader()->visible());
    EXPECT_EQ(made.addressField()->text(), "");
}

TEST_F(UserAddressListUiTest, SendingIsCheckedInOrderAndAnAdditionWithoutAPointSendsNullCoordinates)
{
    UserAddressListUi& made = listPage(0);
    // The form is wholly empty, yet the message speaks of the state, so that check comes before
    // the address and the code.
    click(made.sendButton());
    stepFrames(8);
    EXPECT_EQ(shownText(), QStringLiteral("لطفا استان خود را مشخص نمایید"));

    // The lookup fills state and city, so the cases below get past the first check and reach the
    // later ones.
    takeLookup(made, QStringLiteral("1345678901"));
    struct Case {
        QString address, code, message;
    };
    // Each case passes the checks before its own. The first is only white space, the second has 8
    // characters where more than 10 are asked for, and the third has a good address but no code.
    const Case cases[] = {
        {" \t ", "1345678901", "لطفا آدرس خود را وارد نمایید"},
        {"کوچه یاس", "1345678901", "لطفا آدرس را بیشتر از 10 حرف وارد نمایید"},
        {lookedUpAddress, "", "کد پستی صحیح نمی باشد"},
    };
    for (const Case& c : cases) {
        made.addressField()->setText(c.address);
        made.postalCode()->setText(c.code);
        click(made.sendButton());
        stepFrames(8);
        EXPECT_EQ(shownText(), c.message) << c.message.toStdString();
    }
    // None of the refused presses may have sent anything. The count is read after all of them.
    EXPECT_EQ(countOf(addPath), 0);

    made.addressField()->setText(lookedUpAddress);
    made.postalCode()->setText(QStringLiteral("1345678901"));
    click(made.sendButton());
    // The button is dimmed and takes no touches while the request is under way, so a second press
    // cannot add the address twice. It is full again at the end.
    EXPECT_EQ(made.sendButton()->alpha(), 0.3);
    EXPECT_FALSE(made.sendButton()->touchEnabled());
    ASSERT_TRUE(until([&] { return changes.contains(QStringLiteral("refresh")); }));
    const QJsonObject sent = lastBody(server.requests(), addPath);
    // Exactly six fields are sent. The coordinates are present as nulls and not left out, and
    // there is no Id because the entry is new.
    EXPECT_EQ(sent.size(), 6);
    EXPECT_EQ(sent["Address"].toString(), lookedUpAddress);
    EXPECT_TRUE(sent["Latitude"].isNull());
    EXPECT_TRUE(sent["Longitiude"].isNull());
    EXPECT_EQ(sent["StateId"].toInt(), 8);
    EXPECT_EQ(sent["TownId"].toInt(), 301);
    EXPECT_EQ(sent["PostalCode"].toString(), "1345678901");
    EXPECT_EQ(made.sendButton()->alpha(), 1);
}

// An addition whose answer was lost may have been saved: it is not sent again
// by itself, or the book could hold the address twice; the form stays as
// typed and usable, and the user's next press adds it once.
TEST_F(UserAddressListUiTest, AnAdditionWhoseAnswerWasLostIsNotSentAgainAndTheFormWorksOn)
{
    UserAddressListUi& made = listPage(0);
    takeLookup(made, QStringLiteral("1345678901"));
    StandIn::Behaviour drop;
    drop.mode = "drop";
    // Only the first addition is dropped, so the second press further down gets a normal answer.
    drop.times = 1;
    server.setBehaviour(QString::fromLatin1(addPath), drop);
    click(made.sendButton());
    // The busy ring may not have shown yet when the request is seen, so the
    // failure is awaited by its message.
    ASSERT_TRUE(until([&] { return !shownText().isEmpty(); }));
    stepFrames(8);
    EXPECT_EQ(countOf(addPath), 1);
    EXPECT_FALSE(made.preLoader()->visible());
    EXPECT_EQ(shownText(), QStringLiteral("دسترسی به اینترنت امکان پذیر نمی باشد"));
    EXPECT_EQ(made.sendButton()->alpha(), 1);
    EXPECT_TRUE(made.sendButton()->touchEnabled());
    // A minute is three times the twenty seconds after which other requests are repeated, so an
    // unwanted repeat would have shown in the count.
    advance(60000);
    settle();
    EXPECT_EQ(countOf(addPath), 1);
    EXPECT_TRUE(changes.isEmpty());

    click(made.sendButton());
    ASSERT_TRUE(until([&] { return changes.contains(QStringLiteral("refresh")); }));
    EXPECT_EQ(countOf(addPath), 2);
    EXPECT_EQ(lastBody(server.requests(), addPath)["Address"].toString(), lookedUpAddress);
}

TEST_F(UserAddressListUiTest, TheMapPointGoesOutAsDecimalTextsAndAPickFromABoxClearsIt)
{
    UserAddressListUi& made = listPage(0);
    click(made.mapButton());
    ASSERT_TRUE(made.point().has_value()) << "the desktop takes its fixed point";
    EXPECT_EQ(made.mapButton()->currentFrame(), 2);
    // The lookup sets state and city through the boxes as well, but unlike a pick by the user it
    // leaves the point alone.
    takeLookup(made, QStringLiteral("1345678901"));
    EXPECT_TRUE(made.point().has_value()) << "a lookup keeps the point";
    click(made.sendButton());
    ASSERT_TRUE(until([&] { return countOf(addPath) == 1; }));
    const QJsonObject sent = lastBody(server.requests(), addPath);
    // The coordinates are compared as text, so a change in their number of decimals would be
    // noticed too.
    EXPECT_EQ(sent["Latitude"].toString(), "35.704583");
    EXPECT_EQ(sent["Longitiude"].toString(), "51.390599");

    // A city the list does not hold opens that box's own list: a pick from it clears the point.
    answerWith(QString::fromLatin1(lookupPath), 200,
               QString::fromUtf8(lookupAnswer()).replace("\"301\"", "\"999\"").toUtf8());
    // The quotes are part of the replaced text, so only the city id becomes 999. The state is
    // still found; the city is not in the place list.
    typeCode(made, QStringLiteral("1345678902"));
    ASSERT_TRUE(until([&] { return shownText() == lookedUpAddress; }));
    ASSERT_TRUE(press(*second, QStringLiteral("بله")));
    // The general dialog may still hold earlier content, so the wait looks for the list itself by
    // its seven buttons and not only for an open dialog.
    ASSERT_TRUE(until([&] { return general->show && general->shownContent() != nullptr &&
                                   general->shownContent()->buttonList.size() == 7; }));
    stepFrames(8);
    ASSERT_TRUE(press(*general, QStringLiteral("شهر اصفهان")));
    // The point belonged to the earlier place. Choosing another city by hand makes it wrong, so it
    // goes and the map button returns to frame 1.
    EXPECT_FALSE(made.point().has_value());
    EXPECT_EQ(made.mapButton()->currentFrame(), 1);
    EXPECT_EQ(made.picker("city")->Id(), 120);
}

TEST_F(UserAddressListUiTest, TheEditPageShowsTheSavedAddressFetchesNoListAndAlwaysGoesBackAfterSending)
{
    UserAddressListUi& made = page(QVariant::fromValue(saved()));
    // The title shows that the place list has arrived; the ids alone could be set before it.
    ASSERT_TRUE(until([&] { return made.picker("city")->Title() == QStringLiteral("شهر اصفهان"); }));
    settle();
    EXPECT_EQ(countOf(listPath), 0);
    EXPECT_FALSE(made.preLoader()->visible());
    EXPECT_EQ(made.picker("state")->Id(), 4);
    EXPECT_EQ(made.picker("city")->ParetnId(), 4);
    // The saved coordinates are texts and are turned into numbers for the point. On sending they
    // become the same text again, 32.6546.
    ASSERT_TRUE(made.point().has_value());
    EXPECT_EQ(made.point()->lat, 32.6546);
    EXPECT_EQ(made.mapButton()->currentFrame(), 2);
    EXPECT_EQ(made.postalCode()->text(), "8145678912");
    EXPECT_EQ(made.addressField()->title(), QStringLiteral("آدرس:"));
    EXPECT_EQ(made.addressField()->text(), saved().Address);
    EXPECT_FALSE(made.addressField()->enabled());
    EXPECT_EQ(made.sendIcon()->currentFrameLabel(), QStringLiteral("edit"));
    EXPECT_EQ(countOf(lookupPath), 0) << "the saved code is no change";

    answerWith(QString::fromLatin1(updatePath), 200, R"({"ErrorId":-4,"ErrorTitle":"آدرس تکراری است","Result":null})");
    click(made.sendButton());
    // The update is refused by the server with a duplicate message, and the page still goes back.
    // The first change must therefore not be a refresh.
    ASSERT_TRUE(until([&] { return !changes.isEmpty(); }));
    EXPECT_NE(changes.first(), QStringLiteral("refresh"));
    EXPECT_EQ(shownText(), QStringLiteral("آدرس تکراری است"));
    const QJsonObject sent = lastBody(server.requests(), updatePath);
    // Unlike an addition, an update names the entry by its Id.
    EXPECT_EQ(sent["Id"].toInt(), 7);
    EXPECT_EQ(sent["Latitude"].toString(), "32.6546");
    EXPECT_EQ(sent["StateId"].toInt(), 4);
    EXPECT_EQ(sent["TownId"].toInt(), 120);

    // A changed code is looked up on the edit page too.
    typeCode(made, QStringLiteral("8145678913"));
    EXPECT_TRUE(until([&] { return countOf(lookupPath) == 1; }));
}

TEST_F(UserAddressListUiTest, SigningOutEmptiesTheAddressBookAndLeavesForHome)
{
    // Both kinds of page have to obey the sign-out. The recorded changes are cleared in each round
    // so that only its own page change is compared.
    for (const bool editing : {false, true}) {
        changes.clear();
        UserAddressListUi& made = editing ? page(QVariant::fromValue(saved())) : listPage(3);
        settle();
        post::core::Manager::userManager->logoff();
        // Nothing is awaited after the sign-out, so the page must empty itself and ask for home
        // within that call.
        EXPECT_EQ(changes, QStringList{QStringLiteral("home")}) << editing;
        EXPECT_EQ(made.list()->length(), 0) << editing;
        EXPECT_EQ(made.postalCode()->text(), "") << editing;
        EXPECT_EQ(made.addressField()->text(), "") << editing;
        // The page is removed before the next round, or it would hear the second sign-out too and
        // write home twice.
        holder->removeChildren();
    }
}

// The row, made alone from its symbol.
class UserAddressListLinkItemTest : public UserAddressListUiTest
{
protected:
    // The row gets the saved address as the dynamic data of a link and stands under the same
    // recording holder, without a list page around it.
    UserAddressListLinkItem& row()
    {
        const auto clip = library.create(QStringLiteral("UserAddressListLinkItem"));
        holder->addChild(clip);
        auto& made = *qobject_cast<UserAddressListLinkItem*>(clip.get());
        contents::LinkData link;
        link.dynamicData = QVariant::fromValue(saved());
        made.setUp(link);
        return made;
    }
};

TEST_F(UserAddressListLinkItemTest, EditRegistersTheEditPageWithTheAddressAndOpensIt)
{
    UserAddressListLinkItem& made = row();
    EXPECT_FALSE(made.preLoader()->visible());
    click(made.editButton());
    ASSERT_EQ(changes, QStringList{QStringLiteral("editAddress")});
    // The edit page is read back from the contents by its id. The click has registered it with the
    // address of this row, Id 7, and the title of the list page.
    const contents::PageData edit = contents::Contents::getPage(QStringLiteral("editAddress"));
    EXPECT_EQ(edit.id, QStringLiteral("editAddress"));
    EXPECT_EQ(edit.dynamicData.value<UserAddressListUi::Address>().Id, 7);
    EXPECT_EQ(edit.title, contents::Contents::getPage(QStringLiteral("useraddresslistUi")).title);
    made.imSelected();
    EXPECT_EQ(changes.size(), 1) << "a tap on the row itself does nothing";
}

TEST_F(UserAddressListLinkItemTest, DeleteAsksThenRemovesAndReloadsThePage)
{
    UserAddressListLinkItem& made = row();
    click(made.deleteButton());
    stepFrames(8);
    EXPECT_EQ(general->shownContent()->mainTXT, QStringLiteral("آیا از حذف این آدرس اطمینان دارید؟"));
    ASSERT_TRUE(press(*general, QStringLiteral("بله")));
    // The busy sign is up from the moment of the yes, before any answer can have come.
    EXPECT_TRUE(made.preLoader()->visible());
    ASSERT_TRUE(until([&] { return changes.contains(QStringLiteral("refresh")); }));
    // The body holds the id and nothing else. The extra parentheses keep the commas inside the
    // braces from splitting the macro's arguments.
    EXPECT_EQ(lastBody(server.requests(), removePath), (QJsonObject{{"Id", 7}}));
    EXPECT_FALSE(made.preLoader()->visible());
}

// A removal whose answer was lost may have been carried out: it is not sent
// again; the row stops waiting and says the connection failed.
TEST_F(UserAddressListLinkItemTest, ARemovalWhoseAnswerWasLostIsNotSentAgain)
{
    StandIn::Behaviour drop;
    // No number of times is given here, unlike in the addition test, which drops a single answer.
    drop.mode = "drop";
    server.setBehaviour(QString::fromLatin1(removePath), drop);
    UserAddressListLinkItem& made = row();
    click(made.deleteButton());
    stepFrames(8);
    ASSERT_TRUE(press(*general, QStringLiteral("بله")));
    // The count alone would be satisfied while the row still waits, so the hidden busy sign is
    // part of the condition.
    ASSERT_TRUE(until([&] { return countOf(removePath) >= 1 && !made.preLoader()->visible(); }));
    settle();
    EXPECT_EQ(general->shownContent()->mainTXT, QStringLiteral("دسترسی به اینترنت امکان پذیر نمی باشد"));
    // A minute passes without a second request, which separates this case from the refused one
    // below, where the row tries again every twenty seconds.
    advance(60000);
    settle();
    EXPECT_EQ(countOf(removePath), 1);
    EXPECT_TRUE(changes.isEmpty());
}

// Refused before it left, the removal is tried again every 20 s until the row leaves.
TEST_F(UserAddressListLinkItemTest, ARemovalThatNeverLeftIsTriedEveryTwentySecondsUntilTheRowLeaves)
{
    int tries = 0;
    // The callback is kept in a variable because the same object is needed to take the listener
    // off again at the end.
    const platform::events::Callback counted([&tries] { ++tries; });
    // The service is pointed at an address where nothing listens, so each try fails before a
    // request leaves and is counted by its connection error.
    restPymService::RestPymService::setUp(closedAddress());
    UserAddressListLinkItem& made = row();
    click(made.deleteButton());
    stepFrames(8);
    ASSERT_TRUE(press(*general, QStringLiteral("بله")));
    auto& shared = restPymService::RestPymService::eventDispatcher();
    shared.addEventListener(restPymService::RestPymEvent::CONNECTION_ERROR, counted);
    ASSERT_TRUE(until([&] { return tries == 1; }));
    // One millisecond short of the interval nothing may happen; the single millisecond that
    // follows completes the 20000 and brings the second try.
    advance(19999);
    settle();
    EXPECT_EQ(tries, 1);
    EXPECT_TRUE(made.preLoader()->visible()) << "it waits for the next try";
    advance(1);
    ASSERT_TRUE(until([&] { return tries == 2; }));
    // The row leaves while its next try is pending. A full interval and 100 ms for a stray
    // connection to fail then pass, and the count must still be 2.
    holder->removeChild(&made);
    advance(20000);
    settle();
    pumpUntil([] { return false; }, 100);
    EXPECT_EQ(tries, 2);
    EXPECT_TRUE(changes.isEmpty());
    // The dispatcher is shared by the program and the callback writes to a local counter, so the
    // listener has to go before the test returns.
    shared.removeEventListener(restPymService::RestPymEvent::CONNECTION_ERROR, counted);
}

} // namespace

} // namespace post::ui::pages
