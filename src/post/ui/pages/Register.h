#pragma once

#include "appManager/DisplayPageInterface.h"
#include "popForm/PopFieldDate.h"
#include "post/ui/pages/SignInForm.h"

#include <QDate>

#include <functional>

namespace post::ui::pages {

// The sign-up page: name, national code, birth date, postal code and mobile
// number; the server's address for the postal code is confirmed by the user
// before the sign-in call goes out with the profile. The SMS code and the
// creation of a password follow as on the sign-in page; once signed in the
// home page opens with a fresh history.
class Register : public SignInForm, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    enum class State { Form, Code, CreatePassword, Done };

    static inline const QString nameMissingText = QStringLiteral("نام و نام خانوادگی خودرا وارد کنید");
    static inline const QString invalidNationalCodeText = QStringLiteral("کد ملی معتبر نمی باشد");
    static inline const QString postalCodeMissingText = QStringLiteral("کد پستی را وارد نمایید");
    static inline const QString invalidBirthDateText = QStringLiteral("تاریخ تولد معتبر نمی باشد");
    static inline const QString addressQuestionText = QStringLiteral("آیا آدرس با کد پستی وارد شده تطابق دارد ؟");
    static inline const QString registeredAlreadyText = QStringLiteral("با این شماره قبلا ثبت نام شده است");
    static inline const QString passwordRuleText = QStringLiteral(
        "لطفا برای حساب کاربری خود رمز عبوری شامل ترکیبی از حروف کوچک و بزرگ و عدد ثبت نمایید.");
    // The lookup method of the sign-up form.
    static constexpr int addressMethod = 5;
    static constexpr unsigned codeLength = 10;

    // The day the birth-date test compares with.
    static inline std::function<QDate()> today = [] { return QDate::currentDate(); };

    Q_INVOKABLE Register();
    void setUp(const contents::PageData& pageData) override;

    State state() const { return state_; }

protected:
    void sessionEvent(post::core::EventManager* event) override;
    void error(post::core::EventManager* event) override;

private:
    void setUpProfileFields();
    void lockProfile(bool locked);
    void enter(State next);
    void enterForm();
    void enterCode();
    void enterCreatePassword();
    void enterDone();

    // The first failed test's message, or none.
    QString formFault() const;
    void signUp();
    void addressFound(post::core::EventManager* event);
    void sendSignUp();
    void setPassword();
    void changeNumber();

    QPointer<popForm::PopField> FirstName_mc;
    QPointer<popForm::PopField> LastName_mc;
    QPointer<popForm::PopField> NationalCode_mc;
    QPointer<popForm::PopFieldDate> BornDate_mc;
    QPointer<popForm::PopField> PostalCode_mc;
    QPointer<platform::display::DisplayObject> goto_login_page_mc;
    QPointer<platform::display::DisplayObject> alarm_mc;
    State state_ = State::Form;
    // A lookup of this page runs: only its answer leads on.
    bool lookingUp = false;
};

} // namespace post::ui::pages
