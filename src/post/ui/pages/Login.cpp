/*
 * Drives the sign-in gate as a set of states. The constructor picks the first one from
 * UserManager, and session events then move it on through enter(), which arranges the fields, the
 * button's action and the lock on the side menu. A failed call keeps the state: error() gives back
 * the action that TRY_TO_LOGGED took away. The watching flag is on only while a complete code may
 * still be sent, so one entry goes out once.
 */
#include "post/ui/pages/Login.h"

#include "Obj.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/PopField.h"
#include "post/core/EventManager.h"
#include "post/core/SubmitRequestManager.h"
#include "post/core/UserManager.h"
#include "post/ui/pages/Hints.h"
#include "post/webservice/service/BaseCaller.h"
#include "sliderMenu/SliderManager.h"

namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;
using platform::events::Callback;
using post::core::EventManager;
using post::core::UserManager;
using sliderMenu::SliderManager;

PLATFORM_REGISTER_CLASS(post::ui::pages::Login)

Login::Login()
{
    code_mc->addEventListener(popForm::PopField::RENDER, Callback::bind(this, &Login::codeChanged));
    // A gate that goes while it is shown must not leave the side menu locked for good.
    addEventListener(platform::events::Event::REMOVED_FROM_STAGE, Callback([this] {
                         // In Hidden the menu has already been released by enterHidden().
                         if (state_ != State::Hidden)
                             SliderManager::unLock();
                     }));
    Obj::setButton(changeUserPhone_mc.data(), [] { session().logoff(); });
    Obj::setButton(&platform::screens::part<TitleText>(*box_mc, "recoveryPassword_mc"), [this] { enter(State::RecoveryNumber); });

    setAction([this] { signIn(); });
    showBusy(false);
    // isActive() is asked first, so it decides when isLogged() holds as well.
    if (UserManager::isActive())
        enter(State::Hidden);
    else if (UserManager::isLogged())
        enter(State::Code);
    else
        enter(State::Mobile);
}

void Login::setUp(const contents::PageData&) {}

void Login::enter(State next)
{
    // Set before the switch, because giveStateAction() reads it and enterMobile() serves two
    // states.
    state_ = next;
    switch (next) {
    case State::Mobile:
    case State::RecoveryNumber:
        enterMobile(next);
        break;
    case State::Code:
        enterCode();
        break;
    case State::Password:
        enterPassword();
        break;
    case State::CreatePassword:
        enterCreatePassword();
        break;
    case State::Hidden:
        enterHidden();
        break;
    }
}

void Login::showGate(bool buttonShown)
{
    setVisible(true);
    btn_mc->setVisible(buttonShown);
    SliderManager::lock();
}

void Login::giveStateAction()
{
    // Used on entering a state and again after an error, so both give the same action.
    switch (state_) {
    case State::Mobile:
        setAction([this] { signIn(); });
        break;
    case State::RecoveryNumber:
        setAction([this] { requestRecovery(); });
        break;
    case State::Password:
        setAction([this] { signInWithPassword(); });
        break;
    case State::CreatePassword:
        setAction([this] { sendNewPassword(false); });
        break;
    case State::Code:
    case State::Hidden:
        // Code needs no button, which showGate(false) hides: codeChanged() sends the code. Hidden
        // has nothing to send.
        setAction(nullptr);
        break;
    }
}

void Login::enterMobile(State)
{
    // Off before the fields change, so a RENDER of the code field during the switch sends nothing.
    watching = false;
    askMobile();
    setCaption(QStringLiteral("activeBtnTitle"));
    giveStateAction();
    showChangeNumber(false);
    post::core::SubmitRequestManager::clearOfflineData();
    showGate(true);
    changePage(QStringLiteral("home"), 0);
}

void Login::enterCode()
{
    askCode();
    giveStateAction();
    showChangeNumber(true);
    showBusy(false);
    showGate(false);
    // On only after askCode() has arranged the fields, so their drawing is not taken for typing,
    // and before the SMS reader starts, so a code it brings at once is not missed.
    watching = true;
    startSMSReader();
}

void Login::enterPassword()
{
    watching = false;
    askPassword();
    showGate(true);
}

void Login::enterCreatePassword()
{
    watching = false;
    askNewPassword(0);
    giveStateAction();
    // The Code state hides the button; coming from there, it has to be shown again.
    btn_mc->setVisible(true);
    showBusy(false);
}

void Login::enterHidden()
{
    watching = false;
    giveStateAction();
    stopSMSReader();
    setVisible(false);
    SliderManager::unLock();
    showBusy(false);
}

void Login::codeChanged()
{
    // With codeLength 4, "123" returns here and "1234" goes on to be sent.
    if (!watching || code_mc->text().size() != codeLength)
        return;
    // Cleared before sending: the field may render again with the same four characters, which
    // would send the code twice.
    watching = false;
    sendCode();
}

void Login::sessionEvent(EventManager* event)
{
    const QString& type = event->type();
    if (type == EventManager::TRY_TO_LOGGED) {
        // A second press sends nothing while the call runs.
        showBusy(true);
        setAction(nullptr);
    } else if (type == EventManager::LOGOUT) {
        enter(State::Mobile);
    } else if (type == EventManager::LOGGED || type == EventManager::RECOVERY_PASSWORD) {
        // A recovery code is typed and sent like a sign-in code, so both events share one state.
        enter(State::Code);
    } else if (type == EventManager::GET_PASS) {
        enter(State::Password);
    } else if (type == EventManager::CREAT_PASS) {
        enter(State::CreatePassword);
    } else if (type == EventManager::ACTIVE || type == EventManager::SET_PASS) {
        enter(State::Hidden);
    }
}

void Login::error(EventManager* event)
{
    const int id = event->servicId();
    // codeChanged() stopped watching when it sent the code. After a refusal, watching starts again
    // so that a corrected code goes out, but only if the gate still asks for one.
    if (id == webservice::service::BaseCaller::activationServiceId && state_ == State::Code) {
        watching = true;
        startSMSReader();
    }
    // Errors of other calls give no hint here, yet the action and the busy state below are
    // restored for them too.
    if (isSessionCall(id))
        Hints::show(event->errorMessage());
    // The sign-in call took the action: the user corrects the number and presses again.
    giveStateAction();
    showBusy(false);
}

} // namespace post::ui::pages
