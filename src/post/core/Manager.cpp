/*
 * Turns the failures and replies of service calls into EventManager events on one shared hub. The
 * connection and server error handlers find the call through the event's sender, while chekError
 * is given the reply and the service id and returns true when the reply is refused. All of them
 * send through sendOnHub, which does nothing until setup has made the hub. The calls are also
 * listed here so that they can be cancelled together.
 */
#include "post/core/Manager.h"

#include "contents/Config.h"
#include "contents/Contents.h"
#include "platform/data/ModelClass.h"
#include "post/core/EventManager.h"
#include "post/core/SessionLink.h"
#include "post/core/SubmitRequestManager.h"
#include "post/webservice/service/BaseCaller.h"
#include "webService/myWebService.h"

#include <QCoreApplication>

#include <cmath>

namespace post::core {

using platform::data::MemberKind;
using platform::data::ModelClass;
using platform::data::ModelRef;
using post::webservice::service::BaseCaller;
using restPymService::RestPymEvent;

namespace {

BaseCaller* baseCallerOf(restPymService::RestPymServiceCaller* call) { return qobject_cast<BaseCaller*>(call); }

BaseCaller* senderOf(const RestPymEvent* event)
{
    if (!event)
        return nullptr;
    // The cast gives null for a missing sender or one that is not a BaseCaller, and the handlers
    // then ignore the event.
    auto* sender = event->target() ? event->target() : event->currentTarget();
    return qobject_cast<BaseCaller*>(sender);
}

// "ErrorId" as a number; not a number when the reply did not give it.
double errorIdOf(const QVariant& member)
{
    if (!member.isValid() || member.isNull())
        return std::nan("");
    bool isNumber = false;
    const double id = member.toDouble(&isNumber);
    return isNumber ? id : std::nan("");
}

// Cuts towards zero: -3.7 becomes -3. A value that is not a number must be caught first, as
// converting it to int is undefined.
int eventErrorId(double errorId) { return std::isfinite(errorId) ? int(std::trunc(errorId)) : 0; }

// A text or untyped "Result" starts as nothing, so an answer without one
// leaves it missing; a nested model, a list or a boolean always holds something.
bool resultIsMissing(const QVariant& model)
{
    const auto cls = ModelClass::of(model.metaType());
    const auto declared = cls ? cls->member(QStringLiteral("Result")) : std::nullopt;
    // A reply that is no known model, or whose model declares no "Result", counts as missing and
    // is refused by chekError.
    if (!declared)
        return true;
    QVariant held = model;
    const QVariant result = ModelRef(held).get(QStringLiteral("Result"));
    switch (declared->kind) {
    // Null and empty differ here: an empty text is an answer, a null one is not.
    case MemberKind::Text: return result.toString().isNull();
    case MemberKind::Any: return !result.isValid() || result.isNull();
    default: return false;
    }
}

} // namespace

// The static flag registers the exit routine once, however often setup runs. The hub is made
// before the session and the services are set up, so these steps can already send on it.
void Manager::setup()
{
    // Display objects must go while the runtime's frame lists still exist.
    static const bool dropsHubAtExit = (qAddPostRoutine([] {
                                            eventDispacher.reset();
                                            userManager.reset();
                                        }),
                                        true);
    (void)dropsHubAtExit;
    eventDispacher = platform::display::make<Manager>();
    if (SessionLink::setUp)
        SessionLink::setUp();
    const contents::Config& config = contents::Contents::config();
    // The two parts are joined with nothing between them, so any separator must come from the
    // configuration.
    webService::myWebService::setUp(config.value(QStringLiteral("domain2")).toString() + config.wsdl);
    SubmitRequestManager::loadSubmitRequest();
}

void Manager::addServecCalled(Caller* call)
{
    servicCallList.append(call);
}

void Manager::cancelServic(Caller* call)
{
    if (BaseCaller* caller = baseCallerOf(call))
        caller->cansel();
}

void Manager::cancelAllServicCalled()
{
    // The entries are QPointers: a call deleted in the meantime reads as null, and cancelServic
    // passes over it.
    for (const QPointer<Caller>& call : servicCallList)
        cancelServic(call.data());
}

void Manager::connectionError(RestPymEvent* event)
{
    BaseCaller* caller = senderOf(event);
    if (!caller)
        return;
    // The banner says the call is tried again, so it shows only when it is;
    // a request that is not sent again is the page's to report.
    if (caller->mayResend()) {
        // The id is sent before the reload, so listeners hear of the failure before the new
        // attempt starts.
        sendOnHub(EventManager::CONNECTION_ERROR, caller->id);
        caller->reLoad();
    } else {
        notSentAgain(*caller);
    }
}

void Manager::notSentAgain(BaseCaller&) {}

void Manager::serverError(RestPymEvent* event)
{
    if (BaseCaller* caller = senderOf(event))
        sendOnHub(EventManager::SERVER_ERROR, caller->id);
}

bool Manager::chekError(const QVariant& data, int servicId)
{
    QVariant held = data;
    ModelRef reply(held);
    const QVariant result = reply.get(QStringLiteral("Result"));
    const double errorId = errorIdOf(reply.get(QStringLiteral("ErrorId")));
    const QString errorTitle = reply.get(QStringLiteral("ErrorTitle")).toString();

    // The type is tested first, so only a text "Result" is compared, and the match is exact, case
    // included.
    if (servicId == BaseCaller::LoginServiceId && result.metaType().id() == QMetaType::QString
        && result.toString() == u"IsNotValid") {
        sendOnHub(EventManager::ERROR, servicId, notValidLoginText);
        return true;
    }
    // Must stand before the general test, which would refuse this reply if its id were negative or
    // its "Result" missing.
    if (errorId == activePassErrorId
        && (servicId == BaseCaller::LoginServiceId || servicId == BaseCaller::activationServiceId)) {
        sendOnHub(EventManager::SERVER_RESULT, servicId, errorTitle, activePassErrorId);
        return false;
    }
    // A missing "ErrorId" is not a number, and comparing that with 0 is false, so it alone refuses
    // nothing. An id of -1 is refused even with a "Result"; an id of 0 without one is refused too.
    if (errorId < 0 || resultIsMissing(data)) {
        // The log-off call is left out, or an expired token in its own reply would ask for another
        // log-off.
        if (errorId == expiredTokenErrorId && servicId != BaseCaller::logOffServiceId && SessionLink::logoff)
            SessionLink::logoff();
        sendOnHub(EventManager::ERROR, servicId, errorTitle, eventErrorId(errorId));
        return true;
    }
    sendOnHub(EventManager::SERVER_RESULT, servicId, errorTitle, eventErrorId(errorId));
    return false;
}

void Manager::sendOnHub(const QString& type, int servicId, const QString& errorMessage, int errorId)
{
    // There is no hub before setup or after the exit routine; the event is then dropped silently.
    if (!eventDispacher)
        return;
    EventManager event(type, servicId, errorMessage, QString(), QString(), errorId);
    eventDispacher->dispatchEvent(event);
}

} // namespace post::core
