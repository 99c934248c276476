#pragma once

#include "post/core/Manager.h"
#include "platform/runtime/LaterOwned.h"

#include <QObject>
#include <QString>

#include <memory>

namespace post::webservice::service {
class Activation;
class GetAddressByPostalCode;
class Login;
class Logout;
class RecoveryPassword;
class SetPass;
} // namespace post::webservice::service

namespace post::core {

// The user's session: sign-in by mobile number with an SMS code or a
// password, setting and recovering the password, sign-out, and the address
// lookup by postal code of the sign-up and address-book pages. The token,
// the number and the password-account flag survive restarts in the key-value
// store; the session events go out on the one instance, Manager::userManager.
class UserManager : public Manager {
    Q_OBJECT
public:
    static inline const QString tokenKey = QStringLiteral("token-id");
    static inline const QString userMobileKey = QStringLiteral("user-mobile-id");
    static inline const QString getPassKey = QStringLiteral("get-pass-id");

    // Restores the session from the store; sends nothing.
    UserManager();
    ~UserManager() override;

    static const QString& token() { return _token; }
    static const QString& userMobile() { return _userMobile; }
    static const QString& activeCode() { return _activeCode; }
    static const QString& notificationToken() { return _notificationToken; }
    // Signed in: a token that is not empty.
    static bool isActive() { return !_token.isEmpty(); }
    // A code is expected: a number, no token at all, and no password account.
    static bool isLogged() { return !_userMobile.isNull() && _token.isNull() && !_getPass; }
    // A password is expected.
    static bool isGetPass() { return _getPass; }

    // The code now expected is a password-recovery code; pages pass it to activation.
    static inline bool recovery = false;

    void login(const QString& mobileNumber, const QString& ReagentCode = QString(), const QString& FirstName = QString(),
               const QString& LastName = QString(), const QString& NationalCode = QString(),
               const QString& PostalCode = QString(), const QString& BornDate = QString());
    void recoveryPassword(const QString& mobileNumber);
    // An SMS code, or with an empty code the password.
    void activation(const QString& ActiveCode = QString(""), const QString& pass = QString(""), bool Recovery = false);
    void setPass(const QString& pass);
    // Signs out at once, without waiting for the server.
    void logoff();
    // GET_ADDRESS with the address, or NULL_ADDRESS.
    void getAddressByPostalCode(const QString& PostalCode, const QString& NationalCode, int method);

private:
    // Callers are dropped on a later turn: a new request may come from inside
    // the previous caller's own event.
    template <class Service>
    using Owned = platform::runtime::LaterOwned<Service>;

    template <class Service, class... Arguments>
    Service& renew(Owned<Service>& slot, void (UserManager::*onResult)(), Arguments&&... arguments);

    void notSentAgain(webservice::service::BaseCaller& caller) override;
    void loginResult();
    void recoveryPasswordResult();
    void activationResult();
    void setPassResult();
    void addressResult();

    // A number given to a sign-in whose reply failed gives way to the stored one.
    static void restoreStoredMobile();
    static void storeMobile();
    void send(const QString& type);

    static inline QString _token;
    static inline QString _userMobile;
    static inline bool _getPass = false;
    static inline QString _activeCode;
    static inline QString _notificationToken;

    Owned<webservice::service::Login> service_login;
    Owned<webservice::service::RecoveryPassword> service_recoveryPassword;
    Owned<webservice::service::Activation> service_activation;
    Owned<webservice::service::SetPass> service_setPass;
    Owned<webservice::service::Logout> service_logout;
    Owned<webservice::service::GetAddressByPostalCode> service_getAddressByPostalCode;
};

} // namespace post::core
