#pragma once

#include "appManager/DisplayPageInterface.h"
#include "post/ui/pages/SignInForm.h"

namespace post::ui::pages {

// The sign-in page: a mobile number, then the SMS code, or the password of
// a password account, with password recovery and the creation of a password
// when the server asks for one. A number without an account leads to the
// sign-up page; once signed in the page goes back to where the user came from.
class Login2 : public SignInForm, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    enum class State { Mobile, Code, Password, RecoveryNumber, RecoveryCode, CreatePassword, Done };

    Q_INVOKABLE Login2();
    void setUp(const contents::PageData& pageData) override;

    State state() const { return state_; }

protected:
    void sessionEvent(post::core::EventManager* event) override;
    void error(post::core::EventManager* event) override;

private:
    void enter(State next);
    void enterMobile(State next);
    void enterCode(State next);
    void enterCreatePassword();
    void enterDone();

    void setPassword();
    void changeNumber();

    QPointer<platform::display::Clip> register_mc;
    QPointer<platform::display::DisplayObject> alarm_mc;
    State state_ = State::Mobile;
};

} // namespace post::ui::pages
