#include "webService/myWebService.h"

#include "TamriskLogger.h"
#include "contents/Config.h"
#include "contents/Contents.h"
#include "platform/data/XmlText.h"
#include "platform/events/TimerEvent.h"
#include "platform/runtime/Timer.h"
#include "webService/WebEvent.h"

#include <QCoreApplication>

namespace webService {

using platform::data::XmlElement;
using platform::events::Callback;
using platform::events::TimerEvent;

namespace {

// The namespace of the service's header element, a setting of its own.
QString headerNamespace()
{
    const QVariant setting = contents::Contents::config().value(QStringLiteral("soapHeaderNamespace"));
    return setting.isValid() ? setting.toString() : QStringLiteral("http://tempuri.org/");
}

QString member(const QString& name, const QString& value)
{
    return u'<' + name + u'>' + value.toHtmlEscaped() + QStringLiteral("</") + name + u'>';
}

void removeCallback(QList<Callback>& list, const Callback& callback)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i].sameAs(callback)) {
            list.removeAt(i);
            return;
        }
}

} // namespace

WebEventDispatcher& myWebService::eventListen()
{
    static WebEventDispatcher* dispatcher = [] {
        auto* made = new WebEventDispatcher;
        if (auto* app = QCoreApplication::instance())
            made->setParent(app);
        return made;
    }();
    return *dispatcher;
}

void myWebService::setUp(const QString& wsdl)
{
    // The client's loaders and timer must go while the runtime's lists still exist.
    static const bool dropsClientAtExit = (qAddPostRoutine([] {
                                               retryTimer.reset();
                                               client.reset();
                                           }),
                                           true);
    (void)dropsClientAtExit;
    webServiceWsdl = wsdl;
    connected_ = false;
    client = std::make_unique<SoapClient>();
    client->onDescriptionLoaded = &myWebService::descriptionLoaded;
    client->onResult = &myWebService::operationAnswered;
    client->onFault = [](const QString& operation, const QString&, Token token) { operationFailed(operation, token); };
    activatedOperations.clear();
    retryTimer = std::make_unique<platform::runtime::Timer>(connectiontimeOut, int(retrys));
    retryTimer->addEventListener(TimerEvent::TIMER, Callback([] { attempt(); }));
    retryTimer->addEventListener(TimerEvent::TIMER_COMPLETE, Callback([] { retriesUsedUp(); }));
}

void myWebService::activateOperation(const QString& operationName)
{
    if (activatedOperations.contains(operationName))
        return;
    TamriskLogger::log(QStringLiteral("activate operation"), operationName);
    activatedOperations.append(operationName);
}

void myWebService::tryToConnect()
{
    if (!client)
        return;
    if (connected_) {
        WebEvent connectedEvent(WebEvent::EVENT_CONNECTED);
        eventListen().dispatchEvent(connectedEvent);
        return;
    }
    retryTimer->reset();
    retryTimer->start();
    attempt();
}

void myWebService::Connect(const Callback& onConnected, const Callback& onDisconnected)
{
    if (connected_) {
        onConnected();
        return;
    }
    onConnectFunctionList.append(onConnected);
    onDisconnectedFunctionList.append(onDisconnected);
    tryToConnect();
}

void myWebService::Disconnect(const Callback& onConnected, const Callback& onDisconnected)
{
    removeCallback(onConnectFunctionList, onConnected);
    removeCallback(onDisconnectedFunctionList, onDisconnected);
}

void myWebService::attempt()
{
    if (connected_)
        return;
    TamriskLogger::log(QStringLiteral("try to connect : ") + webServiceWsdl);
    client->loadDescription(DEBUG_DONOT_CONNECT ? QStringLiteral("no where") : webServiceWsdl);
}

void myWebService::descriptionLoaded()
{
    TamriskLogger::log(QStringLiteral("web service is ready to use"));
    if (connected_)
        return;
    connected_ = true;
    WebEvent connectedEvent(WebEvent::EVENT_CONNECTED);
    eventListen().dispatchEvent(connectedEvent);
    const QList<Callback> waiting = onConnectFunctionList;
    for (const Callback& callback : waiting)
        callback();
    onConnectFunctionList.clear();
    onDisconnectedFunctionList.clear();
}

void myWebService::retriesUsedUp()
{
    if (connected_)
        return;
    TamriskLogger::log(QStringLiteral("connection failds"));
    const QList<Callback> waiting = onDisconnectedFunctionList;
    onDisconnectedFunctionList.clear();
    for (const Callback& callback : waiting)
        if (callback)
            callback();
    WebEvent failed(WebEvent::EVENT_DISCONNECTED);
    eventListen().dispatchEvent(failed);
}

// Answers are never logged: they may hold personal data.
void myWebService::operationAnswered(const QString& operation, const XmlElement& answer, Token token)
{
    if (!activatedOperations.contains(operation))
        return;
    TamriskLogger::log(QStringLiteral("Result : ") + operation);
    WebEvent result(WebEvent::Result, pureData(answer), token);
    eventListen().dispatchEvent(result);
}

void myWebService::operationFailed(const QString& operation, Token token)
{
    if (!activatedOperations.contains(operation))
        return;
    TamriskLogger::log(QStringLiteral("faild : ") + operation);
    WebEvent failed(WebEvent::EVENT_DISCONNECTED, QString(""), token);
    eventListen().dispatchEvent(failed);
}

myWebService::Token myWebService::callFunction(const QString& operationName, const QVariantList& arguments)
{
    TamriskLogger::log(operationName);
    return client ? client->call(operationName, arguments) : 0;
}

void myWebService::CanselThisToken(Token token)
{
    if (token != 0 && client)
        client->cancel(token);
}

QString myWebService::pureData(const XmlElement& answer)
{
    QString text;
    for (const XmlElement& child : answer.children())
        text += child.content();
    return answer.hasChildren() ? text : answer.text();
}

QString myWebService::headerElement(const QString& members)
{
    return QStringLiteral("<SOAPHeaderContent xmlns=\"%1\">").arg(headerNamespace().toHtmlEscaped()) + members
         + QStringLiteral("</SOAPHeaderContent>");
}

void myWebService::setHeader(const QString& userName, const QString& password, const QString& token,
                             const QString& deviceId)
{
    if (client)
        client->setHeaders({headerElement(member(QStringLiteral("UserName"), userName)
                                      + member(QStringLiteral("Password"), password)
                                      + member(QStringLiteral("Token"), token)
                                      + member(QStringLiteral("UID"), deviceId))});
}

void myWebService::addHeader(const QString& name, const QString& value)
{
    if (client)
        client->addHeader(headerElement(member(name, value)));
}

QString myWebService::timeStamp(const QDateTime& at)
{
    return at.toUTC().toString(Qt::ISODateWithMs);
}

QString myWebService::clearFirstTag(const QString& xml)
{
    return platform::data::withoutRootAttributes(xml);
}

} // namespace webService
