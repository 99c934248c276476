/*
 * Exercises the wizard page that takes both sides of a new order, comparing the shared order
 * record, the page's own fields and boxes, and the static ids and map points that outlive a page.
 * Input arrives as field edits, place choices, profile and lookup answers, address-book picks and
 * map taps; the page writes them to the order, and its gate opens once the required fields are
 * there. "group1", Origin and Sender belong to one side, "group2", Destination and Reciever to the
 * other. Since order, statics and cached profile are shared between tests, SetUp() resets them
 * before a page is made.
 */
#include "post/ui/pages/SubmitRequest5.h"

#include "AccountPageTesting.h"
#include "appManager/AppEvent.h"
#include "appManager/AppEventContent.h"
#include "post/core/UserManager.h"

#include <QMetaProperty>

#include <functional>

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using post::core::EventManager;
using post::core::Manager;
using Order = post::core::SubmitRequestManager::Order;

const QString tehran = QStringLiteral("تهران");
const QString qom = QStringLiteral("قم");
const QString alborz = QStringLiteral("البرز");
// The list title of city 301. It differs from the town name in the saved address rows, so a test
// can tell a name taken from a row from one shown by a box.
const QString tehranCity = QStringLiteral("شهر تهران");
const QString senderMismatch = QStringLiteral("کدپستی فرستنده با استان آن مطابقت ندارد");
const QString receiverMismatch = QStringLiteral("کدپستی گیرنده با استان آن مطابقت ندارد");

// The place list for every box: the country, provinces spelled as the prefix
// table spells them (one with the Persian yeh instead), and one city.
const QByteArray places =
    R"({"ErrorId":0,"ErrorTitle":"","Result":[{"Id":1,"Title":"ایران"},{"Id":8,"Title":"تهران"},)"
    R"({"Id":10,"Title":"قم"},{"Id":30,"Title":"البرز"},{"Id":12,"Title":"قزوين"},{"Id":13,"Title":"قزوین"},)"
    R"({"Id":301,"Title":"شهر تهران"}]})";

UserProfileUi::Profile profile(const QString& first, const QString& last, const QString& mobile)
{
    UserProfileUi::Profile made;
    made.FirstName = first;
    made.LastName = last;
    made.MobileNumber = mobile;
    return made;
}

// The page of the shipped screens under a holder that writes down the page
// changes, with a new order, empty statics and a cached profile.
class SubmitRequest5Test : public AccountPageTest
{
protected:
    void SetUp() override
    {
        AccountPageTest::SetUp();
        resetStatics();
        post::core::SubmitRequestManager::clearOfflineData();
        UserProfileUi::data = profile(QStringLiteral("سارا"), QStringLiteral("رضایی"), QStringLiteral("09121234567"));
        // The answer is the same whatever parent a box asks for, so province 8 and city 301 are
        // both found in it without separate replies.
        answerWith(QStringLiteral("/api/mainapi/GetCities"), 200, places);
        holder = platform::display::make<platform::display::Clip>();
        stage().addChild(holder);
        holder->addEventListener(appManager::AppEvent::PAGE_CHANGES, [this](appManager::AppEventContent* e) {
            // Each change is kept as id@level, for example "submitrequest6@-1".
            changes << e->linkData.id + u'@' + QString::number(e->linkData.level);
        });
    }
    void TearDown() override
    {
        // Pages leave the stage first, and so stop listening, before the statics and the profile
        // they work with are cleared.
        stage().removeChildren();
        resetStatics();
        UserProfileUi::data.reset();
        AccountPageTest::TearDown();
    }
    static void resetStatics()
    {
        // Zero ids and empty markers stand for "nothing chosen". Without this reset, a choice made
        // in one test would still be there for the next test's page.
        for (int* id : {&SubmitRequest5::group1_contryId, &SubmitRequest5::group1_stateId, &SubmitRequest5::group1_cityId,
                        &SubmitRequest5::group2_contryId, &SubmitRequest5::group2_stateId, &SubmitRequest5::group2_cityId})
            *id = 0;
        SubmitRequest5::markerOrigin.reset();
        SubmitRequest5::markerDestination.reset();
    }

    // A reference into the one shared order: what a test writes here is what the page reads, but
    // no event goes out, so the gate does not notice until its next check.
    static Order& order() { return *post::core::SubmitRequestManager::DataSubmitRequest; }

    // The page as the shell makes it, once its boxes have their lists.
    SubmitRequest5& page()
    {
        const auto clip = library.create(QStringLiteral("SubmitRequest5"));
        // The holder keeps the page alive once `clip` goes out of scope, so the returned reference
        // is good until the page is removed. It also puts the page where its page changes reach
        // the listener above.
        holder->addChild(clip);
        auto& made = *qobject_cast<SubmitRequest5*>(clip.get());
        made.setUp(contents::PageData());
        // The boxes load their lists on their own. Waiting here means a test starts with the busy
        // sign gone and with no late answer rechecking the gate behind its back.
        settle();
        return made;
    }
    // The user edits a field and closes the keyboard.
    static void edit(SubmitRequest5& made, const char* name, const QString& text)
    {
        popForm::PopField& field = *made.field(QString::fromLatin1(name));
        field.setText(text);
        // Setting the text is not enough: the page takes the value over on CHANGE, so the event is
        // sent by hand.
        field.dispatchEvent(platform::events::Event(platform::events::Event::CHANGE));
    }
    // The user picks a place in a box: the box shows it, then tells the hub.
    void choose(SubmitRequest5& made, const QString& group, const QString& kind, int id, int parent)
    {
        GetCitiesDropDownUi& box = *made.box(group + u'_' + kind);
        box.setup(id, QString(), parent, platform::events::Callback::bind(&made, &SubmitRequest5::onCallServic));
        // The event below carries the id, group and kind but an empty title, while the order ends
        // up with the city's name, so the box must have its title first. A failed ASSERT leaves
        // only this helper: the calling test goes on without the choice.
        ASSERT_TRUE(until([&] { return !box.Title().isNull() && !made.preLoader()->visible(); }));
        Manager::eventDispacher->dispatchEvent(EventManager(EventManager::GET_CITIES, id, QString(), group, kind));
    }
    void chooseProvince(SubmitRequest5& made, const QString& group, int id)
    {
        choose(made, group, GetCitiesDropDownUi::STATE, id, GetCitiesDropDownUi::listedCountryId);
    }
    // Every field the gate needs, given.
    static void fillRequired()
    {
        // These are the eleven required fields and no more. Postal codes, the sender's mobile and
        // the receiver's point stay as they were. Nothing is dispatched, so call cheker() or edit
        // a field afterwards to move the gate.
        Order& o = order();
        o.Origin = o.Destination = QStringLiteral("خیابان آزادی، پلاک ۱۲");
        o.OriginShortName = o.DestinationShortName = tehranCity;
        o.OriginLatitude = QStringLiteral("35.7");
        o.OriginLongitiude = QStringLiteral("51.4");
        o.RecieverFirstName = QStringLiteral("علی");
        o.RecieverLastName = QStringLiteral("احمدی");
        o.RecieverMobileNumber = QStringLiteral("09351234567");
        o.SenderFirstName = QStringLiteral("سارا");
        o.SenderLastName = QStringLiteral("رضایی");
    }
    static bool gateOpen(SubmitRequest5& made) { return made.gate()->isOpen(); }
    // A caption as a map button shows it.
    QString shaped(const QString& caption)
    {
        // A title may give its text back in another form than the caption it was given. The
        // expected caption therefore goes through the same kind of clip before the two are
        // compared.
        const auto clip = library.create(QStringLiteral("SubmitRequest5MapTitle"));
        auto& title = *qobject_cast<appManager::displayContentElemets::TitleText*>(clip.get());
        title.setUp(caption);
        return title.text();
    }
    void expectCaption(SubmitRequest5& made, bool sender, int frame, const QString& caption)
    {
        // Frame 1 is the button that asks for a point, frame 2 the one that offers to show it.
        EXPECT_EQ(made.mapButton(sender)->currentFrame(), frame) << sender;
        EXPECT_EQ(made.mapTitle(sender)->text(), shaped(caption)) << caption.toStdString();
    }

    platform::display::Ref<platform::display::Clip> holder;
    QStringList changes;
};

TEST_F(SubmitRequest5Test, AFirstVisitSetsTheFormUpWithCountryOneAndNoPoints)
{
    // Written before the page is made, because the page takes its starting texts from the order at
    // that time.
    order().Origin = QStringLiteral("آدرس قبلی فرستنده");
    order().RecieverPostalCode = QStringLiteral("1111612345");
    SubmitRequest5& made = page();
    EXPECT_EQ(SubmitRequest5::group1_contryId, 1);
    EXPECT_EQ(SubmitRequest5::group2_contryId, 1);
    for (const char* name : {"group1_contry", "group2_contry"}) {
        // The country is fixed rather than chosen: its box is hidden but still holds id 1, and the
        // province box uses that 1 as its parent.
        EXPECT_FALSE(made.box(QString::fromLatin1(name))->visible()) << name;
        EXPECT_EQ(made.box(QString::fromLatin1(name))->Id(), 1) << name;
    }
    EXPECT_EQ(made.box(QStringLiteral("group1_state"))->ParetnId(), 1);
    expectCaption(made, true, 1, QStringLiteral("موقعیت خود را برروی نقشه مشخص نمایید"));
    expectCaption(made, false, 1, QStringLiteral("موقعیت مقصد را برروی نقشه مشخص نمایید"));
    EXPECT_FALSE(gateOpen(made));
    EXPECT_FALSE(made.preLoader()->visible());
    // The exact number of rows in the prefix table. It has to change together with the table's
    // data.
    EXPECT_EQ(made.postalCodesData.rows().size(), 9084u);

    struct Field {
        const char* name;
        QString caption;
        QString text;
        int maxChars;
    };
    // The expected texts have three sources: the origin and the receiver's code come from the
    // order set above, the sender's last name and mobile from the cached profile, and the rest are
    // empty.
    const Field fields[] = {
        {"origin_mc", QStringLiteral("آدرس دقیق:"), QStringLiteral("آدرس قبلی فرستنده"), 0},
        {"destination_mc", QStringLiteral("آدرس دقیق:"), "", 0},
        {"senderDesc_mc", QStringLiteral("توضیحات:"), "", 0},
        {"SenderPostalCode_mc", QStringLiteral("کد پستی:"), "", 10},
        {"RecieverPostalCode_mc", QStringLiteral("کد پستی:"), QStringLiteral("1111612345"), 10},
        {"RecieverLastName_mc", QStringLiteral("نام خانوادگی"), "", 0},
        {"RecieverMobileNumber_mc", QStringLiteral("شماره همراه:"), "", 11},
        {"LastName_mc", QStringLiteral("نام خانوادگی:"), QStringLiteral("رضایی"), 0},
        {"SenderMobileNumber_mc", QStringLiteral("شماره همراه:"), QStringLiteral("09121234567"), 11},
    };
    for (const Field& f : fields) {
        const popForm::PopField& field = *made.field(QString::fromLatin1(f.name));
        EXPECT_EQ(field.title(), f.caption) << f.name;
        EXPECT_EQ(field.text(), f.text) << f.name;
        EXPECT_EQ(field.textField()->engine().maxChars(), f.maxChars) << f.name;
    }
}

TEST_F(SubmitRequest5Test, AReturnWithBothPointsShowsThemAndTheCaptionsFollowThePoints)
{
    // SetUp() has emptied the markers, so the points checked below can only come from these texts,
    // turned into numbers when the page is made.
    order().OriginLatitude = QStringLiteral("35.7");
    order().OriginLongitiude = QStringLiteral("51.4");
    order().DestinationLatitude = QStringLiteral("32.65");
    order().DestinationLongitiude = QStringLiteral("51.66");
    SubmitRequest5& made = page();
    ASSERT_TRUE(SubmitRequest5::markerOrigin.has_value());
    EXPECT_EQ(SubmitRequest5::markerDestination->lat, 32.65);
    expectCaption(made, true, 2, QStringLiteral("مشاهده موقعیت شما برروی نقشه"));
    expectCaption(made, false, 2, QStringLiteral("مشاهده موقعیت مقصد برروی نقشه"));

    // A point counts only with both of its texts.
    order().DestinationLongitiude = QString("");
    // The marker passed in still holds 32.65 and 51.66, but the order's longitude text is now
    // empty, so the caption asks for a point again.
    made.setLocationDestinationTitle(SubmitRequest5::markerDestination);
    expectCaption(made, false, 1, QStringLiteral("موقعیت مقصد را برروی نقشه مشخص نمایید"));
    // The opposite case: the order still has both origin texts, but no marker is passed. The
    // caption needs both to show a point.
    made.setLocationOriginTitle(std::nullopt);
    expectCaption(made, true, 1, QStringLiteral("موقعیت خود را برروی نقشه مشخص نمایید"));
}

TEST_F(SubmitRequest5Test, EachFieldWritesItsOrderFieldAndAllButTheNotesCheckTheGate)
{
    struct Case {
        const char* field;
        QString Order::*member;
        bool gates;
    };
    const Case cases[] = {
        {"origin_mc", &Order::Origin, true},
        {"destination_mc", &Order::Destination, true},
        {"FirstName_mc", &Order::SenderFirstName, true},
        {"LastName_mc", &Order::SenderLastName, true},
        {"SenderMobileNumber_mc", &Order::SenderMobileNumber, true},
        {"RecieverFirstName_mc", &Order::RecieverFirstName, true},
        {"RecieverLastName_mc", &Order::RecieverLastName, true},
        {"RecieverMobileNumber_mc", &Order::RecieverMobileNumber, true},
        {"senderDesc_mc", &Order::SenderDesc, false},
        {"reciverDesc_mc", &Order::ReciverDesc, false},
    };
    SubmitRequest5& made = page();
    for (const Case& c : cases) {
        // With all the required fields given, a check is sure to pass, so the gate's state tells
        // only whether the edit ran one.
        fillRequired();
        order().OriginId = 5;
        order().DestinationId = 6;
        // Closed by hand, because the round before may have left it open. The two notes fields
        // must leave it closed.
        SubmitReauestBttonLevels::disableCheck();
        const QString typed = QStringLiteral("متن تازه ") + QString::fromLatin1(c.field);
        edit(made, c.field, typed);
        EXPECT_EQ(order().*c.member, typed) << c.field;
        EXPECT_EQ(gateOpen(made), c.gates) << c.field;
        // Typing over an address cuts its tie to the saved address it came from. After an edit of
        // origin_mc the ids are 0 and 6, after destination_mc 5 and 0, and after any other field 5
        // and 6.
        EXPECT_EQ(order().OriginId, QByteArray(c.field) == "origin_mc" ? 0 : 5) << c.field;
        EXPECT_EQ(order().DestinationId, QByteArray(c.field) == "destination_mc" ? 0 : 6) << c.field;
    }
}

TEST_F(SubmitRequest5Test, TheGateOpensOnlyWhileTheElevenFieldsAreGiven)
{
    SubmitRequest5& made = page();
    fillRequired();
    made.cheker();
    EXPECT_TRUE(gateOpen(made));
    for (const QString& name : SubmitRequest5::requiredFields) {
        // The required fields are names looked up at run time, so a misspelt one gives -1 here
        // instead of a build error.
        const int index = Order::staticMetaObject.indexOfProperty(name.toLatin1().constData());
        ASSERT_GE(index, 0) << name.toStdString();
        const QMetaProperty member = Order::staticMetaObject.property(index);
        const QVariant kept = member.readOnGadget(&order());
        // A null and an empty string must both count as missing, since the order can hold either.
        for (const QString& missing : {QString(), QString("")}) {
            member.writeOnGadget(&order(), missing);
            made.cheker();
            EXPECT_FALSE(gateOpen(made)) << name.toStdString();
        }
        // The value is put back so that the next round has exactly one field missing.
        member.writeOnGadget(&order(), kept);
    }
    // Not required: the postal codes, the sender's mobile, the notes, the receiver's point.
    order().SenderPostalCode = order().RecieverPostalCode = order().SenderMobileNumber = QString();
    made.cheker();
    EXPECT_TRUE(gateOpen(made));
}

TEST_F(SubmitRequest5Test, TheGateIsCheckedAtSetUpBeforeTheProfileFillsTheSender)
{
    fillRequired();
    // This leaves a single gap, and it is one the cached profile can fill.
    order().SenderFirstName = QString();
    // Made without page(), whose settle() would let the boxes' answers run a further check before
    // the state in between could be seen.
    const auto clip = library.create(QStringLiteral("SubmitRequest5"));
    auto& made = *qobject_cast<SubmitRequest5*>(clip.get());
    EXPECT_EQ(order().SenderFirstName, QStringLiteral("سارا"));
    EXPECT_FALSE(gateOpen(made)) << "the prefill alone does not open it";
    // The next check does: here the boxes' first answers.
    holder->addChild(clip);
    settle();
    EXPECT_TRUE(gateOpen(made));
}

TEST_F(SubmitRequest5Test, ACityChoiceWritesThePlaceAndAProvinceChoiceLetsGoOfTheCity)
{
    SubmitRequest5& made = page();
    fillRequired();
    chooseProvince(made, QStringLiteral("group1"), 8);
    EXPECT_EQ(order().OriginStateId, 8);
    // fillRequired() had put a city name here. A province choice blanks it, and as the short name
    // is a required field, that alone shuts the gate until a city is chosen.
    EXPECT_EQ(order().OriginShortName, "");
    choose(made, QStringLiteral("group1"), GetCitiesDropDownUi::CITY, 301, 8);
    // The order keeps the place id as text, "301", while the static keeps the number 301. A change
    // to one has to keep the other in step.
    EXPECT_EQ(order().OriginPlaceId, QStringLiteral("301"));
    EXPECT_EQ(order().OriginShortName, tehranCity);
    EXPECT_EQ(order().OriginLongName, tehranCity);
    EXPECT_EQ(SubmitRequest5::group1_contryId, 1);
    EXPECT_EQ(SubmitRequest5::group1_stateId, 8);
    EXPECT_EQ(SubmitRequest5::group1_cityId, 301);
    EXPECT_EQ(order().DestinationPlaceId, "") << "the other side is untouched";
    EXPECT_TRUE(gateOpen(made));

    choose(made, QStringLiteral("group2"), GetCitiesDropDownUi::CITY, 301, 8);
    EXPECT_EQ(order().DestinationPlaceId, QStringLiteral("301"));
    EXPECT_EQ(SubmitRequest5::group2_cityId, 301);

    // Another province: the old city goes, and the gate waits for a new one.
    chooseProvince(made, QStringLiteral("group1"), 10);
    EXPECT_EQ(order().OriginStateId, 10);
    EXPECT_EQ(order().OriginPlaceId, "");
    EXPECT_EQ(order().OriginLongName, "");
    EXPECT_FALSE(gateOpen(made));
    EXPECT_EQ(order().DestinationPlaceId, QStringLiteral("301"));

    // A box that starts loading shows the busy sign; any choice event hides it.
    made.onCallServic();
    EXPECT_TRUE(made.preLoader()->visible());
    Manager::eventDispacher->dispatchEvent(EventManager(EventManager::GET_CITIES));
    EXPECT_FALSE(made.preLoader()->visible());
    EXPECT_EQ(order().OriginStateId, 10) << "an event without a kind changes nothing";
}

TEST_F(SubmitRequest5Test, APostalCodeIsKeptOnlyWithTheProvinceTheTableGivesIt)
{
    struct Case {
        int province;
        QString code;
        bool kept;
    };
    // Three rules overlap here. Code 1111612345 belongs to province 8, so 10 is refused. The short
    // "1111" finds no row and is treated like 1000012345: it passes with 30, the province of the
    // last row, and fails with 8. Ids 12 and 13 have the same province name with a different yeh,
    // and only the spelling of 12 equals the table's.
    const Case cases[] = {
        {8, QStringLiteral("1111612345"), true},
        {10, QStringLiteral("1111612345"), false},
        // The first of a prefix's two rows decides.
        {8, QStringLiteral("3167612345"), true},
        {30, QStringLiteral("3167712345"), false},
        // A prefix with no row passes only with the last row's province.
        {30, QStringLiteral("1000012345"), true},
        {8, QStringLiteral("1000012345"), false},
        {8, QStringLiteral("1111"), false},
        {30, QStringLiteral("1111"), true},
        {8, QStringLiteral("0111612345"), false},
        // The table's spelling, letter for letter.
        {12, QStringLiteral("3413112345"), true},
        {13, QStringLiteral("3413112345"), false},
    };
    SubmitRequest5& made = page();
    for (const Case& c : cases) {
        // Emptied before the province changes, because a province choice tests the code in the
        // field again and would judge the last round's code.
        edit(made, "SenderPostalCode_mc", QString(""));
        chooseProvince(made, QStringLiteral("group1"), c.province);
        const QString before = QStringLiteral("3767612345");
        // Put straight into the order, to show that a refused code does not replace the one
        // already there.
        order().SenderPostalCode = before;
        Hints::hide();
        edit(made, "SenderPostalCode_mc", c.code);
        // The frames give the hint time to come up before its text is read.
        stepFrames(8);
        const std::string label = c.code.toStdString() + " in " + std::to_string(c.province);
        EXPECT_EQ(order().SenderPostalCode, c.kept ? c.code : before) << label;
        EXPECT_EQ(made.wrongSenderPostalCode, !c.kept) << label;
        EXPECT_EQ(shownText(), c.kept ? QString("") : senderMismatch) << label;
        EXPECT_TRUE(made.isSender) << label;
    }

    // Emptied: no mark, "" in the order, no message, and the side tested last stays.
    made.isSender = false;
    Hints::hide();
    edit(made, "SenderPostalCode_mc", QString(""));
    stepFrames(8);
    EXPECT_FALSE(made.wrongSenderPostalCode);
    EXPECT_EQ(order().SenderPostalCode, "");
    EXPECT_EQ(shownText(), "");
    EXPECT_FALSE(made.isSender);
}

TEST_F(SubmitRequest5Test, AProvinceChoiceTestsTheSidesCodeAgain)
{
    SubmitRequest5& made = page();
    // Typed before its province: refused, then kept once the province fits.
    edit(made, "RecieverPostalCode_mc", QStringLiteral("1111612345"));
    stepFrames(8);
    EXPECT_EQ(shownText(), receiverMismatch);
    EXPECT_TRUE(made.wrongReciverPostalCode);
    EXPECT_FALSE(made.isSender);
    // isNull() rather than a comparison with "", because a null and an empty QString compare
    // equal. Null shows that nothing was written at all.
    EXPECT_TRUE(order().RecieverPostalCode.isNull());
    // The refused code is still in the field although the order did not take it. The choice of
    // province 8 tests that text and then writes it.
    chooseProvince(made, QStringLiteral("group2"), 8);
    EXPECT_FALSE(made.wrongReciverPostalCode);
    EXPECT_EQ(order().RecieverPostalCode, QStringLiteral("1111612345"));

    // A province that does not fit marks it again and keeps the code accepted before.
    Hints::hide();
    chooseProvince(made, QStringLiteral("group2"), 10);
    stepFrames(8);
    EXPECT_TRUE(made.wrongReciverPostalCode);
    EXPECT_EQ(shownText(), receiverMismatch);
    // The order now holds a code that does not fit province 10. The mark is what reports this, and
    // chekNextFun() refuses to go on while it is set.
    EXPECT_EQ(order().RecieverPostalCode, QStringLiteral("1111612345"));
    EXPECT_FALSE(made.wrongSenderPostalCode) << "the sender's side is not tested";
}

TEST_F(SubmitRequest5Test, ThePageCheckRefusesWithTheFirstFailureOnlyAndThenGoesOn)
{
    SubmitRequest5& made = page();
    // Each case starts from an order that passes, so the message comes from its one change. Origin
    // has exactly ten characters, the shortest that is accepted; the first case cuts it to nine.
    const auto valid = [&] {
        fillRequired();
        order().Origin = QStringLiteral("1234567890");
        order().Destination = QStringLiteral("خیابان آزادی ۱");
        order().SenderPostalCode = QStringLiteral("1111612345");
        order().RecieverPostalCode = QStringLiteral("3767612345");
        order().SenderMobileNumber = QStringLiteral("09121234567");
        order().RecieverMobileNumber = QStringLiteral("09351234567");
        made.wrongSenderPostalCode = made.wrongReciverPostalCode = false;
    };
    struct Case {
        std::function<void()> change;
        QString message; // "" passes
    };
    // With both marks set, only the sender's message comes. Equal codes are refused even when both
    // are "" or both are null, yet one null and one "" pass, so the two kinds of empty are not
    // interchangeable here. An empty sender's mobile passes, while one of ten digits does not.
    const Case cases[] = {
        {[] { order().Origin = QStringLiteral("123456789"); }, QStringLiteral("آدرس مبدا و مقصد را بیشتر از 10 حرف وارد نمایید")},
        {[] { order().Destination = QStringLiteral("کوچه یاس"); }, QStringLiteral("آدرس مبدا و مقصد را بیشتر از 10 حرف وارد نمایید")},
        {[&] { made.wrongSenderPostalCode = made.wrongReciverPostalCode = true; }, QStringLiteral("کد پستی فرستنده صحیح نمی باشد")},
        {[&] { made.wrongReciverPostalCode = true; }, QStringLiteral("کد پستی گیرنده صحیح نمی باشد")},
        {[] { order().SenderMobileNumber = QStringLiteral("0912123456"); }, QStringLiteral("شماره همراه فرستنده صحیح نمی باشد")},
        {[] { order().SenderPostalCode = order().RecieverPostalCode = QString(""); }, QStringLiteral("کد پستی فرستنده و گیرنده نباید یکسان باشند")},
        {[] { order().SenderPostalCode = order().RecieverPostalCode = QString(); }, QStringLiteral("کد پستی فرستنده و گیرنده نباید یکسان باشند")},
        {[] { order().RecieverMobileNumber = QStringLiteral("9351234567"); }, QStringLiteral("شماره همراه گیرنده صحیح نمی باشد")},
        {[] { order().RecieverMobileNumber = QStringLiteral("09121234567"); }, QStringLiteral("شماره همراه فرستنده و گیرنده نباید یکسان باشند")},
        {[] { order().SenderMobileNumber = QString(""); }, QString("")},
        {[] { order().SenderPostalCode = QString(); order().RecieverPostalCode = QString(""); }, QString("")},
        {[] {}, QString("")},
    };
    for (const Case& c : cases) {
        valid();
        c.change();
        Hints::hide();
        changes.clear();
        made.chekNextFun();
        stepFrames(8);
        EXPECT_EQ(shownText(), c.message) << c.message.toStdString();
        // A refusal must send no page change at all, and a pass exactly one.
        EXPECT_EQ(changes, c.message.isEmpty() ? QStringList{QStringLiteral("submitrequest6@-1")} : QStringList())
            << c.message.toStdString();
    }

    // The same through a tap on the open gate.
    valid();
    // valid() writes to the order without an event, so the gate has to be checked by hand. A
    // closed gate would not take the tap.
    made.cheker();
    changes.clear();
    click(made.gate());
    EXPECT_EQ(changes, QStringList{QStringLiteral("submitrequest6@-1")});
}

TEST_F(SubmitRequest5Test, ACachedProfileFillsTheSenderAtOnceAndOverwritesTheOrder)
{
    // Values unlike the profile's, so that overwriting can be told from merely filling gaps.
    order().SenderFirstName = QStringLiteral("نام قبلی");
    order().SenderMobileNumber = QStringLiteral("09350000000");
    SubmitRequest5& made = page();
    EXPECT_EQ(made.profileLoader(), nullptr);
    EXPECT_EQ(order().SenderFirstName, QStringLiteral("سارا"));
    EXPECT_EQ(order().SenderLastName, QStringLiteral("رضایی"));
    EXPECT_EQ(order().SenderMobileNumber, QStringLiteral("09121234567"));
    EXPECT_EQ(made.field(QStringLiteral("FirstName_mc"))->text(), QStringLiteral("سارا"));
    EXPECT_EQ(made.field(QStringLiteral("FirstName_mc"))->title(), QStringLiteral("نام:"));
    // The cached profile is enough: no loader is made and no request goes out.
    EXPECT_EQ(countOf("/api/mainapi/UserProfile"), 0);
}

TEST_F(SubmitRequest5Test, WithoutAUsableProfileAHiddenLoaderFetchesItAndTheSenderFillsOnItsArrival)
{
    // The last name is there but the first name is empty, and that already makes the profile
    // unusable. The page then fetches a new one instead of filling in half.
    UserProfileUi::data = profile(QString(""), QStringLiteral("رضایی"), QString());
    order().SenderFirstName = QStringLiteral("نام قبلی");
    const auto clip = library.create(QStringLiteral("SubmitRequest5"));
    holder->addChild(clip);
    auto& made = *qobject_cast<SubmitRequest5*>(clip.get());
    ASSERT_NE(made.profileLoader(), nullptr);
    EXPECT_EQ(made.field(QStringLiteral("FirstName_mc"))->text(), QStringLiteral("نام قبلی"))
        << "until the profile comes, the order's names stand, and can be edited";
    // The sender is filled by the event, not when the loader is made, so the test waits until the
    // hub has seen it before reading the order.
    ASSERT_TRUE(until([&] { return hub.contains(EventManager::GET_USER_PROFILE); }));
    EXPECT_EQ(order().SenderFirstName, QStringLiteral("سارا"));
    EXPECT_EQ(order().SenderMobileNumber, QStringLiteral("09121234567"));
    EXPECT_EQ(made.field(QStringLiteral("SenderMobileNumber_mc"))->text(), QStringLiteral("09121234567"));
    EXPECT_EQ(countOf("/api/mainapi/UserProfile"), 1);
}

TEST_F(SubmitRequest5Test, LeavingThePageStopsTheLoaderAndEveryListener)
{
    UserProfileUi::data.reset();
    const auto clip = library.create(QStringLiteral("SubmitRequest5"));
    holder->addChild(clip);
    auto& made = *qobject_cast<SubmitRequest5*>(clip.get());
    ASSERT_NE(made.profileLoader(), nullptr);
    // `clip` still holds the page, so `made` remains valid. The silence checked below must then
    // come from leaving the stage and not from the page being destroyed.
    holder->removeChild(clip.get());
    EXPECT_EQ(made.profileLoader(), nullptr);
    settle();
    EXPECT_FALSE(UserProfileUi::data.has_value()) << "the loader's call was cancelled";
    EXPECT_TRUE(order().SenderFirstName.isNull());

    // This profile would be usable, and both events are ones the page acts on while shown. A
    // listener left behind would write the first name or set the state id to 8.
    UserProfileUi::data = profile(QStringLiteral("مریم"), QStringLiteral("رضایی"), QString());
    Manager::eventDispacher->dispatchEvent(EventManager(EventManager::GET_USER_PROFILE));
    Manager::eventDispacher->dispatchEvent(
        EventManager(EventManager::GET_CITIES, 8, QString(), QStringLiteral("group1"), GetCitiesDropDownUi::STATE));
    EXPECT_TRUE(order().SenderFirstName.isNull());
    EXPECT_EQ(order().OriginStateId, 0);
}

// The address book, the lookup answers and the map points.
class SubmitRequest5SourcesTest : public SubmitRequest5Test
{
protected:
    static QJsonObject row(qint64 id, const QString& address, const QJsonValue& latitude, const QJsonValue& longitude)
    {
        // JSON numbers are doubles. An id such as 12345678901 is too big for 32 bits but well
        // below 2^53, so it comes through exactly. The coordinates are passed as JSON values so
        // that a row can also have null ones.
        return {{"Address", address}, {"Id", double(id)},     {"Latitude", latitude}, {"Longitiude", longitude},
                {"StateId", 8},       {"TownId", 301},        {"State", tehran},      {"Town", tehran},
                {"PostalCode", "1111612345"}};
    }
    void answerBook(const QJsonArray& rows, int errorId = 0)
    {
        // A negative error id makes a refusal, with a title and a null Result. Otherwise the rows
        // are sent, and an empty array is a valid, empty book.
        const QJsonObject reply{{"ErrorId", errorId}, {"ErrorTitle", errorId < 0 ? "خطا در دریافت آدرس ها" : ""},
                                {"Result", errorId < 0 ? QJsonValue() : QJsonValue(rows)}};
        answerWith(QString::fromLatin1(bookPath), 200, QJsonDocument(reply).toJson(QJsonDocument::Compact));
    }
    // Taps a side's address-book button and waits for the pick list.
    bool openBook(SubmitRequest5& made, bool sender)
    {
        // The content is compared with what was there before, because an earlier list may still be
        // the shown content and would end the wait too soon.
        const auto before = general->shownContent();
        click(made.addressBookButton(sender));
        EXPECT_TRUE(made.preLoader()->visible());
        const bool opened = until([&] { return general->show && general->shownContent() != before; });
        stepFrames(8);
        return opened;
    }
    // The pick list's entries (frame 3), without its back button and spacer.
    std::vector<QString> entries(bool all = false) const
    {
        std::vector<QString> titles;
        for (const popForm::PopButtonEntry& entry : general->shownContent()->buttonList)
            if (all || (entry.data() != nullptr && entry.data()->buttonFrame == 3))
                titles.push_back(entry.title());
        return titles;
    }
    void lookupAnswer(const QString& address, const QString& parts)
    {
        // Sent from the user manager, where lookup answers come from, and not from the event hub.
        // The parts are split at commas: in "قم,قم,10,55" the second piece becomes the short name,
        // 10 the state id and 55 the place id.
        Manager::userManager->dispatchEvent(EventManager(EventManager::GET_ADDRESS, -1, QString(), address, parts));
        stepFrames(8);
    }

    static inline const QByteArray bookPath = "/api/mainapi/UserAddressList";
    static inline const QString home = QStringLiteral("تهران، خیابان آزادی، کوچه یاس، پلاک ۱۲");
};

TEST_F(SubmitRequest5SourcesTest, TheAddressBookOffersShortCaptionsAndAPickFillsTheSenderSide)
{
    // The three rows trace the caption rule. `home` has 38 characters and is shown whole. Fifty
    // letters without a space are cut to 42 plus "...". The third has 45 characters with its only
    // space at index 43, so it is cut at that space and keeps 43.
    const QString longWithoutSpace = QString(50, QChar(0x0628));
    const QString spaceAt43 = QString(43, QChar(0x067E)) + u' ' + QStringLiteral("پ");
    answerBook({row(12345678901, home, "35.6997", "51.338"), row(7, longWithoutSpace, QJsonValue(), QJsonValue()),
                row(8, spaceAt43, "32.6", "51.6")});
    SubmitRequest5& made = page();
    // Saved rows carry no long name, so a pick must leave this one as it is.
    order().OriginLongName = QStringLiteral("نام بلند قبلی");
    made.wrongSenderPostalCode = true;
    ASSERT_TRUE(openBook(made, true));
    EXPECT_FALSE(made.preLoader()->visible());
    EXPECT_EQ(countOf(bookPath), 1);
    EXPECT_EQ(server.requests().back().method, "GET");
    const std::vector<QString> captions = entries();
    ASSERT_EQ(captions.size(), 3u);
    EXPECT_EQ(captions[0], home);
    EXPECT_EQ(captions[1], longWithoutSpace.left(42) + QStringLiteral("..."));
    EXPECT_EQ(captions[2], spaceAt43.left(43) + QStringLiteral("..."));

    ASSERT_TRUE(press(*general, home));
    // The city box shows the title its list gives for id 301, so the list's answer has to be in
    // before the title is read.
    settle();
    const Order& o = order();
    EXPECT_EQ(o.Origin, home);
    EXPECT_EQ(made.field(QStringLiteral("origin_mc"))->text(), home);
    // The whole eleven-digit id must survive, so this field cannot shrink to a 32-bit integer.
    EXPECT_EQ(o.OriginId, 12345678901);
    EXPECT_EQ(o.OriginLatitude, QStringLiteral("35.6997"));
    EXPECT_EQ(o.OriginLongitiude, QStringLiteral("51.338"));
    EXPECT_EQ(o.SenderPostalCode, QStringLiteral("1111612345"));
    EXPECT_EQ(made.field(QStringLiteral("SenderPostalCode_mc"))->text(), QStringLiteral("1111612345"));
    EXPECT_FALSE(made.wrongSenderPostalCode) << "the user's own saved code is not refused";
    EXPECT_EQ(o.OriginPlaceId, QStringLiteral("301"));
    EXPECT_EQ(o.OriginStateId, 8);
    // The short name is the row's own town, while the city box further down shows the list's title
    // for the same id 301.
    EXPECT_EQ(o.OriginShortName, tehran);
    EXPECT_EQ(o.OriginLongName, QStringLiteral("نام بلند قبلی"));
    EXPECT_EQ(SubmitRequest5::group1_contryId, 1);
    EXPECT_EQ(SubmitRequest5::group1_stateId, 8);
    EXPECT_EQ(SubmitRequest5::group1_cityId, 301);
    EXPECT_EQ(made.box(QStringLiteral("group1_city"))->Title(), tehranCity);
    ASSERT_TRUE(SubmitRequest5::markerOrigin.has_value());
    EXPECT_EQ(SubmitRequest5::markerOrigin->lat, 35.6997);
    expectCaption(made, true, 2, QStringLiteral("مشاهده موقعیت شما برروی نقشه"));
    EXPECT_TRUE(o.Destination.isEmpty()) << "the receiver's side is untouched";

    // A saved address without a point leaves the sender's caption asking and the gate shut.
    fillRequired();
    ASSERT_TRUE(openBook(made, true));
    ASSERT_TRUE(press(*general, captions[1]));
    EXPECT_EQ(order().Origin, longWithoutSpace);
    // The first pick had set this marker and fillRequired() had just put a point in the order. The
    // row's null coordinates must clear both, or the gate would stay open.
    EXPECT_FALSE(SubmitRequest5::markerOrigin.has_value());
    expectCaption(made, true, 1, QStringLiteral("موقعیت خود را برروی نقشه مشخص نمایید"));
    EXPECT_FALSE(gateOpen(made));
}

TEST_F(SubmitRequest5SourcesTest, APickIsRefusedForAnotherCityUnderTheCityCourierOrForTheOtherSidesAddress)
{
    answerBook({row(12345678901, home, "35.6997", "51.338")});
    SubmitRequest5& made = page();
    // With this service type the picked town must equal the other side's place. The receiver has
    // no place yet, and that counts as a different one.
    order().ParcelServiceType = 5;
    ASSERT_TRUE(openBook(made, true));
    ASSERT_TRUE(press(*general, home));
    stepFrames(8);
    EXPECT_EQ(shownText(), contents::Contents::lang().t().text(QStringLiteral("city_courier_other_city")));
    EXPECT_FALSE(shownText().isEmpty());
    EXPECT_TRUE(order().Origin.isEmpty());

    // The row's TownId is 301, so with the same id on the other side the very same pick now goes
    // through.
    order().DestinationPlaceId = QStringLiteral("301");
    ASSERT_TRUE(openBook(made, true));
    ASSERT_TRUE(press(*general, home));
    EXPECT_EQ(order().OriginId, 12345678901);

    // The receiver may not take the sender's saved address, until the sender's is typed over.
    order().OriginPlaceId = QStringLiteral("301");
    Hints::hide();
    ASSERT_TRUE(openBook(made, false));
    ASSERT_TRUE(press(*general, home));
    stepFrames(8);
    EXPECT_EQ(shownText(), QStringLiteral("آدرس مبدا و مقصد نمی تواند همانند باشد"));
    EXPECT_EQ(order().DestinationId, 0);
    // Typing sets OriginId back to 0, so the row's id 12345678901 no longer matches the sender's
    // side and the receiver may take it.
    edit(made, "origin_mc", QStringLiteral("خیابان دیگری، پلاک ۳"));
    ASSERT_TRUE(openBook(made, false));
    ASSERT_TRUE(press(*general, home));
    EXPECT_EQ(order().DestinationId, 12345678901);
    EXPECT_EQ(order().Destination, home);
    EXPECT_EQ(order().DestinationPlaceId, QStringLiteral("301"));
    EXPECT_EQ(SubmitRequest5::group2_stateId, 8);
    expectCaption(made, false, 2, QStringLiteral("مشاهده موقعیت مقصد برروی نقشه"));

    // A row without an id is never taken for the other side's typed address (id 0).
    QJsonObject noId = row(0, QStringLiteral("بدون شناسه، خیابان یک"), "35.7", "51.4");
    noId["Id"] = QJsonValue();
    answerBook({noId});
    // Typing leaves DestinationId at 0, the same value a row without an id gives. Were two zeros
    // taken for the same address, the pick below would be refused.
    edit(made, "destination_mc", QStringLiteral("خیابان دیگری، پلاک ۵"));
    Hints::hide();
    ASSERT_TRUE(openBook(made, true));
    // The stored book opens first, then the fresh one that differs from it.
    ASSERT_TRUE(until([&] { return entries() == std::vector<QString>{QStringLiteral("بدون شناسه، خیابان یک")}; }));
    stepFrames(8);
    ASSERT_TRUE(press(*general, QStringLiteral("بدون شناسه، خیابان یک")));
    stepFrames(8);
    EXPECT_EQ(shownText(), "");
    EXPECT_EQ(order().Origin, QStringLiteral("بدون شناسه، خیابان یک"));
    EXPECT_EQ(order().OriginId, 0);
}

TEST_F(SubmitRequest5SourcesTest, ARefusedBookOpensNothingAndAnEmptyOneOnlyItsBackButton)
{
    answerBook({}, -1);
    SubmitRequest5& made = page();
    const auto before = general->shownContent();
    click(made.addressBookButton(true));
    ASSERT_TRUE(until([&] { return hub.contains(EventManager::ERROR); }));
    // After the error there is still time for a list to open, so unchanged content means that none
    // came.
    settle();
    EXPECT_EQ(general->shownContent(), before);
    EXPECT_FALSE(made.preLoader()->visible());

    answerBook({});
    ASSERT_TRUE(openBook(made, false));
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(entries(true), (std::vector<QString>{QStringLiteral("بازگشت"), QString("")}))
        << "the back button alone, and the empty-list note";
    ASSERT_TRUE(press(*general, QStringLiteral("بازگشت")));
    EXPECT_TRUE(order().Destination.isEmpty());
}

TEST_F(SubmitRequest5SourcesTest, ALookupAnswerAsksAndYesFillsTheSideTestedLast)
{
    SubmitRequest5& made = page();
    // The lookup brings neither a postal code nor a long name, so both must come through the fill
    // unchanged.
    order().RecieverPostalCode = QStringLiteral("3767612345");
    order().DestinationLongName = QStringLiteral("نام بلند");
    // Turns the busy sign on by hand, so that the answer can be seen to turn it off.
    made.onCallServic();
    lookupAnswer(home, QStringLiteral("تهران,شهر تهران,8,301"));
    EXPECT_FALSE(made.preLoader()->visible());
    EXPECT_EQ(shownText(), home);
    ASSERT_TRUE(press(*second, QStringLiteral("بله")));
    settle();
    // No code tested on this visit: the receiver's side.
    const Order& o = order();
    EXPECT_EQ(o.Destination, home);
    EXPECT_EQ(made.field(QStringLiteral("destination_mc"))->text(), home);
    EXPECT_EQ(o.DestinationId, 0);
    EXPECT_EQ(o.DestinationPlaceId, QStringLiteral("301"));
    EXPECT_EQ(o.DestinationStateId, 8);
    EXPECT_EQ(o.DestinationShortName, tehranCity);
    EXPECT_EQ(o.DestinationLongName, QStringLiteral("نام بلند"));
    EXPECT_EQ(o.RecieverPostalCode, QStringLiteral("3767612345"));
    EXPECT_EQ(SubmitRequest5::group2_stateId, 8);
    EXPECT_EQ(SubmitRequest5::group2_cityId, 301);
    EXPECT_EQ(made.box(QStringLiteral("group2_city"))->Title(), tehranCity);
    EXPECT_TRUE(o.Origin.isEmpty());

    // After a sender's code, the sender's side; no fills nothing.
    edit(made, "SenderPostalCode_mc", QStringLiteral("1111612345"));
    Hints::hide();
    lookupAnswer(QStringLiteral("آدرس دیگر"), QStringLiteral("قم,قم,10,55"));
    ASSERT_TRUE(press(*second, QStringLiteral("خیر")));
    EXPECT_TRUE(o.Origin.isEmpty());
    lookupAnswer(QStringLiteral("آدرس دیگر"), QStringLiteral("قم,قم,10,55"));
    ASSERT_TRUE(press(*second, QStringLiteral("بله")));
    EXPECT_EQ(o.Origin, QStringLiteral("آدرس دیگر"));
    EXPECT_EQ(o.OriginPlaceId, QStringLiteral("55"));
    EXPECT_EQ(o.OriginStateId, 10);

    // An empty address asks nothing; no address found only hides the busy sign.
    Hints::hide();
    lookupAnswer(QString(""), QStringLiteral("تهران,تهران,8,301"));
    EXPECT_EQ(shownText(), "");
    // The busy sign is turned on again, because an answer without an address must end the wait
    // too, while leaving the order alone.
    made.onCallServic();
    Manager::userManager->dispatchEvent(EventManager(EventManager::NULL_ADDRESS));
    EXPECT_FALSE(made.preLoader()->visible());
    EXPECT_EQ(o.OriginPlaceId, QStringLiteral("55"));
}

TEST_F(SubmitRequest5SourcesTest, ALookupMadeOnAnotherPageReachesThePageOnlyWhileItIsShown)
{
    SubmitRequest5& made = page();
    // The page did not ask for this lookup, but it listens to the user manager while shown and
    // offers the answer all the same. No postal code has been tested on it, so the receiver's side
    // is filled.
    Manager::userManager->getAddressByPostalCode(QStringLiteral("1111612345"), validToken, 2);
    ASSERT_TRUE(until([&] { return shownText() == QStringLiteral("خیابان آزادی، کوچه یاس، پلاک ۱۲"); }));
    ASSERT_TRUE(press(*second, QStringLiteral("بله")));
    EXPECT_EQ(order().Destination, QStringLiteral("خیابان آزادی، کوچه یاس، پلاک ۱۲"));
    EXPECT_EQ(order().DestinationPlaceId, QStringLiteral("1"));

    // page() left the holder as the page's owner, so `made` is not used again after this line.
    holder->removeChild(&made);
    Hints::hide();
    // Emptied, so that a late fill from the second lookup would show.
    order().Destination = QString("");
    Manager::userManager->getAddressByPostalCode(QStringLiteral("1111612346"), validToken, 2);
    settle();
    EXPECT_EQ(shownText(), "");
    EXPECT_EQ(order().Destination, "");
}

TEST_F(SubmitRequest5SourcesTest, AMapPointOnTheDesktopIsTheFixedPointForTheSideTapped)
{
    SubmitRequest5& made = page();
    fillRequired();
    // Everything else required stays filled, so the missing point is the only thing holding the
    // gate shut and the tap alone must open it.
    order().OriginLatitude = order().OriginLongitiude = QString("");
    made.cheker();
    EXPECT_FALSE(gateOpen(made));
    click(made.mapButton(true));
    // The tap writes the order's texts and sets the marker together. The caption needs both, and
    // the gate reads the texts.
    EXPECT_EQ(order().OriginLatitude, QStringLiteral("35.704583"));
    EXPECT_EQ(order().OriginLongitiude, QStringLiteral("51.390599"));
    ASSERT_TRUE(SubmitRequest5::markerOrigin.has_value());
    EXPECT_EQ(SubmitRequest5::markerOrigin->lng, 51.390599);
    expectCaption(made, true, 2, QStringLiteral("مشاهده موقعیت شما برروی نقشه"));
    EXPECT_TRUE(gateOpen(made));
    EXPECT_FALSE(SubmitRequest5::markerDestination.has_value());

    click(made.mapButton(false));
    EXPECT_EQ(order().DestinationLatitude, QStringLiteral("35.704583"));
    expectCaption(made, false, 2, QStringLiteral("مشاهده موقعیت مقصد برروی نقشه"));
}

TEST_F(SubmitRequest5SourcesTest, TheDestinationSuggestionsFillTheReceiversAddressOnly)
{
    SubmitRequest5& made = page();
    // Set to a value that must stay. Typing in the address field would reset it to 0, but picking
    // a suggestion writes the address alone.
    order().DestinationId = 42;
    const auto before = general->shownContent();
    made.userDestinationAddress();
    EXPECT_TRUE(made.preLoader()->visible());
    ASSERT_TRUE(until([&] { return general->show && general->shownContent() != before; }));
    stepFrames(8);
    const std::vector<QString> captions = entries();
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[1], QStringLiteral("مشهد، خیابان امام رضا، پلاک ۴۰"));
    // A suggestion's button carries its position in the list, so the second and last one has id 1.
    EXPECT_EQ(general->shownContent()->buttonList.back().data()->id, QVariant(1));
    ASSERT_TRUE(press(*general, captions[1]));
    EXPECT_EQ(order().Destination, captions[1]);
    EXPECT_EQ(made.field(QStringLiteral("destination_mc"))->text(), captions[1]);
    EXPECT_EQ(order().DestinationId, 42);
}

TEST_F(SubmitRequest5SourcesTest, LeavingThePageCancelsTheAddressBookCall)
{
    StandIn::Behaviour slow;
    slow.body = R"({"ErrorId":0,"ErrorTitle":"","Result":[]})";
    slow.contentType = "application/json";
    // Long enough for the page to be taken away while the answer is still on its way.
    slow.delayMs = 300;
    server.setBehaviour(QString::fromLatin1(bookPath), slow);
    SubmitRequest5& made = page();
    const auto before = general->shownContent();
    click(made.addressBookButton(true));
    // Waits until the server has the request, so that leaving the page interrupts a call that is
    // really running.
    ASSERT_TRUE(until([&] { return countOf(bookPath) >= 1; }));
    // Still held (as a page on its way out is), so only the leaving can stop the answer.
    const auto kept = made.shared_from_this();
    holder->removeChild(&made);
    settle();
    // The condition is never true, so this runs for the full 500 ms. That is longer than the 300
    // ms delay, so an answer that was not cancelled would have opened the list by now.
    pumpUntil([] { return false; }, 500);
    stepFrames(8);
    EXPECT_EQ(general->shownContent(), before);
}

} // namespace

} // namespace post::ui::pages
