#include "post/core/UserManager.h"

#include "popForm/Hints.h"

#include "TamriskLogger.h"
#include "dataManager/GlobalStorage.h"
#include "post/core/EventManager.h"
#include "post/core/SessionLink.h"
#include "post/webservice/service/Activation.h"
#include "post/webservice/service/GetAddressByPostalCode.h"
#include "post/webservice/service/Login.h"
#include "post/webservice/service/Logout.h"
#include "post/webservice/service/RecoveryPassword.h"
#include "post/webservice/service/SetPass.h"
#include "restPymService/RestServiceSaver.h"
#include "UnicodeStatic.h"

#include <QStringList>

namespace post::core {

using platform::events::Callback;
using restPymService::RestPymEvent;

namespace {

// A key that holds nothing gives none.
QString storedText(const QString& key)
{
    const QVariant value = GlobalStorage::load(key);
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

// The hub's set-up, the reply check and the callers reach the session through this.
const bool linked = [] {
    SessionLink::setUp = [] { Manager::userManager = platform::display::make<UserManager>(); };
    SessionLink::logoff = [] {
        if (Manager::userManager)
            Manager::userManager->logoff();
    };
    SessionLink::token = [] { return UserManager::token(); };
    return true;
}();

} // namespace

UserManager::UserManager()
{
    _userMobile = storedText(userMobileKey);
    _getPass = GlobalStorage::load(getPassKey).toBool();
    _token = storedText(tokenKey);
}

UserManager::~UserManager() = default;

template <class Service, class... Arguments>
Service& UserManager::renew(Owned<Service>& slot, void (UserManager::*onResult)(), Arguments&&... arguments)
{
    cancelServic(slot.get());
    slot.reset(new Service(std::forward<Arguments>(arguments)...));
    Service& caller = *slot;
    addServecCalled(&caller);
    caller.addEventListener(RestPymEvent::CONNECTION_ERROR, Callback::bind(this, &UserManager::connectionError));
    caller.addEventListener(RestPymEvent::SERVER_ERROR, Callback::bind(this, &UserManager::serverError));
    if (onResult)
        caller.addEventListener(RestPymEvent::SERVER_RESULT, Callback::bind(this, onResult));
    return caller;
}

// A sign-in, code, password or recovery request whose answer was lost is
// not sent again (a second SMS, a second account): it fails like a refused
// reply, so the sign-in pages end their busy state and the user may press
// again. A lost sign-out needs nothing: the session has ended here already.
void UserManager::notSentAgain(webservice::service::BaseCaller& caller)
{
    if (&caller == service_logout.get())
        return;
    if (&caller == service_login.get() || &caller == service_recoveryPassword.get())
        restoreStoredMobile();
    sendOnHub(EventManager::ERROR, caller.id, popForm::Hints::text(popForm::Hints::id_no_internet));
}

void UserManager::login(const QString& mobileNumber, const QString& ReagentCode, const QString& FirstName,
                        const QString& LastName, const QString& NationalCode, const QString& PostalCode,
                        const QString& BornDate)
{
    _userMobile = mobileNumber;
    send(EventManager::TRY_TO_LOGGED);
    renew(service_login, &UserManager::loginResult)
        .load(mobileNumber, ReagentCode, FirstName, LastName, NationalCode, PostalCode, BornDate);
}

void UserManager::loginResult()
{
    if (chekError(service_login->requestedData, service_login->id)) {
        restoreStoredMobile();
        return;
    }
    storeMobile();
    const webservice::type::LoginRespond& reply = service_login->data();
    // A number of a code account expects a code, whatever the previous number expected.
    _getPass = reply.ErrorId == activePassErrorId;
    GlobalStorage::save(getPassKey, _getPass);
    if (_getPass) {
        send(EventManager::GET_PASS);
        return;
    }
    _activeCode = reply.Result;
    recovery = false;
    send(EventManager::LOGGED);
}

void UserManager::recoveryPassword(const QString& mobileNumber)
{
    _userMobile = mobileNumber;
    send(EventManager::TRY_TO_LOGGED);
    renew(service_recoveryPassword, &UserManager::recoveryPasswordResult).load(mobileNumber);
}

void UserManager::recoveryPasswordResult()
{
    if (chekError(service_recoveryPassword->requestedData, service_recoveryPassword->id)) {
        restoreStoredMobile();
        return;
    }
    recovery = true;
    storeMobile();
    _activeCode = service_recoveryPassword->data().Result;
    send(EventManager::RECOVERY_PASSWORD);
}

void UserManager::activation(const QString& ActiveCode, const QString& pass, bool Recovery)
{
    send(EventManager::TRY_TO_ACTIVE);
    // The push-notification token is never held, so it goes out as null.
    renew(service_activation, &UserManager::activationResult)
        .load(ActiveCode, _userMobile, _notificationToken, pass, Recovery);
}

void UserManager::activationResult()
{
    if (chekError(service_activation->requestedData, service_activation->id))
        return;
    const webservice::type::ActivationRespond& reply = service_activation->data();
    _token = reply.Result;
    GlobalStorage::save(tokenKey, _token);
    if (reply.ErrorId != activePassErrorId) {
        send(EventManager::ACTIVE);
        return;
    }
    send(EventManager::CREAT_PASS);
    send(EventManager::ACTIVE_BY_PASS);
}

void UserManager::setPass(const QString& pass)
{
    send(EventManager::TRY_TO_SET_PASS);
    renew(service_setPass, &UserManager::setPassResult).load(pass);
}

void UserManager::setPassResult()
{
    if (!chekError(service_setPass->requestedData, service_setPass->id))
        send(EventManager::SET_PASS);
}

void UserManager::logoff()
{
    renew(service_logout, nullptr, _token).load();
    _notificationToken = QString();
    _token = QString();
    _userMobile = QString();
    _getPass = false;
    GlobalStorage::save(tokenKey, QVariant());
    GlobalStorage::save(userMobileKey, QVariant());
    GlobalStorage::save(getPassKey, false);
    // The offline answers and the shaped-text cache hold the user's profile,
    // addresses, orders and the names and numbers shown: none of it may
    // outlive the session.
    restPymService::RestServiceSaver::clear();
    UnicodeStatic::resetTemp();
    send(EventManager::LOGOUT);
}

void UserManager::getAddressByPostalCode(const QString& PostalCode, const QString& NationalCode, int method)
{
    renew(service_getAddressByPostalCode, &UserManager::addressResult, NationalCode).load(PostalCode, method);
}

// Judged by "ErrorId" alone, so an expired session does not end here.
void UserManager::addressResult()
{
    const webservice::type::GetAddressByPostalCodeResult& reply = service_getAddressByPostalCode->data();
    if (reply.ErrorId != 0 || reply.Result.holdsNothing()) {
        TamriskLogger::log(QStringLiteral("No address for the postal code, error id"), reply.ErrorId);
        send(EventManager::NULL_ADDRESS);
        // A reply without a result but without an error has nothing to tell.
        if (reply.ErrorId != 0)
            popForm::Hints::show(reply.ErrorTitle);
        return;
    }
    const webservice::type::GetAddressByPostalCodeResultModel& found = *reply.Result;
    const auto orNull = [](const QString& part) { return part.isNull() ? QStringLiteral("null") : part; };
    const QString title = QStringList{orNull(found.State), orNull(found.Town), orNull(found.StateId),
                                      orNull(found.TownId)}
                              .join(u',');
    EventManager event(EventManager::GET_ADDRESS, service_getAddressByPostalCode->id, QString(), found.Address, title);
    dispatchEvent(event);
}

void UserManager::restoreStoredMobile()
{
    _userMobile = storedText(userMobileKey);
}

void UserManager::storeMobile()
{
    GlobalStorage::save(userMobileKey, _userMobile);
}

void UserManager::send(const QString& type)
{
    EventManager event(type);
    dispatchEvent(event);
}

} // namespace post::core
