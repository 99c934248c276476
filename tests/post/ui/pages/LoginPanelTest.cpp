/*
 * Walks the Login panel through signing in against a scripted server: number, then code or
 * password, then hidden. A test puts the panel on the screen with place(), scripts an answer where
 * the default will not do, acts through the panel's fields and button, and waits for the logged
 * event before it reads the state. The fixture shares one panel between its helpers, so place()
 * has to run before signInAsCodeAccount(). The side menu serves as an outside sign of the state:
 * it stays shut while the panel asks for something and opens again once the panel is hidden or
 * gone.
 */
#include "post/ui/pages/Login.h"

#include "platform/screens/Library.h"
#include "post/ui/pages/SignInTesting.h"
#include "sliderMenu/SliderButtonSwitcher.h"
#include "sliderMenu/SliderManager.h"

#include <gtest/gtest.h>

namespace post::ui::pages {

using post::core::UserManager;
using sliderMenu::SliderManager;

namespace {

// The panel on a screen of the test's own, over the home page.
class LoginPanelTest : public SignInPagesTest
{
protected:
    // Puts a newly made panel on the screen and returns it. The result refers to the object held
    // by panel, so a later call makes the earlier reference unusable.
    Login& place()
    {
        // A second call in one test must first take the earlier panel off root, or two panels
        // would be on the screen together.
        if (panel != nullptr)
            root->removeChild(panel.get());
        panel = std::static_pointer_cast<Login>(platform::screens::Library::shared().create(QStringLiteral("Login")));
        root->addChild(panel);
        settle(4);
        return *panel;
    }
    // The user presses the menu button.
    bool sideMenuOpens()
    {
        // A hidden menu button is not pressed, so the menu stays closed and the answer is false,
        // just as when a press has no effect.
        auto* menuButton = Obj::findThisClass<sliderMenu::SliderButtonSwitcher>(root.get(), true);
        EXPECT_NE(menuButton, nullptr);
        if (menuButton->visible())
            press(menuButton);
        settle();
        const bool opened = SliderManager::isOpen();
        // The result is read before this line. Closing the menu here lets the next call start from
        // a closed one, so that an earlier success cannot be counted again.
        SliderManager::hide(true);
        settle(4);
        return opened;
    }
    // Takes the panel from the number to an accepted login. The ASSERT leaves just this helper and
    // not the test, so callers check the state themselves afterwards.
    void signInAsCodeAccount()
    {
        type(panel->phone(), mobile);
        // Counted before the press, so that the request the press causes lies beyond this mark.
        const qsizetype before = server.requests().size();
        press(panel->button());
        // On an empty log value(0) gives a null string, so a press that logs nothing fails the
        // check instead of reading out of range.
        EXPECT_EQ(events.lines.value(0), "TRY_TO_LOGGED");
        EXPECT_TRUE(busy(*panel));
        EXPECT_FALSE(panel->buttonActs()) << "a second press sends nothing while the call runs";
        ASSERT_TRUE(answered(before, QStringLiteral("LOGGED")));
        settle(2);
    }
    // Activations started since the log was last cleared; they are sent at once.
    qsizetype activations() const { return events.lines.count(QStringLiteral("TRY_TO_ACTIVE")); }

    // Held here as well as by root, which is why taking the panel away for good needs both
    // removeChild() and reset().
    platform::display::Ref<Login> panel;
};

} // namespace

TEST_F(LoginPanelTest, SendsAFourCharacterCodeByItselfAndLetsTheSideMenuOpenOnceSignedIn)
{
    // Starts on another page, so that finding "home" below shows that the panel caused the move.
    open(QStringLiteral("serviceTable"), 1);
    Login& gate = place();
    EXPECT_EQ(gate.state(), Login::State::Mobile);
    EXPECT_TRUE(gate.visible());
    EXPECT_EQ(current(), "home") << "the panel sends the user home";
    EXPECT_FALSE(sideMenuOpens());

    signInAsCodeAccount();
    EXPECT_EQ(gate.state(), Login::State::Code);
    EXPECT_FALSE(gate.button()->visible());
    EXPECT_TRUE(gate.watchesCode());
    EXPECT_TRUE(readerListens());
    EXPECT_FALSE(sideMenuOpens());

    // Three or five characters are never sent.
    events.lines.clear();
    type(gate.code(), QStringLiteral("482"));
    // The message replaces the typed 482 with 48213. That makes five characters, so neither the
    // typing nor the message starts an activation.
    smsArrives(40, QStringLiteral("کد: 48213 :"));
    EXPECT_EQ(gate.code()->text(), "48213");
    EXPECT_EQ(activations(), 0);
    gate.code()->setText(QString());

    // A code of four characters, spaces removed, signs in without a touch.
    events.lines.clear();
    // With its spaces the code is seven characters long; without them it is 4821, which has the
    // four that start the activation. The request body below confirms that the stripped form is
    // sent.
    smsArrives(41, QStringLiteral("کد ورود: 4 8 2 1"));
    EXPECT_EQ(activations(), 1);
    // Watching ends when the code goes out, before the answer is in. A wrong code has to start it
    // again, which the next test checks.
    EXPECT_FALSE(gate.watchesCode());
    EXPECT_FALSE(readerListens());
    EXPECT_TRUE(busy(gate));
    ASSERT_TRUE(heard(QStringLiteral("ACTIVE")));
    EXPECT_EQ(bodyOf(requestsTo(QStringLiteral("/api/mainapi/activation")).last()).value("ActiveCode"), "4821");
    settle(2);
    EXPECT_EQ(gate.state(), Login::State::Hidden);
    EXPECT_FALSE(gate.visible());
    EXPECT_FALSE(busy(gate));
    EXPECT_TRUE(sideMenuOpens());
}

TEST_F(LoginPanelTest, OpensAtTheCodeWhileOneIsPendingAndTheWrongCodeIsWatchedAgain)
{
    // The login runs before a panel exists, so the panel has to take its opening state from the
    // session and not from its own button.
    session().login(mobile);
    ASSERT_TRUE(heard(QStringLiteral("LOGGED")));
    Login& gate = place();
    EXPECT_EQ(gate.state(), Login::State::Code);
    EXPECT_TRUE(gate.code()->visible());
    EXPECT_TRUE(readerListens());

    answerWith(QStringLiteral("/api/mainapi/activation"), 200,
               R"({"ErrorId":-2,"ErrorTitle":"کد وارد شده صحیح نیست","Result":null})", 1);
    // The scripted refusal above serves one request. The second code, 4825, therefore meets the
    // ordinary answer and signs in.
    const qsizetype before = server.requests().size();
    events.lines.clear();
    type(gate.code(), QStringLiteral("1111"));
    ASSERT_TRUE(answered(before, QStringLiteral("hub:ERROR")));
    settle(4);
    EXPECT_EQ(message(), "کد وارد شده صحیح نیست");
    EXPECT_TRUE(gate.watchesCode());
    EXPECT_TRUE(readerListens());
    EXPECT_FALSE(busy(gate));
    // Moves the clock on with no touch in between, so the message can have gone through the
    // passing of time alone.
    advance(3000);
    settle(2);
    EXPECT_TRUE(message().isNull()) << "the panel's messages close by themselves";

    // The user edits the code: the next change that leaves four characters sends it.
    events.lines.clear();
    // Three characters set from code start nothing. The typed 5 then makes 482 into 4825, and that
    // change sends it.
    gate.code()->setText(QStringLiteral("482"));
    EXPECT_EQ(activations(), 0);
    type(gate.code(), QStringLiteral("5"));
    EXPECT_EQ(activations(), 1);
    EXPECT_EQ(gate.code()->text(), "4825");
    ASSERT_TRUE(heard(QStringLiteral("ACTIVE")));
    settle(2);
    EXPECT_EQ(gate.state(), Login::State::Hidden);

    // Signed in, a new panel stays hidden.
    EXPECT_EQ(place().state(), Login::State::Hidden);
    // Read through panel, because place() has just replaced the object that gate refers to.
    EXPECT_FALSE(panel->visible());
}

// The panel reuses its two fields. The code field takes the password, and when a password is
// created the phone field holds the first entry and the code field the repeated one.
TEST_F(LoginPanelTest, APasswordAccountIsAskedItsPasswordAndPasswordsGiveOneMessage)
{
    // The stored password flag does not lead to the password at opening.
    answerWith(QStringLiteral("/api/mainapi/Login"), 200, R"({"ErrorId":22,"ErrorTitle":"","Result":"x"})");
    // The scripted answer has no count and serves twice: for this login and for the one the
    // panel's button sends below.
    session().login(mobile);
    ASSERT_TRUE(heard(QStringLiteral("GET_PASS")));
    Login& gate = place();
    EXPECT_EQ(gate.state(), Login::State::Mobile);

    type(gate.phone(), mobile);
    qsizetype before = server.requests().size();
    press(gate.button());
    ASSERT_TRUE(answered(before, QStringLiteral("GET_PASS")));
    settle(2);
    EXPECT_EQ(gate.state(), Login::State::Password);
    EXPECT_TRUE(gate.code()->isPassword());
    EXPECT_TRUE(gate.button()->visible());
    EXPECT_FALSE(sideMenuOpens());

    // The same ErrorId means different things by path: 22 from Login led to GET_PASS, while 22
    // from activation leads to CREAT_PASS.
    answerWith(QStringLiteral("/api/mainapi/activation"), 200, R"({"ErrorId":22,"ErrorTitle":"","Result":"tok-22"})");
    type(gate.code(), QStringLiteral("old-pass"));
    before = server.requests().size();
    press(gate.button());
    ASSERT_TRUE(answered(before, QStringLiteral("CREAT_PASS")));
    settle(2);
    EXPECT_EQ(gate.state(), Login::State::CreatePassword);
    EXPECT_EQ(gate.phone()->textField()->engine().maxChars(), 0) << "no limit on the panel";

    // The first pair differs in its last character; the second is equal but contains a space. Both
    // are turned down with the same text.
    for (const auto& [first, repeated] : {std::pair("Abc123", "Abc124"), std::pair("Abc 123", "Abc 123")}) {
        gate.phone()->setText(QString::fromLatin1(first));
        gate.code()->setText(QString::fromLatin1(repeated));
        press(gate.button());
        EXPECT_EQ(message(), SignInForm::text(QStringLiteral("chekPass"))) << first;
        // Closed between the rounds, so that the second pair has to raise the message itself.
        Hints::hide();
    }
    // Checked before the accepted pair is pressed, while the list must still be empty.
    EXPECT_TRUE(requestsTo(QStringLiteral("/api/mainapi/SetPass")).isEmpty());
    // Thirteen equal characters without a space, which also shows that a long password passes.
    gate.phone()->setText(QStringLiteral("Abc1234567890"));
    gate.code()->setText(QStringLiteral("Abc1234567890"));
    before = server.requests().size();
    press(gate.button());
    ASSERT_TRUE(answered(before, QStringLiteral("SET_PASS")));
    settle(2);
    EXPECT_EQ(gate.state(), Login::State::Hidden);
    EXPECT_TRUE(sideMenuOpens());
}

TEST_F(LoginPanelTest, AfterARefusedNumberTheButtonSignsInAgain)
{
    Login& gate = place();
    // Refuses one login only, so that the next press of the same button can succeed.
    answerWith(QStringLiteral("/api/mainapi/Login"), 200,
               QStringLiteral(R"({"ErrorId":-1,"ErrorTitle":"%1","Result":null})").arg(SignInForm::noUserText).toUtf8(), 1);
    type(gate.phone(), mobile);
    const qsizetype before = server.requests().size();
    press(gate.button());
    ASSERT_TRUE(answered(before, QStringLiteral("hub:ERROR")));
    settle(4);
    EXPECT_EQ(message(), SignInForm::noUserText);
    EXPECT_EQ(current(), "home") << "the panel never opens the sign-up page";
    EXPECT_TRUE(gate.buttonActs());
    EXPECT_FALSE(busy(gate));
    Hints::hide();

    signInAsCodeAccount();
    EXPECT_EQ(gate.state(), Login::State::Code);
    // The change-number link signs out: back to the number, and home.
    press(part(gate, "changeUserPhone_mc"));
    settle();
    EXPECT_EQ(gate.state(), Login::State::Mobile);
    EXPECT_FALSE(UserManager::isLogged());
    EXPECT_FALSE(gate.watchesCode());

    // Taken off the screen while shown, the panel gives the side menu back.
    EXPECT_FALSE(sideMenuOpens());
    root->removeChild(panel.get());
    // Drops the test's own hold on the panel; gate must not be used after this.
    panel.reset();
    EXPECT_TRUE(sideMenuOpens());
}

} // namespace post::ui::pages
