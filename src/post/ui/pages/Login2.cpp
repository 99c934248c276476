/*
 * Drives the sign-in page as a set of states and leaves for the last page once the user is active
 * or has set a password. The constructor picks the first state from UserManager; after that
 * session events choose the next one through enter(), which arranges the form and the button's
 * action. A code is sent from here by the button, with no check of its length. A failed call keeps
 * the state, so the user can try again in the same form.
 */
#include "post/ui/pages/Login2.h"

#include "Obj.h"
#include "appManager/App.h"
#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/LinkData.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/PopField.h"
#include "post/core/EventManager.h"
#include "post/core/SubmitRequestManager.h"
#include "post/core/UserManager.h"
#include "post/ui/pages/Hints.h"
#include "post/webservice/service/BaseCaller.h"

namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;
using platform::display::Clip;
using platform::display::DisplayObject;
using post::core::EventManager;
using post::core::UserManager;

PLATFORM_REGISTER_CLASS(post::ui::pages::Login2)

Login2::Login2()
    : register_mc(&platform::screens::part<Clip>(*box_mc, "register_mc")),
      alarm_mc(&platform::screens::part<DisplayObject>(*this, "alarm_mc"))
{
    // Shown only for a new password; enterCreatePassword() turns it on.
    alarm_mc->setVisible(false);
    belowCodeField(register_mc);
    contents::LinkData signUp;
    signUp.id = QStringLiteral("register");
    signUp.level = -1;
    Obj::setLinkButton(register_mc.data(), signUp);
    // Unlike a plain logoff, this also opens the sign-in page anew.
    Obj::setButton(changeUserPhone_mc.data(), [this] { changeNumber(); });
    Obj::setButton(&platform::screens::part<TitleText>(*box_mc, "recoveryPassword_mc"), [this] {
        post::core::SubmitRequestManager::clearOfflineData();
        enter(State::RecoveryNumber);
    });

    setAction([this] { signIn(); });
    showBusy(false);
    // The tests run in order: isGetPass() is asked only when the user is neither active nor
    // logged.
    if (UserManager::isActive())
        enter(State::Done);
    else if (UserManager::isLogged())
        // The pending code is not offered again: the number is asked anew.
        enter(State::Mobile);
    else if (UserManager::isGetPass())
        enter(State::Password);
    else
        enter(State::Mobile);
}

void Login2::setUp(const contents::PageData&) {}

void Login2::enter(State next)
{
    state_ = next;
    switch (next) {
    case State::Mobile:
    case State::RecoveryNumber:
        enterMobile(next);
        break;
    case State::Code:
    case State::RecoveryCode:
        // Both codes use the same form and the same sending; only state_ tells them apart.
        enterCode(next);
        break;
    case State::Password:
        askPassword();
        break;
    case State::CreatePassword:
        enterCreatePassword();
        break;
    case State::Done:
        enterDone();
        break;
    }
}

void Login2::enterMobile(State next)
{
    askMobile();
    setCaption(QStringLiteral("activeBtnTitle"));
    // The form is the same for both states, so the action alone decides whether the number starts
    // a sign-in or a recovery.
    if (next == State::Mobile)
        setAction([this] { signIn(); });
    else
        setAction([this] { requestRecovery(); });
    showChangeNumber(false);
    post::core::SubmitRequestManager::clearOfflineData();
}

void Login2::enterCode(State)
{
    askCode();
    // Set anew on entry, because the button still carries the action of the state before.
    setAction([this] { sendCode(); });
    showChangeNumber(true);
    showBusy(false);
    startSMSReader();
}

void Login2::enterCreatePassword()
{
    askNewPassword(mobileLength);
    setAction([this] { setPassword(); });
    alarm_mc->setVisible(true);
    showBusy(false);
}

void Login2::enterDone()
{
    // Action, reader and busy state are ended before leaving, since the page may be off the
    // display once leaveBy() returns.
    setAction(nullptr);
    stopSMSReader();
    showBusy(false);
    leaveBy(appManager::AppEventContent::lastPage());
}

void Login2::setPassword()
{
    // Hidden as soon as the password is submitted; error() does not bring it back.
    alarm_mc->setVisible(false);
    sendNewPassword(true);
}

void Login2::changeNumber()
{
    // The session ends first, so that the page opened next does not start from the old sign-in.
    session().logoff();
    changePage(QStringLiteral("login"), 1);
}

void Login2::sessionEvent(EventManager* event)
{
    // A type not listed here leaves the state as it is.
    const QString& type = event->type();
    if (type == EventManager::LOGOUT)
        enter(State::Mobile);
    else if (type == EventManager::LOGGED)
        enter(State::Code);
    else if (type == EventManager::GET_PASS)
        enter(State::Password);
    else if (type == EventManager::RECOVERY_PASSWORD)
        enter(State::RecoveryCode);
    else if (type == EventManager::ACTIVE || type == EventManager::SET_PASS)
        enter(State::Done);
    else if (type == EventManager::CREAT_PASS)
        enter(State::CreatePassword);
}

void Login2::error(EventManager* event)
{
    using webservice::service::BaseCaller;
    const int id = event->servicId();
    // After a refused code the reader starts again, ready for another message.
    if (id == BaseCaller::activationServiceId)
        startSMSReader();
    const bool sessionCall = isSessionCall(id);
    // Matched on the whole message text, and before the hint: an unknown number leads to the
    // sign-up page with the typed number, while a refusal in other words falls through to the
    // hint.
    if (sessionCall && event->errorMessage() == noUserText)
        // The refused number is no longer the session's: the sign-up page gets it with the link.
        appManager::App::changePage(QStringLiteral("register"), -2, phone_mc->text());
    else if (sessionCall || id == BaseCaller::recoveryPasswordServiceId)
        // A refused recovery is told like the others, or the user would wait for a code that never comes.
        Hints::show(event->errorMessage(), true, 0);
    // Reached on every path, so a failure of any call ends the busy state.
    showBusy(false);
}

} // namespace post::ui::pages
