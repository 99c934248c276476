/*
 * Drives the survey page inside the running application, with canned replies in place of the
 * service. A test registers a reply for the questions path, opens the page through the fixture,
 * answers the rows by taps and typed text, then registers a reply for the answers path and sends.
 * Replies have to be in place before the step that triggers their request. The page's content
 * chooses the survey: "0" is the general one with contact fields, "1" the one tied to an order id.
 * Results are read from the rows, the question objects, the posted JSON, the dialog text and the
 * id of the current page.
 */
#include "post/ui/pages/SurvayPage.h"

#include "post/ui/JobsBankFixture.h"

#include "appManager/App.h"
#include "contents/Contents.h"
#include "contents/displayPages/DynamicLinks.h"
#include "popForm/PopField.h"
#include "post/ui/linkItem/SurveyLinkItem.h"
#include "post/ui/pages/PartOfClass.h"
#include "post/ui/pages/PreLoader.h"
#include "post/ui/pages/Q4.h"
#include "post/ui/pages/Rate.h"
#include "stageManager/StageManager.h"
#include "FarsiInputCorrection.h"
#include "LogCapture.h"
#include "platform/events/MouseEvent.h"
#include "support/QtPrinters.h"
#include "support/ScriptedTextInput.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace post::ui::pages {

using linkItem::SurveyLinkItem;
using popForm::PopField;

namespace {

const QString questionsPath = QStringLiteral("/Api/MainApi/AdminQuestionList");
const QString answersPath = QStringLiteral("/Api/MainApi/PostAdminQuestion");

// The keys are matched by their exact spelling, QusetionOptions included, so a corrected spelling
// here would leave the choice rows without options.
QJsonObject question(int id, int type, const QString& title, const QJsonArray& options = {})
{
    return QJsonObject{{"Id", id}, {"Title", title}, {"Type", type}, {"QusetionOptions", options}};
}

// Ids start at 11 while the option parts on a row count from 0, so options(3) gives 11, 12 and 13
// and a tap on q_1 answers with 12.
QJsonArray options(int count)
{
    QJsonArray made;
    for (int i = 1; i <= count; ++i)
        made.append(QJsonObject{{"Id", 10 + i}, {"Title", QStringLiteral("گزینه %1").arg(i)}});
    return made;
}

// A star, a text and a choice among three.
QJsonArray threeKinds()
{
    return {question(301, 1, "از سرعت ارسال راضی بودید؟"), question(302, 2, "نظر خود را بنویسید"),
            question(303, 3, "کدام گزینه؟", options(3))};
}

// Wraps a result in the envelope the page expects. An errorId of 0 stands for success, so a plain
// reply(x) is an accepted one and a refusal needs a nonzero id with its title.
QByteArray reply(const QJsonValue& result, int errorId = 0, const QString& errorTitle = QString())
{
    return QJsonDocument(QJsonObject{{"ErrorId", errorId}, {"ErrorTitle", errorTitle}, {"Result", result}})
        .toJson(QJsonDocument::Compact);
}

// The survey page of the whole application on the stand-in, opened from the
// service desk as its openers do.
class SurvayPageTest : public JobsBankTest {
protected:
    void SetUp() override
    {
        JobsBankTest::SetUp();
        // The service desk is opened first so that the page has somewhere to go back to; tests
        // recognise the back step by currentId() turning to serviceTable.
        open(QStringLiteral("serviceTable"), 1);
    }

    // Registers the page's content and the order's id, and opens it.
    void openSurvey(const QString& content, std::int32_t order = 0)
    {
        // Works on a copy of the registered record and registers it again, so everything but the
        // content stays as the application defined it.
        contents::PageData record = contents::Contents::getPage(QStringLiteral("SurvayPage"));
        record.content = content;
        contents::Contents::addSinglePageData(record);
        // The order id is static and outlives a page, so it is set on every opening, before the
        // page exists. The default of 0 also clears an id left by an earlier test.
        SurvayPage::userRequestID = order;
        open(QStringLiteral("SurvayPage"));
        ASSERT_NE(survey(), nullptr);
    }
    // Opens it with the questions given, and waits for their rows.
    void openWith(const QString& content, const QJsonArray& questions, std::int32_t order = 0)
    {
        // Served before the opening, because the page asks for its questions as it opens.
        serve(questionsPath, reply(questions));
        openSurvey(content, order);
        // The wait is for as many rows as questions, which an empty list would meet at once. Tests
        // of an empty or failing reply therefore call openSurvey() and wait for the back step
        // instead.
        ASSERT_TRUE(waitFor([&] { return rows().size() == std::size_t(questions.size()); }));
    }

    SurvayPage* survey() const { return page<SurvayPage>(); }
    std::vector<SurveyLinkItem*> rows() const { return rowsOf<SurveyLinkItem>(survey()); }
    template <class T>
    T& part(const char* name) const
    {
        // The result of the lookup is dereferenced unchecked, so the name has to exist on the open
        // page with the type asked for.
        return *Obj::get<T>(QString::fromLatin1(name), survey());
    }
    template <class T>
    static T& partOf(SurveyLinkItem* row, const QString& name)
    {
        return *Obj::get<T>(name, row);
    }
    // Closes the message on display and lets its dialog go.
    void closeMessage()
    {
        Hints::hide();
        settle(10);
    }
    bool loaderShown() const { return partOfClass<PreLoader>(*survey()).visible(); }

    // The user types into the field and closes its keyboard.
    void type(PopField& field, const QString& text)
    {
        // The keyboard comes first, since the native view is taken from the overlay it opens. The
        // blur at the end closes the input, as a user leaving the field would.
        field.activateKeyBoard();
        auto& view = static_cast<ScriptedTextInput&>(*field.inputOverlay()->nativeView());
        view.type(text);
        view.userBlur();
        settle(2);
    }
    // A click on the part as a tap gives it, wherever the list has scrolled it.
    void click(platform::display::InteractiveObject& part)
    {
        // The event is dispatched straight to the part, without any hit test, so the conditions a
        // real tap depends on are checked by hand. They cover the part's own flags and not those
        // of its parents.
        if (!part.visible() || !part.touchEnabled())
            return;
        platform::events::MouseEvent clicked(platform::events::MouseEvent::CLICK, {}, {}, true);
        part.dispatchEvent(clicked);
        settle(2);
    }
    void rate(SurveyLinkItem* row, int stars)
    {
        // Locking is set on the whole widget while the click goes to one star inside it, so the
        // widget's flag is checked here; click() would look at the star alone.
        auto& widget = partOf<Rate>(row, "rate_mc");
        if (widget.touchEnabled())
            click(*Obj::get<platform::display::Clip>(QStringLiteral("s_%1").arg(stars), &widget));
    }
    // The option counts from 0: choose(row, 1) takes the second one, whose id is 12 in the lists
    // made by options().
    void choose(SurveyLinkItem* row, int option) { click(partOf<Q4>(row, QStringLiteral("q_%1").arg(option))); }
    // Answers the three kinds of threeKinds().
    void answerAll()
    {
        rate(rows()[0], 4);
        type(partOf<PopField>(rows()[1], "answerText_mc"), "خوب بود");
        choose(rows()[2], 1);
    }
    void pressSend()
    {
        // Goes through tapOn() at the button's place instead of click(), so a locked button gets a
        // tap like any other and the tests can count that nothing was posted.
        const auto& send = part<platform::display::DisplayObject>("sendRequest_mc");
        tapOn(send);
        settle(2);
    }
    QList<StandIn::Request> sent() { return requestsTo(answersPath.toLatin1()); }
    static QJsonArray bodyArray(const StandIn::Request& request)
    {
        return QJsonDocument::fromJson(request.body).array();
    }
    // Waits for the answer of the send and for the back step it may take.
    bool sendAnswered(qsizetype sends)
    {
        // The count is the total since the test began, not the new requests, so a second send
        // waits for 2. A recorded request says nothing about its reply yet, hence the second
        // condition that the loader is gone.
        return waitFor([&] { return sent().size() >= sends && !loaderShown(); });
    }

    ScriptedTextInputs inputs;
    LogCapture log;
};

TEST_F(SurvayPageTest, TheGeneralSurveyAsksForItsQuestionsAndLeavesRoomForTheContact)
{
    openWith("0", threeKinds());
    const auto asked = requestsTo(questionsPath.toLatin1());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].method, "GET");
    EXPECT_EQ(asked[0].queryValue("forOrder"), std::optional<QString>("0"));
    EXPECT_FALSE(loaderShown());
    EXPECT_FALSE(survey()->isOrderSurvey());
    for (const char* contact : {"userInformationBg_mc", "MobileNumber_mc", "Email_mc"})
        EXPECT_TRUE(part<platform::display::DisplayObject>(contact).visible()) << contact;
    // The list of an order survey is 612 high plus the stage's growth. The general survey gives up
    // contactHeight of that for the contact fields, so with no growth its list is 612 -
    // contactHeight.
    const double orderHeight = 612 + stageManager::StageManager::stageDelta().height();
    EXPECT_NEAR(partOfClass<contents::displayPages::DynamicLinks>(*survey()).height(),
                orderHeight - SurvayPage::contactHeight, 1e-6);

    // A row per question, on the frame of its type.
    const std::vector<SurveyLinkItem*> shown = rows();
    // threeKinds() lists types 1, 2 and 3 in that order, so the row at index i has to stand on
    // frame i + 1.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(shown[std::size_t(i)]->currentFrame(), i + 1);
    EXPECT_EQ(textOf(shown[0], "question_mc"), shownAs("SurveyQuestionTitle", "از سرعت ارسال راضی بودید؟"));
    EXPECT_EQ(survey()->questions()[0]->_answer, "0") << "untouched stars";
    // A row carries four option parts, q_0 to q_3. With three options the last one has to be
    // hidden.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(partOf<Q4>(shown[2], QStringLiteral("q_%1").arg(i)).visible(), i < 3) << i;
}

TEST_F(SurvayPageTest, AnOrderSurveyAsksForTheOrdersQuestionsWithoutContact)
{
    openWith("1", threeKinds(), 4711);
    EXPECT_EQ(requestsTo(questionsPath.toLatin1())[0].queryValue("forOrder"), std::optional<QString>("1"));
    EXPECT_TRUE(survey()->isOrderSurvey());
    for (const char* contact : {"userInformationBg_mc", "MobileNumber_mc", "Email_mc"})
        EXPECT_FALSE(part<platform::display::DisplayObject>(contact).visible()) << contact;
    // Full height without the deduction, the counterpart of the general survey's check.
    EXPECT_NEAR(partOfClass<contents::displayPages::DynamicLinks>(*survey()).height(),
                612 + stageManager::StageManager::stageDelta().height(), 1e-6);
}

TEST_F(SurvayPageTest, NoSurveyOrAnErrorShowsItsMessageAndGoesBack)
{
    // An empty list and a list whose first question has no title both count as no survey, even if
    // a later question has one. A nonzero ErrorId wins over three usable questions, and a reply
    // that lacks ErrorId altogether is treated as an error with its own title.
    const std::pair<QByteArray, QString> cases[] = {
        {reply(QJsonArray{}), SurvayPage::noSurvey},
        {reply(QJsonArray{question(1, 1, ""), question(2, 2, "دومی")}), SurvayPage::noSurvey},
        {reply(threeKinds(), 5, "سرویس در دسترس نیست"), "سرویس در دسترس نیست"},
        {QByteArray(R"({"ErrorTitle":"بدون شناسه","Result":[]})"), "بدون شناسه"},
    };
    for (const auto& [body, message] : cases) {
        serve(questionsPath, body);
        openSurvey("0");
        // The message is read after the page has gone back, which shows that the dialog survives
        // the change of page.
        ASSERT_TRUE(waitFor([&] { return currentId() == "serviceTable"; })) << message.toStdString();
        EXPECT_EQ(dialogText(), message);
        Hints::hide();
        // The way back plays its page animation before the next opening.
        settle(60);
    }
}

TEST_F(SurvayPageTest, ASendIsRefusedWithoutContactWithABadEmailOrWithAQuestionUnanswered)
{
    openWith("0", threeKinds());
    struct Case {
        const char* mobile;
        const char* email;
        bool answered;
        QString refusal;
    };
    // Each case breaks a single rule. An address without a dot in its domain or with Persian
    // letters is refused, the latter even beside a good mobile number. The last two cases show
    // that either contact alone is enough to get as far as the check of the answers.
    const Case cases[] = {
        {"", "", true, SurvayPage::noContact},
        {"", "user@post", true, SurvayPage::badEmail},
        {"09121234567", "کاربر@post.example", true, SurvayPage::badEmail},
        {"09121234567", "", false, SurvayPage::unanswered},
        {"", "user@post.example", false, SurvayPage::unanswered},
    };
    for (const Case& c : cases) {
        // The answers are written straight into the question objects, bypassing the widgets. 11 is
        // the id of the first option, while 0 and "0" are the values of a question left open.
        survey()->questions()[2]->UserAnswerId = c.answered ? 11 : 0;
        survey()->questions()[0]->_answer = c.answered ? "2" : "0";
        survey()->questions()[1]->_answer = c.answered ? "متن" : "0";
        part<PopField>("MobileNumber_mc").setText(c.mobile);
        part<PopField>("Email_mc").setText(c.email);
        // The previous refusal is closed first, so the text read below belongs to this send.
        closeMessage();
        pressSend();
        EXPECT_EQ(dialogText(), c.refusal) << c.mobile << " " << c.email;
    }
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(currentId(), "SurvayPage");
}

TEST_F(SurvayPageTest, AnAcceptedGeneralSurveyIsStoredAndShownReadOnlyFromThenOn)
{
    openWith("0", threeKinds());
    answerAll();
    type(part<PopField>("MobileNumber_mc"), "09121234567");
    serve(answersPath, reply("ثبت شد"));
    pressSend();
    ASSERT_TRUE(sendAnswered(1));
    const QJsonArray body = bodyArray(sent()[0]);
    // The comparison is exact, types included: AdminQuestionId and UserRequestId travel as
    // strings, UserAnswerId as a number. A choice posts null as its text and the option's id, here
    // 12 for q_1; stars and text post their value with id 0. The contact is repeated in every
    // entry.
    const QJsonArray expected = {
        QJsonObject{{"AdminQuestionId", "301"}, {"UserAnswer", "4"}, {"UserAnswerId", 0}, {"UserRequestId", "0"},
                    {"MobileNumber", "09121234567"}, {"Email", ""}},
        QJsonObject{{"AdminQuestionId", "302"}, {"UserAnswer", "خوب بود"}, {"UserAnswerId", 0},
                    {"UserRequestId", "0"}, {"MobileNumber", "09121234567"}, {"Email", ""}},
        QJsonObject{{"AdminQuestionId", "303"}, {"UserAnswer", QJsonValue::Null}, {"UserAnswerId", 12},
                    {"UserRequestId", "0"}, {"MobileNumber", "09121234567"}, {"Email", ""}},
    };
    EXPECT_EQ(body, expected);
    ASSERT_TRUE(waitFor([&] { return currentId() == "serviceTable"; }));
    EXPECT_EQ(dialogText(), SurvayPage::thanks);
    ASSERT_EQ(SurvayPage::storedQuestions().size(), 3);
    EXPECT_EQ(SurvayPage::storedQuestions()[0]._answer, "4");
    EXPECT_EQ(SurvayPage::storedQuestions()[2].UserAnswerId, 12);

    // The first pass reopens the page in the same session; the second closes the storage
    // beforehand, so the answers have to come back from what was saved.
    for (bool restarted : {false, true}) {
        if (restarted)
            GlobalStorage::close();
        // Requests add up over the test, so the count is taken before the reopening and compared
        // after it.
        const qsizetype asked = requestsTo(questionsPath.toLatin1()).size();
        closeMessage();
        settle(60);
        // Opened without openWith(), as no questions reply should be needed: the rows have to come
        // from the stored answers.
        openSurvey("0");
        ASSERT_TRUE(waitFor([&] { return rows().size() == 3; })) << restarted;
        EXPECT_EQ(requestsTo(questionsPath.toLatin1()).size(), asked) << "nothing is fetched";
        EXPECT_FALSE(loaderShown());
        const auto& send = part<platform::display::InteractiveObject>("sendRequest_mc");
        EXPECT_EQ(send.alpha(), SurvayPage::readOnlyAlpha);
        EXPECT_FALSE(send.touchEnabled());
        const std::vector<SurveyLinkItem*> shown = rows();
        EXPECT_EQ(partOf<Rate>(shown[0], "rate_mc").scor, 4);
        EXPECT_FALSE(partOf<Rate>(shown[0], "rate_mc").touchEnabled());
        EXPECT_EQ(partOf<PopField>(shown[1], "answerText_mc").text(), "خوب بود");
        EXPECT_FALSE(partOf<PopField>(shown[1], "answerText_mc").enabled());
        EXPECT_FALSE(partOf<Q4>(shown[2], "q_1").touchEnabled());
        rate(shown[0], 1);
        EXPECT_EQ(survey()->questions()[0]->_answer, "4") << "locked";
        pressSend();
        // Still the one request of the accepted send, so the tap on the locked button posted
        // nothing.
        EXPECT_EQ(sent().size(), 1);
        // Leaves the survey so that the next pass opens it anew.
        open(QStringLiteral("serviceTable"));
    }
}

TEST_F(SurvayPageTest, ARefusedSendKeepsTheAnswersAndTheNextSendPostsThemAsTheyStand)
{
    openWith("1", threeKinds(), 4711);
    answerAll();
    // Served on the same path as the accepted reply further down, which takes its place for the
    // second send.
    serve(answersPath, reply(QJsonValue(), 3, "پاسخ ها ثبت نشد"));
    pressSend();
    ASSERT_TRUE(sendAnswered(1));
    EXPECT_EQ(dialogText(), "پاسخ ها ثبت نشد");
    EXPECT_EQ(currentId(), "SurvayPage");
    Hints::hide();

    // Changes the stars from 4 to 2 after the refusal, so the second body shows whether it was
    // built from the current answers or repeated from the first send.
    rate(rows()[0], 2);
    serve(answersPath, reply("ثبت شد"));
    pressSend();
    ASSERT_TRUE(sendAnswered(2));
    const QJsonArray second = bodyArray(sent()[1]);
    // Three entries and not six: the entries of the refused send must not be carried into the next
    // one.
    ASSERT_EQ(second.size(), 3) << "each question once";
    EXPECT_EQ(second[0].toObject()["UserAnswer"], "2");
    for (const QJsonValue& answer : second) {
        EXPECT_EQ(answer.toObject()["UserRequestId"], "4711");
        EXPECT_EQ(answer.toObject()["MobileNumber"], "");
        EXPECT_EQ(answer.toObject()["Email"], "");
    }
    ASSERT_TRUE(waitFor([&] { return currentId() == "serviceTable"; }));
    EXPECT_TRUE(SurvayPage::storedQuestions().isEmpty()) << "an order survey is never stored";
}

TEST_F(SurvayPageTest, AnOrderSurveyNeverShowsTheStoredGeneralSurvey)
{
    // The stored list differs from the served one in length and ids, one question with id 9
    // against three starting at 301, so the checks below can tell which list the page shows.
    SurvayPage::Question kept;
    kept.Id = 9;
    kept.Title = QStringLiteral("قبلی");
    kept.Type = 2;
    kept._answer = QStringLiteral("پاسخ قبلی");
    GlobalStorage::saveObject(SurvayPage::storeKey, QVariant::fromValue(QList<SurvayPage::Question>{kept}));
    openWith("1", threeKinds(), 5);
    EXPECT_EQ(survey()->questions().size(), 3);
    EXPECT_EQ(survey()->questions()[0]->Id, 301);
}

TEST_F(SurvayPageTest, AQuestionOfAnotherTypeShowsItsTitleAloneAndAskNothingAndFourOptionsAreOffered)
{
    // Type 7 is none of the three known kinds, and six options exceed the four parts a row has.
    // The surplus is logged and the first four are offered.
    openWith("0", QJsonArray{question(401, 7, "سوال دیگر"), question(402, 3, "شش گزینه", options(6))});
    const std::vector<SurveyLinkItem*> shown = rows();
    EXPECT_EQ(shown[0]->currentFrame(), SurveyLinkItem::otherTypeFrame);
    EXPECT_EQ(shown[1]->currentFrame(), 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(partOf<Q4>(shown[1], QStringLiteral("q_%1").arg(i)).visible()) << i;
    EXPECT_FALSE(log.captured().filter("offers 6 options").isEmpty());
    // Two taps on different options, ids 14 and then 11. The second must replace the first,
    // leaving the tick of q_0 on frame 2 and the others on frame 1.
    choose(shown[1], 3);
    choose(shown[1], 0);
    for (int i = 0; i < 4; ++i) {
        const auto* tick = partOf<Q4>(shown[1], QStringLiteral("q_%1").arg(i)).getChildByName(QStringLiteral("tik_mc"));
        EXPECT_EQ(static_cast<const platform::display::Clip*>(tick)->currentFrame(), i == 0 ? 2 : 1) << i;
    }
    EXPECT_EQ(survey()->questions()[1]->UserAnswerId, 11) << "the last tap counts";
    type(part<PopField>("Email_mc"), "user.name@post.example");
    serve(answersPath, reply("ثبت شد"));
    pressSend();
    ASSERT_TRUE(sendAnswered(1));
    const QJsonArray body = bodyArray(sent()[0]);
    ASSERT_EQ(body.size(), 2);
    // The question of the other type does not hold up the send although nobody answered it; it is
    // posted with an empty text and id 0.
    EXPECT_EQ(body[0].toObject()["UserAnswer"], "");
    EXPECT_EQ(body[0].toObject()["UserAnswerId"], 0);
    EXPECT_EQ(body[1].toObject()["UserAnswerId"], 11);
    EXPECT_EQ(body[1].toObject()["Email"], "user.name@post.example");
}

} // namespace

} // namespace post::ui::pages
