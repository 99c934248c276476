#pragma once

#include "appManager/displayContentElemets/TitleText.h"
#include "platform/display/TextField.h"
#include "popForm/PopField.h"
#include "post/core/Manager.h"
#include "post/ui/pages/PreLoader.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace appManager {
class AppEventContent;
}

namespace nativeClasses::sms {
class SMSEvents;
}

namespace post::core {
class EventManager;
class UserManager;
} // namespace post::core

namespace post::ui::pages {

// What the sign-in page, the sign-up page and the sign-in panel share: the
// form box with the mobile field, the code field and the one action button,
// the change-number link, the busy indicator, the SMS code, the checks of a
// number and a password, and the session's listeners, held from creation
// until the form leaves the display.
class SignInForm : public post::core::Manager
{
    Q_OBJECT
public:
    static inline const QString invalidMobileText = QStringLiteral("شماره موبایل معتبر نمی باشد");
    static inline const QString invalidPasswordText = QStringLiteral("پسورد وارد شده معتبر نمی باشد");
    static inline const QString noUserText = QStringLiteral("کاربر با این شماره یافت نشد لطفا ثبت نام کنید");
    static constexpr unsigned mobileLength = 11;

    // The code of an SMS body: the text between its first and second ":"
    // (to the end with one ":"), spaces removed; null when the body is empty,
    // lacks the marker word or has no ":". An empty marker takes no code.
    static QString codeOf(const QString& body, const QString& marker);
    // 11 characters, a number as a whole, starting with "0".
    static bool isMobileNumber(const QString& text);
    static bool hasSpace(const QString& text);
    // The calls whose refusals the forms show: sign-in, sign-out, activation and set-password.
    static bool isSessionCall(int servicId);
    static QString text(const QString& key);

    ~SignInForm() override;

    popForm::PopField* phone() const { return phone_mc; }
    popForm::PopField* code() const { return code_mc; }
    platform::display::Clip* button() const { return btn_mc; }
    PreLoader* preLoader() const { return loader; }
    // Whether a press of the button runs something now.
    bool buttonActs() const { return static_cast<bool>(action); }

protected:
    SignInForm();

    // The session's events and the hub's errors, as each form answers them.
    virtual void sessionEvent(post::core::EventManager* event) = 0;
    virtual void error(post::core::EventManager* event) = 0;
    // A code came by SMS and is in the code field now.
    virtual void codeArrived() {}

    // The button runs this alone from now on; none: the button does nothing.
    void setAction(std::function<void()> onPress);
    void setCaption(const QString& key);
    static void putLine(appManager::displayContentElemets::TitleText& line, const QString& value);
    void showBusy(bool shown);

    // The mobile field editable, at most 11, holding the number or else its hint; the code field hidden.
    void askMobile(const QString& number = QString());
    // The number locked as a hint; the code field shown for the SMS code.
    void askCode();
    // The number locked as a hint; the code field masked for the password;
    // the button signs in with it; the change-number and recovery links shown.
    void askPassword();
    // Both fields masked for a new password; the first one holds at most firstMaxChars (0: no limit).
    void askNewPassword(unsigned firstMaxChars);
    void showChangeNumber(bool shown);
    // The part sits below the code field: it moves up with the button while the field is hidden.
    void belowCodeField(platform::display::DisplayObject* part);

    // The number test, with its message; true when the number may be sent.
    bool checkMobile() const;
    // The button actions of the sign-in steps: each tests, shows the busy indicator and calls the session.
    void signIn();
    void requestRecovery();
    void signInWithPassword();
    // The activation with the code field's text, then the reader stops.
    void sendCode();
    // The password checks of the create-password step; true when sent.
    bool sendNewPassword(bool separateMessages);

    // Page changes bubble from the form; before it stands on the display they
    // wait until it does and the change that brought it has ended.
    void leaveBy(const appManager::AppEventContent& change);
    void changePage(const QString& pageId, int level);

    static void startSMSReader();
    static void stopSMSReader();
    static post::core::UserManager& session();

    QPointer<platform::display::Clip> box_mc;
    QPointer<popForm::PopField> phone_mc;
    QPointer<popForm::PopField> code_mc;
    QPointer<platform::display::DisplayObject> codeBgBox_mc;
    QPointer<platform::display::Clip> btn_mc;
    QPointer<appManager::displayContentElemets::TitleText> btnTitle_mc;
    QPointer<appManager::displayContentElemets::TitleText> changeUserPhone_mc;
    // The sign-in forms' recovery link; the sign-up page has none.
    QPointer<appManager::displayContentElemets::TitleText> recoveryPassword_mc;
    QPointer<platform::display::DisplayObject> linkSite_mc;
    QPointer<PreLoader> loader;

private:
    void showCodeField(bool shown);
    void showRecovery(bool shown);
    void pressed();
    void smsArrived(nativeClasses::sms::SMSEvents* event);
    void listen(bool on);
    void removedFromStage();

    std::function<void()> action;
    // The button, the change-number link and the parts below them sit this
    // much higher while the code field is hidden.
    double codeRowHeight = 0;
    std::vector<std::pair<QPointer<platform::display::DisplayObject>, double>> belowCode;
    // The message the code in the field came from: an older one changes nothing.
    quint32 codeMessageId = 0;
    bool codeFromMessage = false;
    QPointer<post::core::UserManager> heardSession;
    QPointer<post::core::Manager> heardHub;
};

} // namespace post::ui::pages
