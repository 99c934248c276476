#include "com/velqorapp/VersionController.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "TimeToString.h"
#include "platform/data/EcmaNumber.h"
#include "platform/data/Json.h"
#include "platform/data/XmlElement.h"
#include "platform/net/HttpLoader.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/NamedStore.h"

#include <QPointer>
#include <QUrl>

#include <cmath>
#include <memory>

namespace com::velqorapp {

namespace {

using platform::events::Callback;
using platform::events::Event;

// The four texts of an answer that the check reads; a missing one is "".
struct Answer {
    QString id;
    QString urlIos;
    QString urlAndroid;
    QString text;
};

// What an answer's text gives: its fields, broken markup, or a document the
// reader refuses to read (a DTD, nesting beyond its limit).
struct Reading {
    std::optional<Answer> answer;
    bool refused = false;
};

// A text without any markup is a document without elements, so every field
// is empty.
Reading readAnswer(const QString& document)
{
    if (!document.contains(QLatin1Char('<')))
        return {Answer{}};
    bool refused = false;
    const auto root = platform::data::XmlElement::parse(document, nullptr, nullptr, &refused);
    if (!root)
        return {std::nullopt, refused};
    auto field = [&](const QString& name) {
        const auto element = root->first(name);
        return element ? element->text() : QString("");
    };
    return {Answer{field(QStringLiteral("id")), field(QStringLiteral("url_ios")), field(QStringLiteral("url_android")),
                   field(QStringLiteral("text"))}};
}

// The link comes from outside: only a web or store address may be opened.
QString storeLink(const QString& link)
{
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("market")};
    const QUrl url(link, QUrl::StrictMode);
    if (link.isEmpty() || (url.isValid() && schemes.contains(url.scheme().toLower())))
        return link;
    TamriskLogger::log("The version service's store link is not a web or store address; it is not opened");
    return QString("");
}

// One call of controllVersion: its callbacks, its request and, when armed,
// its listener for the returns to the foreground.
struct Check {
    Callback currentVersion;
    Callback oldVersion;
    platform::net::HttpRequest request;
    QString appVersion;
    platform::net::HttpLoader loader;
    QPointer<platform::runtime::Application> application;
    Callback onActivate;

    ~Check()
    {
        if (application)
            application->removeEventListener(Event::ACTIVATE, onActivate);
    }

    platform::storage::NamedStore& store() { return platform::storage::NamedStore::shared(VersionController::storeName); }
    QString storeKey() const { return QStringLiteral("version") + request.url.toString(); }

    void send()
    {
        TamriskLogger::log("Load this : ", request.url.toString());
        loader.load(request);
    }

    void received(const QString& document)
    {
        TamriskLogger::log("XML is receved");
        const Reading reading = readAnswer(document);
        if (reading.refused) {
            // A hostile answer must not decide: it counts as no answer at all.
            TamriskLogger::log("The version service's answer is refused");
            notReached();
            return;
        }
        if (!reading.answer) {
            TamriskLogger::log("xml version controller is crash");
            currentVersion();
            return;
        }
        store().setValue(storeKey(), document);
        store().flush();
        decide();
    }

    void notReached()
    {
        TamriskLogger::log("No connection stablished");
        decide();
    }

    void decide()
    {
        const auto stored = store().value(storeKey());
        const auto answer = stored.isText() ? readAnswer(stored.toText()).answer : std::nullopt;
        if (!answer || VersionController::isCurrent(answer->id, appVersion)) {
            currentVersion();
            return;
        }
        VersionController::hintText = answer->text;
        VersionController::appStoreURL = storeLink(DevicePrefrence::isIOS() ? answer->urlIos : answer->urlAndroid);
        if (oldVersion.arity() == 1)
            oldVersion(VersionController::hintText);
        else
            oldVersion(VersionController::hintText.size() > 1 ? VersionController::hintText : QString(""),
                       VersionController::appStoreURL);
    }
};

std::shared_ptr<Check>& currentCheck()
{
    static std::shared_ptr<Check> check;
    return check;
}

// Outcomes hold the check while they run, so a callback that starts a new
// check does not pull the old one away under its own feet.
void connect(const std::shared_ptr<Check>& check, bool repeatOnActivation)
{
    const std::weak_ptr<Check> weak = check;
    check->loader.onComplete = [weak](const platform::net::HttpResponse& response) {
        const auto held = weak.lock();
        if (!held)
            return;
        // An error page is the service failing, not its answer.
        if (response.status >= 200 && response.status < 300)
            held->received(response.text());
        else
            held->notReached();
    };
    check->loader.onFailure = [weak](const QString&) {
        if (const auto held = weak.lock())
            held->notReached();
    };
    auto* runtime = platform::runtime::Runtime::current();
    if (!repeatOnActivation || !runtime)
        return;
    check->application = &runtime->application();
    check->onActivate = Callback([weak] {
        if (const auto held = weak.lock())
            held->send();
    });
    check->application->addEventListener(Event::ACTIVATE, check->onActivate);
}

} // namespace

platform::net::HttpRequest VersionController::versionRequest(const QString& serviceUrl, const QString& appId)
{
    platform::net::HttpRequest request;
    request.url = QUrl(serviceUrl);
    request.method = "POST";
    request.contentType = "application/json";
    request.setTextBody(platform::data::Json::write(platform::data::Value::Object{{QStringLiteral("AppId"), appId}}));
    return request;
}

void VersionController::controllVersion(Callback currentVersion, Callback oldVersion,
                                        const platform::net::HttpRequest& request, const QString& appVersion,
                                        bool repeatOnActivation)
{
    auto check = std::make_shared<Check>();
    check->currentVersion = std::move(currentVersion);
    check->oldVersion = std::move(oldVersion);
    check->request = request;
    check->appVersion = appVersion.isNull() ? DevicePrefrence::appVersion() : appVersion;
    connect(check, repeatOnActivation);
    currentCheck() = check;
    check->send();
}

QString VersionController::convertedVersion(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() <= 2)
        return version;
    return parts[0] + QLatin1Char('.') + TimeToString::numToString(parts[1], 5);
}

bool VersionController::isCurrent(const QString& serviceVersion, const QString& applicationVersion)
{
    const QString service = convertedVersion(serviceVersion);
    const QString application = convertedVersion(applicationVersion);
    TamriskLogger::log("Controll version : " + service + " vs " + application);
    const double serviceNumber = platform::data::EcmaNumber::fromText(service);
    const double applicationNumber = platform::data::EcmaNumber::fromText(application);
    if (std::isnan(serviceNumber) || std::isnan(applicationNumber))
        return service == application;
    return applicationNumber >= serviceNumber;
}

} // namespace com::velqorapp
