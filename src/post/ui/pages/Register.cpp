/*
 * Runs the sign-up as a state machine in which enter sets up each step: its fields, its hints and
 * the action of the button. In Form a press goes through formFault, the address lookup and then
 * the sign-in call. The answers arrive in sessionEvent, which picks the next state, while
 * lookingUp ties an address answer to a lookup made here. A failed call ends in error, which stops
 * the busy display and leaves the state as it was.
 */
#include "post/ui/pages/Register.h"

#include "Obj.h"
#include "ServerDate.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "com/velqorapp/StringFunctions.h"
#include "contents/LinkData.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/PopField.h"
#include "popForm/PopFieldDate.h"
#include "post/core/EventManager.h"
#include "post/core/SubmitRequestManager.h"
#include "post/core/UserManager.h"
#include "post/ui/pages/Hints.h"
#include "post/webservice/service/BaseCaller.h"

namespace post::ui::pages {

using com::velqorapp::StringFunctions;
using platform::display::DisplayObject;
using popForm::PopField;
using popForm::PopFieldDate;
using post::core::EventManager;
using post::core::UserManager;

PLATFORM_REGISTER_CLASS(post::ui::pages::Register)

namespace {

const QString nextKey = QStringLiteral("next");

// A profile field whose return key opens the next one.
void setUpProfileField(PopField& field, const QString& hint, const QString& keyboard, unsigned maxChars,
                       const std::function<void()>& next)
{
    field.setUp(QString(""), hint, keyboard, false, true, true, 1, 1, 1, maxChars, {}, true, false, nextKey,
                [next] { next(); });
}

} // namespace

// The fields are fetched with part, while the link to the sign-in page is looked up by name and
// may be null, so each later use of it tests for that.
Register::Register()
    : FirstName_mc(&platform::screens::part<PopField>(*box_mc, "FirstName_mc")),
      LastName_mc(&platform::screens::part<PopField>(*box_mc, "LastName_mc")),
      NationalCode_mc(&platform::screens::part<PopField>(*box_mc, "NationalCode_mc")),
      BornDate_mc(&platform::screens::part<PopFieldDate>(*box_mc, "BornDate_mc")),
      PostalCode_mc(&platform::screens::part<PopField>(*box_mc, "PostalCode_mc")),
      goto_login_page_mc(box_mc->getChildByName(QStringLiteral("goto_login_page_mc"))),
      alarm_mc(&platform::screens::part<DisplayObject>(*this, "alarm_mc"))
{
    alarm_mc->setVisible(false);
    belowCodeField(goto_login_page_mc);
    setUpProfileFields();
    Obj::setButton(changeUserPhone_mc.data(), [this] { changeNumber(); });
    setAction([this] { signUp(); });
    showBusy(false);
    // A user who is signed in already goes straight to Done, which opens the home page.
    enter(UserManager::isActive() ? State::Done : State::Form);
}

void Register::setUp(const contents::PageData& pageData)
{
    // The number the sign-in page was refused for, when it sent the user here.
    const QString typed = pageData.dynamicData.toString();
    // Only an empty number field is filled, so a number that enterForm has put there is kept.
    if (state_ == State::Form && phone_mc->text().isEmpty() && isMobileNumber(typed))
        askMobile(typed);
}

void Register::setUpProfileFields()
{
    const QString numbers = QStringLiteral("number");
    const QString letters = QStringLiteral("default");
    // The return keys form a chain: first name, last name, national code, birth date, postal code,
    // then the phone field of the base form. A field added or moved has to be linked on both
    // sides, or the chain skips it.
    setUpProfileField(*FirstName_mc, QStringLiteral("نام"), letters, 0, [this] { LastName_mc->activateKeyBoard(); });
    setUpProfileField(*LastName_mc, QStringLiteral("نام خانوادگی"), letters, 0,
                      [this] { NationalCode_mc->activateKeyBoard(); });
    setUpProfileField(*NationalCode_mc, QStringLiteral("کد ملی"), numbers, codeLength,
                      [this] { BornDate_mc->activateKeyBoard(); });
    BornDate_mc->setUp(QStringLiteral("تاریخ تولد"), QDateTime(), true, 1, 1, nextKey,
                       [this] { PostalCode_mc->activateKeyBoard(); });
    setUpProfileField(*PostalCode_mc, QStringLiteral("کد پستی"), numbers, codeLength,
                      [this] { phone_mc->activateKeyBoard(); });
}

void Register::lockProfile(bool locked)
{
    for (PopField* field : {FirstName_mc.data(), LastName_mc.data(), NationalCode_mc.data(), PostalCode_mc.data()})
        field->setEnabled(!locked);
    BornDate_mc->setTouchChildren(!locked);
}

void Register::enter(State next)
{
    // Stored before the step's own work, so that state() already gives the new state to whatever
    // that work sets off.
    state_ = next;
    switch (next) {
    case State::Form:
        enterForm();
        break;
    case State::Code:
        enterCode();
        break;
    case State::CreatePassword:
        enterCreatePassword();
        break;
    case State::Done:
        enterDone();
        break;
    }
}

void Register::enterForm()
{
    // Form is entered again after LOGOUT and GET_PASS, so this puts back the action, the
    // change-number button and the sign-in link that enterCode altered.
    askMobile(UserManager::userMobile());
    setCaption(QStringLiteral("activeBtnTitle"));
    setAction([this] { signUp(); });
    showChangeNumber(false);
    if (goto_login_page_mc != nullptr)
        goto_login_page_mc->setVisible(true);
    post::core::SubmitRequestManager::clearOfflineData();
}

void Register::enterCode()
{
    askCode();
    setAction([this] { sendCode(); });
    // From here the profile can't be edited until changeNumber unlocks it.
    lockProfile(true);
    showChangeNumber(true);
    if (goto_login_page_mc != nullptr)
        goto_login_page_mc->setVisible(false);
    showBusy(false);
    Hints::show(text(QStringLiteral("activeINputTextTitle")));
    startSMSReader();
}

void Register::enterCreatePassword()
{
    askNewPassword(mobileLength);
    setAction([this] { setPassword(); });
    alarm_mc->setVisible(true);
    showBusy(false);
    Hints::show(passwordRuleText);
}

void Register::enterDone()
{
    // The action is dropped first, so that a press while the home page opens has nothing to send.
    setAction(nullptr);
    stopSMSReader();
    showBusy(false);
    changePage(QStringLiteral("home"), 0);
}

// The order of the tests decides the message: with both the postal code and the birth date wrong,
// the user is told only about the postal code.
QString Register::formFault() const
{
    if (!StringFunctions::isNotEmptyString(FirstName_mc->text()) || !StringFunctions::isNotEmptyString(LastName_mc->text()))
        return nameMissingText;
    if (!StringFunctions::IsValidNationalCode(NationalCode_mc->text()))
        return invalidNationalCodeText;
    if (!StringFunctions::isNotEmptyString(PostalCode_mc->text()))
        return postalCodeMissingText;
    if (!isMobileNumber(phone_mc->text()))
        return invalidMobileText;
    const QDateTime born = BornDate_mc->date();
    // The year alone is compared: in 2024 a birth date in 2025 is refused.
    if (born.isNull() || born.date().year() > today().year())
        return invalidBirthDateText;
    // A null string means that all tests passed. signUp asks isNull, so no message may be null.
    return QString();
}

void Register::signUp()
{
    const QString fault = formFault();
    if (!fault.isNull()) {
        Hints::show(fault);
        return;
    }
    showBusy(true);
    // Raised before the call goes out, so that even an answer arriving during it is taken as this
    // page's own.
    lookingUp = true;
    session().getAddressByPostalCode(PostalCode_mc->text(), NationalCode_mc->text(), addressMethod);
}

void Register::addressFound(EventManager* event)
{
    showBusy(false);
    // An empty message leaves no address to confirm, so the sign-in call follows at once.
    // Otherwise it waits for the callback of the question.
    if (event->serviceMessage().isEmpty()) {
        sendSignUp();
        return;
    }
    Hints::ask(addressQuestionText, event->serviceMessage(), [this] { sendSignUp(); });
}

void Register::sendSignUp()
{
    showBusy(true);
    session().login(phone_mc->text(), QString(""), FirstName_mc->text(), LastName_mc->text(), NationalCode_mc->text(),
                    PostalCode_mc->text(), ServerDate::dateToServerDate2(BornDate_mc->date()));
}

void Register::setPassword()
{
    alarm_mc->setVisible(false);
    sendNewPassword(true);
}

void Register::changeNumber()
{
    // Undoes the lock of enterCode. The state goes back to Form when sessionEvent receives LOGOUT.
    lockProfile(false);
    session().logoff();
    changePage(QStringLiteral("register"), 1);
}

void Register::sessionEvent(EventManager* event)
{
    const QString& type = event->type();
    if (type == EventManager::LOGOUT) {
        enter(State::Form);
    } else if (type == EventManager::LOGGED) {
        enter(State::Code);
    } else if (type == EventManager::GET_PASS) {
        // The call has ended: the indicator goes with it.
        showBusy(false);
        enter(State::Form);
        Hints::show(registeredAlreadyText);
    } else if (type == EventManager::ACTIVE || type == EventManager::SET_PASS) {
        enter(State::Done);
    } else if (type == EventManager::CREAT_PASS) {
        enter(State::CreatePassword);
    } else if (type == EventManager::GET_ADDRESS || type == EventManager::NULL_ADDRESS) {
        // Reads the flag and clears it in one step, so one lookup accepts one answer: a second
        // GET_ADDRESS, or one for a lookup made elsewhere, finds false and is ignored.
        if (!std::exchange(lookingUp, false))
            return;
        if (type == EventManager::GET_ADDRESS)
            addressFound(event);
        else
            showBusy(false);
    }
}

void Register::error(EventManager* event)
{
    const int id = event->servicId();
    // After a failed activation the user still needs a code, so the reader that enterCode started
    // is started again.
    if (id == webservice::service::BaseCaller::activationServiceId)
        startSMSReader();
    // Only errors of the session's own calls are shown here, but the busy display ends for any
    // error.
    if (isSessionCall(id))
        Hints::show(event->errorMessage());
    showBusy(false);
}

} // namespace post::ui::pages
