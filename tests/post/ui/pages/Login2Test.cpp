/*
 * Takes the sign-in page through its states against a scripted server and SMS inbox. One button
 * serves the states: from Mobile the server's answer leads to Code or Password, and from Password
 * the recovery link leads over RecoveryNumber and RecoveryCode to CreatePassword. A typical step
 * notes the request count, presses the button, waits with answered for a named event and then
 * checks the request body, the state and the page history. The SMS reader listens while a code is
 * awaited and stops when one is sent.
 */
#include "post/ui/pages/Login2.h"

#include "post/ui/pages/Register.h"
#include "post/ui/pages/SignInTesting.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

using post::core::UserManager;

namespace {

class Login2Test : public SignInPagesTest
{
protected:
    // The sign-in page opened from another page, so that its way back shows.
    Login2& openFromServiceDesk()
    {
        open(QStringLiteral("serviceTable"), 1);
        // Leaves serviceTable as the page before this one; a finished sign-in is expected to
        // return there.
        open(QStringLiteral("login"), -1);
        Login2* page = shown<Login2>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Relies on the server's usual answer to Login, which brings LOGGED and the Code state. With
    // ErrorId 22 set for Login the event would be GET_PASS, and the wait below would fail.
    void signInAsCodeAccount(Login2& page)
    {
        type(page.phone(), mobile);
        // Taken before the press, so that answered can tell the new request from earlier ones.
        const qsizetype before = server.requests().size();
        press(page.button());
        ASSERT_TRUE(answered(before, QStringLiteral("LOGGED")));
        settle(2);
    }
    static bool codeFieldShown(const Login2& page) { return page.code()->visible(); }
};

} // namespace

TEST_F(Login2Test, SignsInWithTheCodeOfAnSMSAndGoesBack)
{
    Login2& page = openFromServiceDesk();
    EXPECT_EQ(page.state(), Login2::State::Mobile);
    EXPECT_FALSE(codeFieldShown(page));
    EXPECT_FALSE(part(page, "changeUserPhone_mc")->visible());
    EXPECT_FALSE(busy(page));

    // Ten digits, or eleven that do not start with 0, are refused on the page.
    for (const QString& wrong : {QStringLiteral("0912123456"), QStringLiteral("19121234567")}) {
        page.phone()->setText(wrong);
        press(page.button());
        EXPECT_EQ(message(), SignInForm::invalidMobileText) << wrong.toStdString();
        post::ui::pages::Hints::hide();
    }
    // The page's own check stopped both numbers: no request has left.
    EXPECT_TRUE(requestsTo(QStringLiteral("/api/mainapi/Login")).isEmpty());

    page.phone()->setText(QString());
    signInAsCodeAccount(page);
    // The whole body is compared, so a key left out fails as much as a wrong value: unknown
    // personal data goes as null, the empty ReagentCode as an empty string.
    EXPECT_EQ(bodyOf(requestsTo(QStringLiteral("/api/mainapi/Login")).last()),
              (QJsonObject{{"MobileNumber", mobile}, {"ReagentCode", ""}, {"FirstName", QJsonValue::Null},
                           {"LastName", QJsonValue::Null}, {"NationalCode", QJsonValue::Null},
                           {"PostalCode", QJsonValue::Null}, {"BornDate", QJsonValue::Null}}));
    EXPECT_EQ(page.state(), Login2::State::Code);
    EXPECT_FALSE(page.phone()->enabled()) << "the number is locked";
    EXPECT_TRUE(page.phone()->text().isEmpty()) << "it shows as a hint only";
    EXPECT_TRUE(codeFieldShown(page));
    EXPECT_TRUE(part(page, "changeUserPhone_mc")->visible());
    EXPECT_FALSE(busy(page));
    EXPECT_TRUE(readerListens());

    // Messages without the marker word or without ":" give nothing; the code is
    // the text between the first and the second ":", spaces removed.
    smsArrives(20, QStringLiteral("خبر: 1111:"));
    smsArrives(21, QStringLiteral("کد ورود 2222"));
    EXPECT_TRUE(page.code()->text().isEmpty());
    // Between the two colons stand 48, 21 and 3 with spaces around them, which join to 48213. Of
    // the two messages before, the first has its colons but no marker word, the second the word
    // but no colon.
    smsArrives(22, QStringLiteral("کد ورود شما: 48 21 3 :پست"));
    EXPECT_EQ(page.code()->text(), "48213");
    // A batch comes newest first: the older code stays out of the field.
    inbox->arrive(23, QStringLiteral("کد ورود شما: 99999"));
    inbox->arrive(24, QStringLiteral("کد ورود شما: 48213"));
    // Both messages are in the inbox before one poll interval passes, so a single poll finds them
    // together.
    advance(nativeClasses::sms::SMSHandlerNative::pollIntervalMs);
    inbox->deliverAll();
    EXPECT_EQ(page.code()->text(), "48213");
    EXPECT_TRUE(requestsTo(QStringLiteral("/api/mainapi/activation")).isEmpty()) << "sent on the button only";

    const qsizetype before = server.requests().size();
    press(page.button());
    EXPECT_TRUE(busy(page));
    // Sending the code ends the listening, so a late SMS cannot change the field while the answer
    // is awaited.
    EXPECT_FALSE(readerListens());
    ASSERT_TRUE(answered(before, QStringLiteral("ACTIVE")));
    // Recovery is false here; the same path with true belongs to the password recovery below.
    EXPECT_EQ(bodyOf(requestsTo(QStringLiteral("/api/mainapi/activation")).last()),
              (QJsonObject{{"ActiveCode", "48213"}, {"MobileNumber", mobile}, {"OneSignalId", QJsonValue::Null},
                           {"pass", ""}, {"Recovery", false}}));
    settle();
    EXPECT_EQ(current(), "serviceTable");
    // The sign-in page is gone from the history, so going back from serviceTable does not lead to
    // it.
    EXPECT_EQ(historyIds(), (QStringList{"home", "serviceTable"}));
}

TEST_F(Login2Test, OpensAsTheStoredSessionSays)
{
    // A pending code is not offered again.
    session().login(mobile);
    ASSERT_TRUE(heard(QStringLiteral("LOGGED")));
    // isLogged is true while the code is still pending, so it does not by itself mean a finished
    // sign-in: the page below still asks for the number.
    ASSERT_TRUE(UserManager::isLogged());
    Login2& pending = openFromServiceDesk();
    EXPECT_EQ(pending.state(), Login2::State::Mobile);
    EXPECT_TRUE(pending.phone()->text().isEmpty());
    EXPECT_TRUE(pending.phone()->enabled());
    EXPECT_FALSE(readerListens());

    // A password account is asked its password, the number locked.
    answerWith(QStringLiteral("/api/mainapi/Login"), 200, R"({"ErrorId":22,"ErrorTitle":"","Result":"x"})");
    session().login(mobile);
    ASSERT_TRUE(heard(QStringLiteral("GET_PASS")));
    // Going home first takes the earlier sign-in page away, so the next one opens anew on the
    // changed session.
    open(QStringLiteral("home"), 0);
    Login2& password = openFromServiceDesk();
    EXPECT_EQ(password.state(), Login2::State::Password);
    EXPECT_FALSE(password.phone()->enabled());
    // The code field doubles as the password field and hides its text in this state.
    EXPECT_TRUE(password.code()->isPassword());

    // Signed in: the page leaves at once for the page before it.
    session().activation(QString(""), QStringLiteral("secret"));
    ASSERT_TRUE(heard(QStringLiteral("ACTIVE")));
    open(QStringLiteral("home"), 0);
    open(QStringLiteral("serviceTable"), 1);
    open(QStringLiteral("login"), -1);
    // Checked with no settle before it: the page has to leave while it is being opened.
    EXPECT_EQ(current(), "serviceTable");
    EXPECT_EQ(historyIds(), (QStringList{"home", "serviceTable"}));
}

TEST_F(Login2Test, RecoversThePasswordAndCreatesANewOne)
{
    answerWith(QStringLiteral("/api/mainapi/Login"), 200, R"({"ErrorId":22,"ErrorTitle":"","Result":"x"})");
    Login2& page = openFromServiceDesk();
    type(page.phone(), mobile);
    qsizetype before = server.requests().size();
    press(page.button());
    ASSERT_TRUE(answered(before, QStringLiteral("GET_PASS")));
    EXPECT_EQ(page.state(), Login2::State::Password);
    EXPECT_TRUE(part(page, "recoveryPassword_mc")->visible());

    // The space makes the password invalid, which the page finds itself without a request.
    type(page.code(), QStringLiteral("my pass"));
    press(page.button());
    EXPECT_EQ(message(), SignInForm::invalidPasswordText);
    EXPECT_TRUE(requestsTo(QStringLiteral("/api/mainapi/activation")).isEmpty());
    Hints::hide();

    press(part(page, "recoveryPassword_mc"));
    EXPECT_EQ(page.state(), Login2::State::RecoveryNumber);
    EXPECT_FALSE(codeFieldShown(page));
    EXPECT_FALSE(part(page, "recoveryPassword_mc")->visible());
    type(page.phone(), mobile);
    before = server.requests().size();
    press(page.button());
    ASSERT_TRUE(answered(before, QStringLiteral("RECOVERY_PASSWORD")));
    EXPECT_EQ(requestsTo(QStringLiteral("/api/mainapi/RecoveryPassword")).size(), 1);
    EXPECT_EQ(page.state(), Login2::State::RecoveryCode);
    EXPECT_TRUE(readerListens());

    // The same ErrorId 22 has another meaning for activation: after a recovery code it leads to
    // CREAT_PASS, the choice of a new password.
    answerWith(QStringLiteral("/api/mainapi/activation"), 200, R"({"ErrorId":22,"ErrorTitle":"","Result":"tok-22"})");
    type(page.code(), QStringLiteral("77410"));
    before = server.requests().size();
    press(page.button());
    ASSERT_TRUE(answered(before, QStringLiteral("CREAT_PASS")));
    EXPECT_EQ(bodyOf(requestsTo(QStringLiteral("/api/mainapi/activation")).last()).value("Recovery"), true);
    EXPECT_EQ(page.state(), Login2::State::CreatePassword);
    EXPECT_TRUE(page.getChildByName(QStringLiteral("alarm_mc"))->visible());
    // In this state the phone field takes the new password and the code field its repetition, so
    // the two cases below fill both.
    EXPECT_TRUE(page.phone()->isPassword());
    EXPECT_EQ(page.phone()->textField()->engine().maxChars(), 11);
    EXPECT_EQ(page.code()->textField()->engine().maxChars(), 0);

    struct Case {
        const char* first;
        const char* repeated;
        const char* key;
    };
    // abc123 and abc124 differ and bring rechekPass. The second pair is equal, so its space is
    // what brings chekPass.
    for (const Case& c : {Case{"abc123", "abc124", "rechekPass"}, Case{"abc 123", "abc 123", "chekPass"}}) {
        type(page.phone(), QString::fromLatin1(c.first));
        type(page.code(), QString::fromLatin1(c.repeated));
        press(page.button());
        EXPECT_EQ(message(), SignInForm::text(QString::fromLatin1(c.key))) << c.key;
        Hints::hide();
        page.phone()->setText(QString());
        page.code()->setText(QString());
    }
    EXPECT_TRUE(requestsTo(QStringLiteral("/api/mainapi/SetPass")).isEmpty());

    type(page.phone(), QStringLiteral("Abc123"));
    type(page.code(), QStringLiteral("Abc123"));
    before = server.requests().size();
    press(page.button());
    // The alarm goes as soon as the button is pressed with a valid pair, before the server has
    // answered.
    EXPECT_FALSE(page.getChildByName(QStringLiteral("alarm_mc"))->visible());
    ASSERT_TRUE(answered(before, QStringLiteral("SET_PASS")));
    // The new password goes alone, with neither the number nor the repetition.
    EXPECT_EQ(bodyOf(requestsTo(QStringLiteral("/api/mainapi/SetPass")).last()), (QJsonObject{{"pass", "Abc123"}}));
    settle();
    EXPECT_EQ(current(), "serviceTable");
}

TEST_F(Login2Test, ANumberWithoutAnAccountGoesToTheSignUpPageWithTheNumber)
{
    // The answer has ErrorId -1 and the form's noUserText as its title. The refusals in the next
    // test have other ids and titles, and those stay on the page as messages.
    answerWith(QStringLiteral("/api/mainapi/Login"), 200,
               QStringLiteral(R"({"ErrorId":-1,"ErrorTitle":"%1","Result":null})").arg(SignInForm::noUserText).toUtf8());
    Login2& page = openFromServiceDesk();
    type(page.phone(), mobile);
    const qsizetype before = server.requests().size();
    press(page.button());
    ASSERT_TRUE(answered(before, QStringLiteral("hub:ERROR")));
    settle();
    EXPECT_EQ(current(), "register");
    EXPECT_EQ(historyIds(), (QStringList{"home", "serviceTable", "register"})) << "in the place of the sign-in page";
    const Register* signUp = shown<Register>();
    ASSERT_NE(signUp, nullptr);
    EXPECT_EQ(signUp->phone()->text(), mobile);
    // The refusal turns into the change of page, so no message may lie over the sign-up form.
    EXPECT_TRUE(message().isNull());
}

TEST_F(Login2Test, RefusalsStayOnScreenAndAWrongCodeListensAgain)
{
    Login2& page = openFromServiceDesk();
    signInAsCodeAccount(page);
    // Set after the sign-in above, so the number is accepted and the code is what gets refused.
    answerWith(QStringLiteral("/api/mainapi/activation"), 200,
               R"({"ErrorId":-2,"ErrorTitle":"کد وارد شده صحیح نیست","Result":null})");
    type(page.code(), QStringLiteral("11111"));
    qsizetype before = server.requests().size();
    press(page.button());
    EXPECT_FALSE(readerListens());
    ASSERT_TRUE(answered(before, QStringLiteral("hub:ERROR")));
    settle(4);
    EXPECT_EQ(message(), "کد وارد شده صحیح نیست");
    EXPECT_TRUE(readerListens()) << "a new SMS may bring the right code";
    EXPECT_FALSE(busy(page));
    EXPECT_EQ(page.code()->text(), "11111") << "the field keeps what was typed";
    // A minute passes to show that the message has no timed closing.
    advance(60000);
    settle();
    EXPECT_EQ(message(), "کد وارد شده صحیح نیست") << "until the user closes it";
    Hints::hide();

    // The change-number link signs out and asks the number anew.
    press(part(page, "changeUserPhone_mc"));
    settle();
    EXPECT_EQ(page.state(), Login2::State::Mobile);
    EXPECT_FALSE(UserManager::isLogged());
    EXPECT_TRUE(page.phone()->enabled());
    EXPECT_EQ(current(), "login");

    // A refused recovery is told too: no code would ever come.
    answerWith(QStringLiteral("/api/mainapi/RecoveryPassword"), 200,
               R"({"ErrorId":-3,"ErrorTitle":"بازیابی ممکن نیست","Result":null})");
    before = server.requests().size();
    // The refused code above has already left a hub:ERROR line; without clearing it the wait below
    // could end on that old one.
    events.lines.clear();
    // Called on the session and not through the page's button: the page tells the refusal although
    // it did not start the request, and its state stays Mobile.
    session().recoveryPassword(mobile);
    ASSERT_TRUE(answered(before, QStringLiteral("hub:ERROR")));
    settle(4);
    EXPECT_EQ(message(), "بازیابی ممکن نیست");
    EXPECT_EQ(page.state(), Login2::State::Mobile);
}

} // namespace post::ui::pages
