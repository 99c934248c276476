/*
 * Runs the profile page against a scripted server and checks what it sends, shows and caches. Each
 * test puts a page under a holder clip, lets its fetch finish, then drives the form as a user
 * would. The tests then look at the request body, the hub's events, the message on screen and the
 * profile cache. That cache, UserProfileUi::data, is static and shared by all instances of the
 * page, so it is emptied before and after each test. A successful save or a sign-out is recognised
 * by the page change that the holder counts.
 */
#include "post/ui/pages/UserProfileUi.h"

#include "AccountPageTesting.h"
#include "ZoneScope.h"
#include "appManager/AppEvent.h"
#include "appManager/AppEventContent.h"
#include "contents/History.h"
#include "platform/display/TextField.h"
#include "post/core/UserManager.h"

#include <QDate>

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using popForm::PopField;
using post::core::EventManager;
using post::core::Manager;

// The fetch and the save both go to this path, so the tests tell them apart by the body or by
// counting requests.
const QByteArray profilePath = "/api/mainapi/UserProfile";

// Builds the server's envelope around one fixed profile. A negative errorId adds an error title,
// but Result stays filled, so a page that read Result without looking at ErrorId would be caught.
QByteArray profileAnswer(const QString& nationalCode, const QString& imageName, int errorId = 0)
{
    QJsonObject result{{"DateTime", "2023-05-01T10:20:30+03:30"}, {"EmailAddress", "sara@example.ir"},
                       {"Id", 12345678901.0},                   {"MobileNumber", "09121234567"},
                       {"FirstName", "سارا"},                    {"LastName", "رضایی"},
                       {"BornDate", "1990-03-21T00:00:00+03:30"}, {"Phone", "02188776655"},
                       {"GenderTitle", "زن"},                    {"Gender", 2}};
    // A null QString becomes JSON null, while an empty one stays the text "". The national code
    // test relies on this difference.
    result["NationalCode"] = nationalCode.isNull() ? QJsonValue() : QJsonValue(nationalCode);
    result["ImageName"] = imageName.isNull() ? QJsonValue() : QJsonValue(imageName);
    const QJsonObject envelope{{"ErrorId", errorId}, {"ErrorTitle", errorId < 0 ? "پروفایل یافت نشد" : ""},
                               {"Result", result}};
    return QJsonDocument(envelope).toJson(QJsonDocument::Compact);
}

// The profile page of the shipped screens, shown under a holder that writes
// down the page changes it sends.
class UserProfileUiTest : public AccountPageTest
{
protected:
    void SetUp() override
    {
        AccountPageTest::SetUp();
        // The cache is static, so a profile left by an earlier test would otherwise be shown
        // before this test's own answer.
        UserProfileUi::data.reset();
        holder = platform::display::make<platform::display::Clip>();
        stage().addChild(holder);
        holder->addEventListener(appManager::AppEvent::PAGE_CHANGES, [this] { ++pageChanges; });
    }
    void TearDown() override
    {
        stage().removeChildren();
        UserProfileUi::data.reset();
        AccountPageTest::TearDown();
    }

    // Puts a new page under the holder and starts it. The local clip goes away on return, so the
    // reference holds only while the page stays among the holder's children.
    UserProfileUi& shownPage()
    {
        const auto clip = library.create(QStringLiteral("UserProfileUi"));
        holder->addChild(clip);
        auto& page = *qobject_cast<UserProfileUi*>(clip.get());
        page.setUp(contents::PageData());
        return page;
    }
    // Waits until the save button is fully opaque, which happens once a profile has arrived; until
    // then its alpha is 0.3. The check is an EXPECT because ASSERT macros need a function that
    // returns void.
    UserProfileUi& loadedPage()
    {
        UserProfileUi& page = shownPage();
        EXPECT_TRUE(until([&] { return page.sendButton()->alpha() == 1; }));
        settle();
        return page;
    }
    PopField& field(UserProfileUi& page, const char* name) { return *page.field(QString::fromLatin1(name)); }
    // Leaves the phone and the gender as they are, so a test that cares about those sets them
    // itself.
    void fill(UserProfileUi& page, const QString& email, const QString& first, const QString& last,
              const QString& code, const QDateTime& born)
    {
        field(page, "EmailAddress_mc").setText(email);
        field(page, "FirstName_mc").setText(first);
        field(page, "LastName_mc").setText(last);
        field(page, "NationalCode_mc").setText(code);
        page.bornDate()->setDate(born);
    }

    platform::display::Ref<platform::display::Clip> holder;
    int pageChanges = 0;
};

TEST_F(UserProfileUiTest, AFetchSendsEmptyFieldsAndFillsTheCacheAndTheForm)
{
    // POSIX zone strings count westward, so "-03:30" here means three and a half hours ahead of
    // UTC. The expected local midnight of the birth date matches the answer's +03:30 time only in
    // such a zone.
    ZoneScope tehran("<+0330>-03:30");
    answerWith(QString::fromLatin1(profilePath), 200, profileAnswer("0012345679", "sara.jpg"));
    UserProfileUi& page = shownPage();
    EXPECT_TRUE(page.preLoader()->visible());
    EXPECT_EQ(page.sendButton()->alpha(), 0.3) << "no save before a profile";
    EXPECT_FALSE(page.sendButton()->touchEnabled());
    ASSERT_TRUE(until([&] { return UserProfileUi::data.has_value(); }));
    settle();

    // A fetch is a post of an empty profile: eight null texts plus Id and Gender make the ten
    // members counted here.
    const QJsonObject sent = lastBody(server.requests(), profilePath);
    EXPECT_EQ(sent.size(), 10);
    for (const char* text : {"EmailAddress", "ImageFile", "FirstName", "NationalCode", "LastName", "BornDate", "Phone",
                             "GenderTitle"})
        EXPECT_TRUE(sent[text].isNull()) << text;
    // The default of -1 separates a real 0 from a member that is missing or not a number, which
    // toInt() alone would also give as 0.
    EXPECT_EQ(sent["Id"].toInt(-1), 0);
    EXPECT_EQ(sent["Gender"].toInt(-1), 0);

    EXPECT_EQ(UserProfileUi::data->FirstName, QStringLiteral("سارا"));
    EXPECT_EQ(hub.count(EventManager::GET_USER_PROFILE), 1);
    EXPECT_FALSE(page.preLoader()->visible());
    EXPECT_EQ(page.sendButton()->alpha(), 1);
    EXPECT_EQ(field(page, "EmailAddress_mc").title(), QStringLiteral("ایمیل:"));
    EXPECT_EQ(field(page, "EmailAddress_mc").text(), QStringLiteral("sara@example.ir"));
    EXPECT_EQ(field(page, "FirstName_mc").title(), QStringLiteral("نام:"));
    EXPECT_EQ(field(page, "LastName_mc").title(), QStringLiteral("نام خانوادگی:"));
    EXPECT_EQ(field(page, "Phone_mc").title(), QStringLiteral("شماره ثابت:"));
    EXPECT_EQ(field(page, "Phone_mc").textField()->engine().maxChars(), 11);
    EXPECT_EQ(field(page, "GenderTitle_mc").title(), QStringLiteral("جنسیت:"));
    EXPECT_EQ(field(page, "GenderTitle_mc").text(), QStringLiteral("زن"));
    EXPECT_EQ(page.bornDate()->date(), QDateTime(QDate(1990, 3, 21), QTime(0, 0)));
    // 2023-05-01 is the 11th of the second month of 1402.
    EXPECT_EQ(page.dateTime()->text(), QStringLiteral("1402/02/11"));
    EXPECT_EQ(page.mobileNumber()->text(), QStringLiteral("09121234567"));
    // The picture's address is put together from the configured domain, the configured users'
    // image folder and the ImageName of the answer.
    EXPECT_EQ(page.avatra()->image()->Url(), contents::Contents::config().domain +
                                                 contents::Contents::config().value("ImagesUsers").toString() +
                                                 "sara.jpg");
}

// Goes through a filled, a null and an empty national code on three pages in turn. The cache is
// deliberately kept between them, so the later pages start from saved data.
TEST_F(UserProfileUiTest, TheNationalCodeCanBeTypedOnlyWhileTheProfileHasNone)
{
    struct Case {
        QString code;
        bool editable;
    };
    for (const Case& c : {Case{QStringLiteral("0012345679"), false}, Case{QString(), true}, Case{QString(""), true}}) {
        answerWith(QString::fromLatin1(profilePath), 200, profileAnswer(c.code, QString()));
        // The answer saved by the case before comes first; the fresh one decides.
        const bool saved = UserProfileUi::data.has_value();
        const qsizetype loadsBefore = hub.count(EventManager::GET_USER_PROFILE);
        UserProfileUi& page = shownPage();
        // Qt treats a null and an empty QString as equal, so in the third case the cache left by
        // the second already matches and this wait ends at once. The settle that follows gives the
        // fresh answer time to arrive.
        ASSERT_TRUE(until([&] { return UserProfileUi::data && UserProfileUi::data->NationalCode == c.code; }));
        settle();
        // A page that finds a saved profile announces it and then announces the fresh answer,
        // which makes two events. The first case has no saved profile and gets one.
        EXPECT_EQ(hub.count(EventManager::GET_USER_PROFILE) - loadsBefore, saved ? 2 : 1);
        PopField& code = field(page, "NationalCode_mc");
        EXPECT_EQ(code.title(), QStringLiteral("کد ملی:"));
        // The overlay for typing exists just when the field can be edited, so its presence stands
        // for editability.
        EXPECT_EQ(code.inputOverlay() != nullptr, c.editable)
            << c.code.toStdString();
        EXPECT_EQ(code.textField()->engine().maxChars(), 10);
        EXPECT_TRUE(page.avatra()->image()->Url().isEmpty()) << "no picture name, no picture";
        holder->removeChildren();
    }
}

TEST_F(UserProfileUiTest, ASaveIsCheckedInOrderBeforeAnythingIsSent)
{
    UserProfileUi& page = loadedPage();
    const qsizetype sentBefore = countOf(profilePath);
    const QDateTime born(QDate(1990, 3, 21), QTime(0, 0));
    // Counted from today's date so that it lies in the future whenever the test runs.
    const QDateTime nextYear(QDate(QDate::currentDate().year() + 1, 1, 1), QTime(0, 0));
    struct Case {
        QString email, first, last, code;
        QDateTime born;
        QString message;
    };
    // Each row breaks one rule while satisfying the ones checked earlier, except the first, whose
    // bad email wins over its empty fields. A code of blanks counts as empty. For 0012345679 the
    // weighted digit sum is 112, 112 mod 11 is 2 and 11 - 2 gives the check digit 9, so a final 8
    // is refused. 1111111111 passes that sum (54 mod 11 is 10, check digit 1) yet is refused for
    // its repeated digit.
    const Case cases[] = {
        {"not-an-address", "", "", "", {}, "ایمیل وارد شده معتبر نمی باشد."},
        {"", "سارا", "رضایی", " \t", born, "لطفا موارد ستاره دار را وارد نمایید."},
        {"", "", "رضایی", "0012345679", born, "لطفا موارد ستاره دار را وارد نمایید."},
        {"sara@example.ir", "سارا", "رضایی", "0012345678", born, "کد ملی وارد شده معتبر نمی باشد"},
        {"", "سارا", "رضایی", "1111111111", born, "کد ملی وارد شده معتبر نمی باشد"},
        {"", "سارا", "رضایی", "0012345679", {}, "لطفا تاریخ تولد خود را بصورت صحیح وارد نمایید"},
        {"", "سارا", "رضایی", "0012345679", nextYear, "تاریخ تولد معتبر نمی باشد"},
    };
    // All rows use the same page, so each refusal must leave the button usable for the next click.
    for (const Case& c : cases) {
        fill(page, c.email, c.first, c.last, c.code, c.born);
        click(page.sendButton());
        stepFrames(8);
        EXPECT_EQ(shownText(), c.message) << c.message.toStdString();
        EXPECT_EQ(page.sendButton()->alpha(), 1) << "a refused save leaves the button as it was";
    }
    // Gives a request sent by mistake time to reach the server before the count is compared.
    settle();
    EXPECT_EQ(countOf(profilePath), sentBefore);
}

TEST_F(UserProfileUiTest, ASaveSendsTheFormOnceRefillsTheCacheAndGoesBack)
{
    ZoneScope tehran("<+0330>-03:30");
    UserProfileUi& page = loadedPage();
    click(page.field("GenderTitle_mc"));
    stepFrames(8);
    ASSERT_TRUE(press(*general, QStringLiteral("مرد")));
    EXPECT_EQ(field(page, "GenderTitle_mc").text(), QStringLiteral("مرد"));
    // Choosing a gender writes the code into the shared cache at once, before any save.
    EXPECT_EQ(UserProfileUi::data->Gender, 1);

    fill(page, "", "سارا", "رضایی", "0012345679", QDateTime(QDate(1990, 3, 21), QTime(0, 0)));
    field(page, "Phone_mc").setText("02144556677");
    // Drops the events of the first load so that the count below covers the save alone.
    hub.clear();
    click(page.sendButton());
    EXPECT_EQ(page.sendButton()->alpha(), 0.3);
    EXPECT_FALSE(page.sendButton()->touchEnabled()) << "no second save while one is out";
    ASSERT_TRUE(until([&] { return pageChanges == 1; }));

    const QJsonObject sent = lastBody(server.requests(), profilePath);
    EXPECT_EQ(sent["Id"].toInt(), 1);
    EXPECT_TRUE(sent["ImageFile"].isNull()) << "no new picture";
    // The default "x" would appear if the email were null or missing, so this proves that an empty
    // text was sent.
    EXPECT_EQ(sent["EmailAddress"].toString("x"), "");
    EXPECT_EQ(sent["Phone"].toString(), "02144556677");
    EXPECT_EQ(sent["GenderTitle"].toString(), QStringLiteral("مرد"));
    EXPECT_EQ(sent["Gender"].toInt(), 1);
    EXPECT_EQ(sent["BornDate"].toString(), "1990-03-21T00:00:00+03:30");
    EXPECT_EQ(shownText(), QStringLiteral("تغییرات با موفقیت انجام شد."));
    EXPECT_EQ(hub.count(EventManager::GET_USER_PROFILE), 1);
    // The form sent 1 and the cache held 1, but the answer says 2. Seeing 2 shows that the reply
    // replaced the local choice.
    EXPECT_EQ(UserProfileUi::data->Gender, 2) << "the server's answer is the cache";
    EXPECT_EQ(page.sendButton()->alpha(), 1);
}

TEST_F(UserProfileUiTest, ANewPictureGoesAsTheWorkersBase64Text)
{
    UserProfileUi& page = loadedPage();
    const QByteArray picture("\xFF\xD8\xFF\xE0 picture bytes", 20);
    // Hands the picture's bytes straight to the avatar, with no address, as a newly chosen image.
    page.avatra()->setup("", picture);
    fill(page, "", "سارا", "رضایی", "0012345679", QDateTime(QDate(1990, 3, 21), QTime(0, 0)));
    click(page.sendButton());
    ASSERT_TRUE(until([&] { return pageChanges == 1; }));
    const QString sent = lastBody(server.requests(), profilePath)["ImageFile"].toString();
    // Decodes before comparing, so the check is on the picture's bytes and not on the form of the
    // text.
    EXPECT_EQ(QByteArray::fromBase64(sent.toLatin1()), picture);
}

TEST_F(UserProfileUiTest, ARefusedAnswerShowsTheServersTextAndKeepsTheCache)
{
    UserProfileUi& page = loadedPage();
    const auto kept = UserProfileUi::data;
    // The refusal comes with HTTP status 200, so it is the ErrorId of -1 that must stop the save.
    // It is served once.
    answerWith(QString::fromLatin1(profilePath), 200, profileAnswer("", "", -1), 1);
    fill(page, "", "مریم", "رضایی", "0012345679", QDateTime(QDate(1990, 3, 21), QTime(0, 0)));
    click(page.sendButton());
    ASSERT_TRUE(until([&] { return hub.contains(EventManager::ERROR); }));
    settle();
    EXPECT_EQ(shownText(), QStringLiteral("پروفایل یافت نشد"));
    EXPECT_EQ(UserProfileUi::data, kept);
    EXPECT_EQ(pageChanges, 0) << "a failed save stays on the page";
    EXPECT_EQ(page.sendButton()->alpha(), 1);
}

// The first instance is unloaded right after its fetch starts and must stay silent. The second
// does the same without unloading, which proves that the first half would have noticed an answer
// or an error.
TEST_F(UserProfileUiTest, AnUnloadedHiddenInstanceShowsNoMoreErrorsAndTakesNoAnswer)
{
    const auto hiddenClip = library.create(QStringLiteral("UserProfileUi"));
    auto* hidden = qobject_cast<UserProfileUi*>(hiddenClip.get());
    hidden->setGetProfile(false);
    hidden->unload();
    settle();
    EXPECT_FALSE(UserProfileUi::data.has_value());
    EXPECT_EQ(hub.count(EventManager::GET_USER_PROFILE), 0);
    EventManager error(EventManager::ERROR, 0, QStringLiteral("خطا"));
    Manager::eventDispacher->dispatchEvent(error);
    stepFrames(8);
    EXPECT_EQ(shownText(), "");

    const auto fillingClip = library.create(QStringLiteral("UserProfileUi"));
    auto* filling = qobject_cast<UserProfileUi*>(fillingClip.get());
    filling->setGetProfile(false);
    ASSERT_TRUE(until([&] { return UserProfileUi::data.has_value(); })) << "an unshown instance fills the cache";
    Manager::eventDispacher->dispatchEvent(error);
    stepFrames(8);
    EXPECT_EQ(shownText(), QStringLiteral("خطا")) << "while it lives it shows the hub's errors";
    // Unloading ends its reaction to the hub, as the first half showed, so it does not outlive
    // this test's checks.
    filling->unload();
}

TEST_F(UserProfileUiTest, SigningOutEmptiesTheFormAndTheCacheAndLeavesForHome)
{
    answerWith(QString::fromLatin1(profilePath), 200, profileAnswer("0012345679", "sara.jpg"));
    UserProfileUi& page = loadedPage();
    const auto hiddenClip = library.create(QStringLiteral("UserProfileUi"));
    auto* hidden = qobject_cast<UserProfileUi*>(hiddenClip.get());
    hidden->setGetProfile(false);
    settle();
    // The current link is static; clearing it means that the "home" found below was set by the
    // sign-out.
    appManager::AppEventContent::currentLink = contents::LinkData();

    // The checks follow without a wait, so the sign-out has to empty the cache and the forms
    // before logoff() returns.
    post::core::Manager::userManager->logoff();
    EXPECT_FALSE(UserProfileUi::data.has_value());
    EXPECT_EQ(pageChanges, 1) << "only the shown page leaves";
    EXPECT_EQ(appManager::AppEventContent::currentLink.id, QStringLiteral("home"));
    for (UserProfileUi* each : {&page, hidden}) {
        for (const char* name : {"EmailAddress_mc", "FirstName_mc", "LastName_mc", "NationalCode_mc", "Phone_mc",
                                 "GenderTitle_mc"})
            EXPECT_EQ(field(*each, name).text(), "") << name;
        EXPECT_EQ(each->mobileNumber()->text(), "");
        EXPECT_EQ(each->dateTime()->text(), "");
        EXPECT_FALSE(each->bornDate()->date().isValid());
    }
    settle();
    EXPECT_FALSE(UserProfileUi::data.has_value()) << "no late answer fills the cache again";
    hidden->unload();
}

} // namespace

} // namespace post::ui::pages
