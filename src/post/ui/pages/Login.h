#pragma once

#include "appManager/DisplayPageInterface.h"
#include "post/ui/pages/SignInForm.h"

namespace post::ui::pages {

// The sign-in panel, a gate drawn over a screen: while nobody is signed in it
// shows itself, keeps the side menu locked and sends the user home; the SMS
// code goes out by itself once it has four characters; signed in, the panel
// hides and lets the side menu open again. It never leads to the sign-up page.
class Login : public SignInForm, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    enum class State { Mobile, Code, Password, RecoveryNumber, CreatePassword, Hidden };

    static constexpr int codeLength = 4;

    Q_INVOKABLE Login();
    void setUp(const contents::PageData& pageData) override;

    State state() const { return state_; }
    bool watchesCode() const { return watching; }

protected:
    void sessionEvent(post::core::EventManager* event) override;
    void error(post::core::EventManager* event) override;

private:
    void enter(State next);
    void enterMobile(State next);
    void enterCode();
    void enterPassword();
    void enterCreatePassword();
    void enterHidden();
    void showGate(bool buttonShown);
    // The action of the state, as entering it gave.
    void giveStateAction();

    void codeChanged();

    State state_ = State::Mobile;
    bool watching = false;
};

} // namespace post::ui::pages
