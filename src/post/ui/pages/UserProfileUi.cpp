/*
 * Shows the account's profile as a form and saves the changes. Fetch and save both pass through
 * setGetProfile, share the one call and end in result, where isSave tells them apart. A save is
 * checked in sendChange, may wait for a worker to turn the picture into text, and then goes out
 * through send. The last profile received stays in data, which also keeps the gender id that the
 * form shows only as a title. dropCall must come before each new call and on sign-out or unload,
 * so that no old answer reaches the form.
 */
#include "post/ui/pages/UserProfileUi.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "appManager/AppEventContent.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "com/velqorapp/StringFunctions.h"
#include "diagrams/calender/MyShamsi.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/Hints.h"
#include "popForm/PopButtonData.h"
#include "popForm/PopField.h"
#include "popForm/PopFieldDate.h"
#include "popForm/PopMenuEvent.h"
#include "post/core/EventManager.h"
#include "post/core/UserManager.h"
#include "post/ui/pages/Avatra.h"
#include "post/ui/pages/FormPageParts.h"
#include "post/ui/pages/Hints.h"
#include "post/ui/pages/LeaveOnSignOut.h"
#include "post/ui/pages/PreLoader.h"
#include "post/webservice/service/UserProfile.h"
#include "restPymService/RestPymEvent.h"
#include "wrokersJob/WorkerFunctions.h"

#include <QDate>
#include <QRegularExpression>

namespace post::ui::pages {

using appManager::displayContentElemets::TitleText;
using com::velqorapp::StringFunctions;
using platform::display::Clip;
using platform::events::Callback;
using platform::screens::part;
using popForm::PopField;
using popForm::PopFieldDate;
using post::core::EventManager;
using post::webservice::service::UserProfile;
using restPymService::RestPymEvent;

PLATFORM_REGISTER_CLASS(post::ui::pages::UserProfileUi)

namespace {

const QString dateCaption = QStringLiteral("تاریخ تولد:");

// Tells a converted picture from a worker's error message by its characters alone: "SGk=" passes,
// while "Error: no file" fails on the colon and the spaces. An empty text passes too.
bool isBase64Text(const QString& text)
{
    static const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/=\\r\\n]*$"));
    return base64.match(text).hasMatch();
}

// A form filled from it shows nothing: a null text would keep what a field held.
UserProfileUi::Profile blankProfile()
{
    UserProfileUi::Profile blank;
    for (QString* text : {&blank.EmailAddress, &blank.MobileNumber, &blank.FirstName, &blank.LastName,
                          &blank.NationalCode, &blank.Phone, &blank.GenderTitle})
        *text = QString("");
    return blank;
}

} // namespace

UserProfileUi::UserProfileUi()
    : FirstName_mc(&part<PopField>(*this, "FirstName_mc")),
      LastName_mc(&part<PopField>(*this, "LastName_mc")),
      NationalCode_mc(&part<PopField>(*this, "NationalCode_mc")),
      EmailAddress_mc(&part<PopField>(*this, "EmailAddress_mc")),
      Phone_mc(&part<PopField>(*this, "Phone_mc")),
      GenderTitle_mc(&part<PopField>(*this, "GenderTitle_mc")),
      BornDate_mc(&part<PopFieldDate>(*this, "BornDate_mc")),
      MobileNumber_mc(&part<TitleText>(*this, "MobileNumber_mc")),
      DateTime_mc(&part<TitleText>(*this, "DateTime_mc")),
      sendChange_mc(&part<Clip>(*this, "sendChange_mc")),
      preLoader_(Obj::findThisClass<PreLoader>(this, true)),
      avatra_(Obj::findThisClass<Avatra>(this, true))
{
    // Comes before the hub listeners are added, since a constructor that throws runs no destructor
    // to remove them.
    if (preLoader_ == nullptr || avatra_ == nullptr)
        throw QString("UserProfileUi needs a PreLoader and an Avatra among its parts");
    BornDate_mc->setUp(dateCaption, QDateTime(), true);
    // No save before a profile is there to save.
    enableSendButton(*sendChange_mc, false);
    Obj::setButton(sendChange_mc, Callback::bind(this, &UserProfileUi::sendChange));
    // The flag covers the ERROR listener only; the LOGOUT listener is removed in unload without
    // it.
    if (eventDispacher != nullptr) {
        eventDispacher->addEventListener(EventManager::ERROR, Callback::bind(this, &UserProfileUi::showError));
        listening = true;
    }
    if (userManager != nullptr)
        userManager->addEventListener(EventManager::LOGOUT, Callback::bind(this, &UserProfileUi::signedOut));
    addEventListener(platform::events::Event::REMOVED_FROM_STAGE, Callback::bind(this, &UserProfileUi::unload));
}

UserProfileUi::~UserProfileUi()
{
    unload();
}

// The page data is not used: the form is filled from the server's answer.
void UserProfileUi::setUp(const contents::PageData&)
{
    setGetProfile(false);
}

// Finds a form field by its instance name on this page.
PopField* UserProfileUi::field(const QString& name) const
{
    return Obj::get<PopField>(name, this);
}

// False fetches the profile, true saves the form. isSave is set before the call is made, so result
// knows which answer it has.
void UserProfileUi::setGetProfile(bool edit_p)
{
    isSave = edit_p;
    preLoader_->setVisible(true);
    // An unfinished fetch loses its listeners here; otherwise its answer would be handled as that
    // of the save now starting.
    dropCall();
    call.reset(new UserProfile(true, true));
    addServecCalled(call.get());
    listenToCall(true);
    if (!edit_p) {
        call->load();
        return;
    }
    if (avatra_->photo) {
        // The picture becomes text on a worker; the form goes out on its answer.
        QPointer<UserProfileUi> self(this);
        // The worker answers later, when the page may be gone; the QPointer is then null and the
        // answer is ignored.
        wrokersJob::WorkerFunctions::byteToBase64(*avatra_->photo, Callback([self](const QVariantList& answer) {
                                          if (self != nullptr)
                                              self->pictureConverted(answer);
                                      }));
        return;
    }
    // No new picture was chosen, so the save goes out at once with a null image text.
    send(QString());
}

void UserProfileUi::pictureConverted(const QVariantList& answer)
{
    // A sign-out or unload during the conversion has dropped the call, and nothing is left to
    // send.
    if (call == nullptr)
        return;
    const QString text = answer.value(0).toString();
    if (!isBase64Text(text)) {
        TamriskLogger::log("The picture could not be made into text, the profile is not sent : " + text);
        // No request went out, so no answer will restore the form: the busy sign and the button
        // are set back here. The unused call stays until the next dropCall.
        preLoader_->setVisible(false);
        enableSendButton(*sendChange_mc, true);
        return;
    }
    send(text);
}

// Needs a live call. The gender goes out twice, as the field's title and as the id kept in data,
// or 0 while no profile is held.
void UserProfileUi::send(const QString& imageFile)
{
    call->load(EmailAddress_mc->text(), 1, imageFile, FirstName_mc->text(), NationalCode_mc->text(),
               LastName_mc->text(), BornDate_mc->date(), Phone_mc->text(), GenderTitle_mc->text(),
               data ? data->Gender : 0);
}

// The first failed check shows its hint and ends the method, so a refused form stays as typed and
// no call is made.
void UserProfileUi::sendChange()
{
    const auto refuse = [](const QString& message) { Hints::show(message); };
    const QString nationalCode = NationalCode_mc->text();
    if (!StringFunctions::isEmail(EmailAddress_mc->text(), true))
        return refuse(QStringLiteral("ایمیل وارد شده معتبر نمی باشد."));
    // National code, first name and last name are the required texts; the landline number is sent
    // unchecked.
    if (!StringFunctions::isNotEmptyString(nationalCode) || !StringFunctions::isNotEmptyString(FirstName_mc->text()) ||
        !StringFunctions::isNotEmptyString(LastName_mc->text()))
        return refuse(QStringLiteral("لطفا موارد ستاره دار را وارد نمایید."));
    if (!StringFunctions::IsValidNationalCode(nationalCode))
        return refuse(QStringLiteral("کد ملی وارد شده معتبر نمی باشد"));
    const QDateTime born = BornDate_mc->date();
    // An empty or unreadable date is caught first, because the year comparison below means
    // something only for a valid one.
    if (!born.isValid())
        return refuse(QStringLiteral("لطفا تاریخ تولد خود را بصورت صحیح وارد نمایید"));
    // Only the calendar years are compared, so a date in next year or later is refused.
    if (born.date().year() > QDate::currentDate().year())
        return refuse(QStringLiteral("تاریخ تولد معتبر نمی باشد"));
    // One save at a time: the button waits for the answer.
    enableSendButton(*sendChange_mc, false);
    setGetProfile(true);
}

void UserProfileUi::notSentAgain(webservice::service::BaseCaller&)
{
    preLoader_->setVisible(false);
    enableSendButton(*sendChange_mc, true);
    Hints::noInternet();
}

void UserProfileUi::result()
{
    if (call == nullptr)
        return;
    // Read once at the start: listeners of the event sent below may start another call and change
    // isSave.
    const bool saved = isSave;
    // A save has one answer; a fetch also takes the fresh answer after a saved one.
    if (saved)
        listenToCall(false);
    preLoader_->setVisible(false);
    // Set back before the error check, so a refused save can be tried again with what was typed.
    enableSendButton(*sendChange_mc, true);
    const auto& reply = call->data();
    if (chekError(call->requestedData, call->id) || reply.Result.holdsNothing())
        return;
    // Stored before GET_USER_PROFILE goes out, so that a listener reading data finds the new
    // profile.
    data = *reply.Result;
    if (eventDispacher != nullptr) {
        EventManager loaded(EventManager::GET_USER_PROFILE);
        eventDispacher->dispatchEvent(loaded);
    }
    fillForm(*data);
    // A fetch ends with the form filled; a save goes on to report success and return to the
    // previous page.
    if (!saved)
        return;
    Hints::show(QStringLiteral("تغییرات با موفقیت انجام شد."));
    appManager::AppEventContent back = appManager::AppEventContent::lastPage();
    dispatchEvent(back);
}

// Runs for each good answer and, with a blank profile, on sign-out. The picture and the shown date
// are the two parts it can leave as they were.
void UserProfileUi::fillForm(const Profile& profile)
{
    const QString url = profile.imageNameUrl();
    if (!url.isNull())
        avatra_->setup(url);
    // A date that cannot be converted gives no value, and the earlier text stays in place.
    if (const std::optional<diagrams::calender::MyShamsi> made =
            diagrams::calender::MyShamsi::miladiToShamsi(profile.DateTime))
        DateTime_mc->setUp(made->showStringFormat(false, false), false);
    EmailAddress_mc->setUp(QStringLiteral("ایمیل:"), profile.EmailAddress);
    MobileNumber_mc->setUp(profile.MobileNumber, false);
    FirstName_mc->setUp(QStringLiteral("نام:"), profile.FirstName);
    LastName_mc->setUp(QStringLiteral("نام خانوادگی:"), profile.LastName);
    // A national code, once given, is the account's own.
    NationalCode_mc->setUp(QStringLiteral("کد ملی:"), profile.NationalCode, QStringLiteral("number"), false,
                           StringFunctions::isNullOrEmpty(profile.NationalCode), true, 1, 1, 1, 10);
    BornDate_mc->setUp(dateCaption, profile.BornDate, true);
    Phone_mc->setUp(QStringLiteral("شماره ثابت:"), profile.Phone, QStringLiteral("number"), false, true, true, 1, 1, 1,
                    11);
    // Not open to typing: the title comes from the menu that chooseGender opens.
    GenderTitle_mc->setUp(QStringLiteral("جنسیت:"), profile.GenderTitle, QStringLiteral("default"), false, false);
    // A fetch can fill the form twice, once from a saved answer and once from a fresh one, so the
    // button is wired on the first run only.
    if (!genderWired) {
        Obj::setButton(GenderTitle_mc, Callback::bind(this, &UserProfileUi::chooseGender));
        genderWired = true;
    }
}

void UserProfileUi::chooseGender()
{
    const std::vector<popForm::PopButtonEntry> genders = {
        std::make_shared<popForm::PopButtonData>(QStringLiteral("مرد"), 2, 1),
        std::make_shared<popForm::PopButtonData>(QStringLiteral("زن"), 2, 2),
    };
    // The choice can come after the page is gone, so the menu holds a guarded pointer and checks
    // it first.
    QPointer<UserProfileUi> self(this);
    popForm::Hints::selector(QString(""), QString(""), genders, Callback([self](popForm::PopMenuEvent* event) {
                                 if (self == nullptr || event == nullptr)
                                     return;
                                 self->GenderTitle_mc->setText(event->buttonTitle);
                                 // The field keeps just the title; the id must go into data, where
                                 // send reads it.
                                 if (data)
                                     data->Gender = event->buttonID.toInt();
                             }));
}

// Adding and removing share one table, so the two cannot drift apart. Removal needs a callback
// bound to the same object and method. The call must exist, as it is not checked here.
void UserProfileUi::listenToCall(bool on)
{
    const std::pair<QString, Callback> listeners[] = {
        {RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &UserProfileUi::connectionError)},
        {RestPymEvent::SERVER_ERROR, Callback::bind(this, &UserProfileUi::serverError)},
        {RestPymEvent::SERVER_RESULT, Callback::bind(this, &UserProfileUi::result)},
        {RestPymEvent::SERVER_RESULT_UPDATE, Callback::bind(this, &UserProfileUi::result)},
    };
    for (const auto& [type, listener] : listeners) {
        if (on)
            call->addEventListener(type, listener);
        else
            call->removeEventListener(type, listener);
    }
}

void UserProfileUi::dropCall()
{
    if (call == nullptr)
        return;
    // Listeners go before the cancel, so an event it raises does not reach the page. The list
    // entry goes before the owner releases the object, or the list would keep a pointer to it.
    listenToCall(false);
    cancelServic(call.get());
    servicCallList.removeAll(call.get());
    call.reset();
}

// Bound to this page, so that each page's listener comes and goes with it.
void UserProfileUi::showError(platform::events::Event* event)
{
    showHubError(event);
}

// A running save counts as well, since isSave is not looked at.
bool UserProfileUi::fetching() const
{
    return call != nullptr && call->isLoading();
}

// The profile belongs to the session that ended: nothing of it stays on the
// display or in the cache, and a shown page leaves for home.
void UserProfileUi::signedOut()
{
    // First of all, so that a late answer cannot put the old profile back into data and the form.
    dropCall();
    data.reset();
    preLoader_->setVisible(false);
    enableSendButton(*sendChange_mc, false);
    // Cleared on its own, because fillForm touches the picture only when the profile gives a url.
    avatra_->onRemoveImageFile();
    // With an empty national code the field also opens for typing again, ready for another
    // account.
    fillForm(blankProfile());
    // fillForm writes this text only for a date it can convert, so it is emptied separately.
    DateTime_mc->setUp(QString(""), false);
    leaveOnSignOut(*this);
}

// Called on leaving the stage and by the destructor, so it must bear a second run: the flag is
// cleared and dropCall returns when there is no call.
void UserProfileUi::unload()
{
    if (userManager != nullptr)
        userManager->removeEventListener(EventManager::LOGOUT, Callback::bind(this, &UserProfileUi::signedOut));
    if (listening && eventDispacher != nullptr)
        eventDispacher->removeEventListener(EventManager::ERROR, Callback::bind(this, &UserProfileUi::showError));
    listening = false;
    dropCall();
}

} // namespace post::ui::pages
