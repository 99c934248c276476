#pragma once

#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "restPymService/RestPymEvent.h"
#include "restPymService/RestPymServiceCaller.h"

#include <QList>
#include <QPointer>
#include <QVariant>

namespace post::webservice::service {
class BaseCaller;
}

namespace post::core {

class UserManager;

// The base of the data pages and managers, and the type of the application's
// event hub: it records the calls a page makes and cancels them, turns REST
// failures into hub events with a retry every 20 s (of the requests that may
// go out again), and runs the one common check of every reply.
class Manager : public platform::display::Clip {
    Q_OBJECT
public:
    using Caller = restPymService::RestPymServiceCaller;

    // The hub: errors, connection state, server results and page signals.
    static inline platform::display::Ref<Manager> eventDispacher;
    // The session manager; the session events go out on it.
    static inline platform::display::Ref<UserManager> userManager;

    static constexpr int expiredTokenErrorId = -21;
    static constexpr int activePassErrorId = 22;

    // The fixed text of a sign-in refused by "Result" "IsNotValid".
    static inline const QString notValidLoginText = QStringLiteral("نام کاربری و یا کلمه عبور شما معتبر نمی باشد.");

    // Once at start, after the REST client's set-up and before any page.
    static void setup();

    // Stops a call made through BaseCaller and clears its callbacks; anything else is ignored.
    void cancelServic(Caller* call);
    void cancelAllServicCalled();

protected:
    void addServecCalled(Caller* call);
    // Handlers for a caller's CONNECTION_ERROR and SERVER_ERROR.
    void connectionError(restPymService::RestPymEvent* event);
    void serverError(restPymService::RestPymEvent* event);
    // After connectionError, for a request that is not sent again because
    // the server may have acted on it: the user decides whether to send it
    // once more, so a page ends its busy state here and says so. Nothing by
    // default.
    virtual void notSentAgain(webservice::service::BaseCaller& caller);
    // The reply check: true when the reply failed (reported on the hub as
    // ERROR), false to go on (SERVER_RESULT on the hub).
    bool chekError(const QVariant& data, int servicId);

    QList<QPointer<Caller>> servicCallList;

    static void sendOnHub(const QString& type, int servicId, const QString& errorMessage = QString(), int errorId = 0);
};

} // namespace post::core
