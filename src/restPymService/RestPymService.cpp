#include "restPymService/RestPymService.h"

#include "TamriskLogger.h"
#include "restPymService/RestPymServiceCaller.h"

#include <QCoreApplication>

namespace restPymService {

void RestPymService::setUp(const QString& ServerDomain, bool activateLogger)
{
    RestPymServiceCaller::logger = activateLogger;
    serverDomain_ = ServerDomain.endsWith(u'/') ? ServerDomain : ServerDomain + u'/';
    TamriskLogger::log(QStringLiteral("Rest service is starts on : ") + serverDomain_);
}

QString RestPymService::domain()
{
    if (serverDomain_.isNull())
        throw QString("You Should setUp RestPymService first!\nUse RestService.setUp() function.");
    return serverDomain_;
}

namespace {
qsizetype indexOfHeader(const QList<Header>& headers, const QString& name)
{
    for (qsizetype i = 0; i < headers.size(); ++i)
        if (headers[i].first == name)
            return i;
    return -1;
}
} // namespace

void RestPymService::addHeader(const QString& name, const QString& value)
{
    removeHeader(name);
    headers_.append({name, value});
}

void RestPymService::removeHeader(const QString& name)
{
    const qsizetype at = indexOfHeader(headers_, name);
    if (at >= 0)
        headers_.removeAt(at);
}

RestPymEventDispatcher& RestPymService::eventDispatcher()
{
    static RestPymEventDispatcher* shared = [] {
        auto* dispatcher = new RestPymEventDispatcher;
        if (auto* app = QCoreApplication::instance())
            dispatcher->setParent(app);
        return dispatcher;
    }();
    return *shared;
}

} // namespace restPymService
