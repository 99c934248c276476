// The application's pages in the app stores: the store ids, the links, the
// probes that learn where the application is published, and the rating link.

#include "DevicePrefrence.h"

#include "DevicePrefrenceRun.h"
#include "TamriskLogger.h"
#include "contents/Contents.h"
#include "dataManager/GlobalStorage.h"
#include "platform/data/Json.h"
#include "platform/net/HttpLoader.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timer.h"
#include "platform/storage/NamedStore.h"
#include "platform/system/UrlOpener.h"

#include <QUrlQuery>

#include <memory>

using platform::data::Value;
using platform::net::HttpLoader;
using platform::net::HttpResponse;

namespace {

// Learns where the application is published and turns that into links. createDownloadLink starts
// page requests through one shared StoreProbes, and what their answers show goes into the
// "myIdCode" store, flushed at once. The downloadLink functions read those entries later, so apart
// from the Android market link they stay empty until a probe or a rating lookup has succeeded.
// rankThisApp opens the page at once when it can, and otherwise looks up the App Store id first.
// Answers arrive in callbacks, after the starting function has returned.
platform::storage::NamedStore& idStore() { return platform::storage::NamedStore::shared(QStringLiteral("myIdCode")); }

const contents::Config& settings() { return contents::Contents::config(); }

// A store's address with the fixed path and query of the page asked for.
QUrl address(QString domain, const QString& path, const QString& queryKey = {}, const QString& queryValue = {})
{
    // Trailing slashes go first because each path brings its own: a domain ending in two slashes
    // loses both, and the joined address has one at the seam.
    while (domain.endsWith(QLatin1Char('/')))
        domain.chop(1);
    QUrl url(domain + path);
    // Without a key no query is attached, which the pages addressed by path alone rely on.
    if (!queryKey.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(queryKey, queryValue);
        url.setQuery(query);
    }
    return url;
}

QUrl lookupAddress()
{
    return address(settings().appStoreLookupDomain, QStringLiteral("/lookup"), QStringLiteral("bundleId"),
                   DevicePrefrence::appID());
}

QString appStorePage(const QString& trackId)
{
    return address(settings().appStorePagesDomain, QStringLiteral("/app/id") + trackId).toString();
}

QString playStorePage(const QString& storeId)
{
    return address(settings().playStoreDomain, QStringLiteral("/store/apps/details"), QStringLiteral("id"), storeId)
        .toString();
}

// A request can complete and still bring an error page, so onComplete handlers test the status
// here: 200 and 299 count as loaded, 300 and 404 do not.
bool pageLoaded(const HttpResponse& response) { return response.status >= 200 && response.status < 300; }

// The App Store's numeric id of the application from a lookup answer;
// nothing for an answer that is not JSON or has no results.
std::optional<QString> trackIdOf(const HttpResponse& response)
{
    const std::optional<Value> answer = platform::data::Json::parse(response.text());
    // Text that does not parse and JSON that is no object, such as a bare list, both end here,
    // before any key is read.
    if (!answer || !answer->isObject())
        return std::nullopt;
    if ((*answer)[QStringLiteral("resultCount")].toNumber() == 0) {
        TamriskLogger::log("iOS service bug");
        return std::nullopt;
    }
    // The first result is taken. Its id may come as text or as a number, and any other kind gives
    // nothing.
    const Value trackId = (*answer)[QStringLiteral("results")][0][QStringLiteral("trackId")];
    if (trackId.isText())
        return trackId.toText();
    // The whole-number step matters: formatted as a double, 1234567890 would become "1.23457e+09"
    // and break the page address.
    if (trackId.isNumber())
        return QString::number(qint64(trackId.toNumber()));
    return std::nullopt;
}

// Kept as text because downloadLink_iOS ignores a value of any other kind.
void keepTrackId(const QString& trackId)
{
    idStore().setValue(QStringLiteral("id"), trackId);
    idStore().flush();
}

// Absence is stored as a missing key, not as false, because holds() tests for presence alone.
void setFound(const QString& key, bool found)
{
    if (found)
        idStore().setValue(key, true);
    else
        idStore().remove(key);
    idStore().flush();
}

// A store's loader with its earlier request closed, so that each has one
// request at most under way.
HttpLoader& fresh(std::unique_ptr<HttpLoader>& loader)
{
    // The loader object is reused, so a caller's new callbacks take the place of the ones set for
    // the earlier request.
    if (loader)
        loader->close();
    else
        loader = std::make_unique<HttpLoader>();
    return *loader;
}

platform::net::HttpRequest get(const QUrl& url)
{
    platform::net::HttpRequest request;
    request.url = url;
    return request;
}

// The four probes, each with one request at most under way.
class StoreProbes
{
public:
    // The probes' callbacks capture this, so the object has to outlive every request and timer; a
    // function static does.
    static StoreProbes& shared()
    {
        static StoreProbes probes;
        return probes;
    }

    // May run again while requests are under way: each probe closes its own earlier request, and
    // the Play Store search starts over with the plain id.
    void start()
    {
        TamriskLogger::log("The Android url is : " + DevicePrefrence::downloadLink_Android());
        probeAppStore();
        probePlayStore(DevicePrefrence::androidStoreId(), true);
        probeCafeBazaar();
        probeMyket();
    }

private:
    void probeAppStore()
    {
        HttpLoader& loader = fresh(appStore_);
        // An answer without an id changes nothing: an id kept earlier stays, and no retry is
        // arranged.
        loader.onComplete = [](const HttpResponse& response) {
            if (const auto trackId = trackIdOf(response))
                keepTrackId(*trackId);
        };
        loader.onFailure = [this](const QString&) { retryLater(); };
        loader.load(get(lookupAddress()));
    }

    // Asks for the page of one id. firstTry tells the plain id from the corrected one, and so
    // decides both what is stored on success and whether a miss leads to a second request.
    void probePlayStore(const QString& storeId, bool firstTry)
    {
        HttpLoader& loader = fresh(playStore_);
        loader.onComplete = [this, firstTry](const HttpResponse& response) {
            if (pageLoaded(response))
                playStoreFound(!firstTry);
            else
                playStoreMissing(firstTry);
        };
        loader.onFailure = [this, firstTry](const QString&) { playStoreMissing(firstTry); };
        loader.load(get(QUrl(playStorePage(storeId))));
    }

    // The stored flag names the id that worked: false for the plain one, true for the corrected
    // one. Either value means found, so readers must test for presence before looking at the flag.
    static void playStoreFound(bool underCorrectedId)
    {
        idStore().setValue(QStringLiteral("playStoreid"), underCorrectedId);
        idStore().flush();
        if (!underCorrectedId)
            TamriskLogger::log(">>>>>This app is released on playstore");
    }

    // Reached by a failed request and by an error status alike. For "com.my-app.3d" the second try
    // asks for "com.my_app.A3d"; firstTry is false by then, so a second miss ends the search. An
    // id that needs no correction has an empty corrected form and gets no second try.
    void playStoreMissing(bool firstTry)
    {
        TamriskLogger::log(">>>>>This app is not released on PlayStore");
        const QString corrected = DevicePrefrence::appCorrectedID();
        if (firstTry && !corrected.isEmpty())
            probePlayStore(DevicePrefrence::androidPackagePrefix + corrected, false);
    }

    void probeCafeBazaar()
    {
        HttpLoader& loader = fresh(cafeBazaar_);
        loader.onComplete = [](const HttpResponse& response) {
            if (!pageLoaded(response)) {
                TamriskLogger::log("The Cafe Bazaar page cannot be loaded, status", response.status);
                return;
            }
            const QString page = response.text();
            const QString corrected = DevicePrefrence::appCorrectedID();
            // Either spelling of the id, directly followed by "0.jpg", counts as found. The empty
            // test is needed because an empty corrected id would leave a bare "0.jpg" to match.
            const bool found = (!corrected.isEmpty() && page.contains(corrected + QStringLiteral("0.jpg"))) ||
                               page.contains(DevicePrefrence::appID() + QStringLiteral("0.jpg"));
            TamriskLogger::log(found ? "<<<<Yesss, this app is released on caffe bazar" : "<<<<NO CAE BAZAR");
            setFound(QStringLiteral("cafeid3"), found);
        };
        // A failed request or an error status leaves the kept result alone; just a loaded page
        // without the id removes it.
        loader.onFailure = [](const QString& error) { TamriskLogger::log("The Cafe Bazaar page cannot be loaded:", error); };
        loader.load(get(address(settings().cafeBazaarDomain, QStringLiteral("/app/") + DevicePrefrence::androidStoreId())));
    }

    void probeMyket()
    {
        HttpLoader& loader = fresh(myket_);
        loader.onComplete = [](const HttpResponse& response) {
            if (!pageLoaded(response)) {
                TamriskLogger::log("The Myket page cannot be loaded, status", response.status);
                return;
            }
            // One mention of the id is not enough; the page has to hold it twice or more.
            const bool found = response.text().count(DevicePrefrence::appID()) >= 2;
            TamriskLogger::log(found ? "+++++This app is released on myket" : "+++++This app is not released on myket");
            setFound(QStringLiteral("myketid3"), found);
        };
        loader.onFailure = [](const QString& error) { TamriskLogger::log("The Myket page cannot be loaded:", error); };
        loader.load(get(address(settings().myketDomain, QStringLiteral("/app/") + DevicePrefrence::androidStoreId())));
    }

    // While the App Store cannot be reached, every probe runs again later.
    void retryLater()
    {
        // The timer needs a running runtime, so without one the retry is dropped.
        if (platform::runtime::Runtime::current() == nullptr)
            return;
        // Clearing the earlier timer first keeps one retry pending at most. It fires after 10000
        // ms, and another App Store failure then arranges the next.
        platform::runtime::clearTimeout(retry_);
        retry_ = platform::runtime::setTimeout([this] { start(); }, retryMs);
    }

    static constexpr qint64 retryMs = 10000;
    std::unique_ptr<HttpLoader> appStore_, playStore_, cafeBazaar_, myket_;
    platform::runtime::Clock::TimerId retry_ = 0;
};

bool holds(const QString& key) { return !idStore().value(key).isNull(); }

// The caller is told before the link opens, and the rating is recorded as done once the link has
// been handed over, whether or not the user rates.
void openForRating(const QString& link, const std::function<void()>& onRedirected)
{
    if (onRedirected)
        onRedirected();
    platform::system::UrlOpener::open(QUrl(link));
    GlobalStorage::save(QStringLiteral("ranked_id_2"), true);
}

} // namespace

QString DevicePrefrence::androidStoreId() { return androidPackagePrefix + appID(); }

// Gives the id with dashes as underscores and an "A" before each part that starts with a digit:
// "com.my-app.3d" becomes "com.my_app.A3d". An id that needs neither change gives empty text,
// which callers read as "no second id".
QString DevicePrefrence::correctedStoreId(const QString& applicationId)
{
    QString dashless = applicationId;
    dashless.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList parts = dashless.split(QLatin1Char('.'));
    for (QString& part : parts)
        if (!part.isEmpty() && part[0].isDigit() && part[0].unicode() < 128)
            part.prepend(QLatin1Char('A'));
    const QString corrected = parts.join(QLatin1Char('.'));
    return corrected == applicationId ? QString("") : corrected;
}

QString DevicePrefrence::appCorrectedID()
{
    // An empty result is kept too: the optional is set either way, so the work is done once per
    // run.
    auto& corrected = DevicePrefrenceRun::current().corrected;
    if (!corrected)
        corrected = correctedStoreId(appID());
    TamriskLogger::log("androidOtherId : " + *corrected);
    return *corrected;
}

QString DevicePrefrence::downloadLink_Android()
{
    return QStringLiteral("market://details?id=") + androidStoreId();
}

QString DevicePrefrence::downloadLink_iOS()
{
    const Value trackId = idStore().value(QStringLiteral("id"));
    return trackId.isText() ? appStorePage(trackId.toText()) : QString("");
}

// A missing key means not found and gives empty text. Otherwise the flag picks the id: true links
// to the corrected one, false to the plain one.
QString DevicePrefrence::downloadLink_playStore()
{
    const Value found = idStore().value(QStringLiteral("playStoreid"));
    if (found.isNull())
        return QString("");
    return playStorePage(found.isBoolean() && found.toBoolean() ? androidPackagePrefix + appCorrectedID() : androidStoreId());
}

QString DevicePrefrence::downloadLink_cafeBazar()
{
    if (!holds(QStringLiteral("cafeid3")))
        return QString("");
    return address(settings().cafeBazaarDomain, QStringLiteral("/app/") + androidStoreId()).toString();
}

QString DevicePrefrence::downloadLink_myketStore()
{
    if (!holds(QStringLiteral("myketid3")))
        return QString("");
    return address(settings().myketDomain, QStringLiteral("/app/") + androidStoreId()).toString();
}

void DevicePrefrence::createDownloadLink() { StoreProbes::shared().start(); }

// Outside iOS the market link needs no lookup and opens at once. On iOS a kept id does the same;
// without one the id is looked up first, and exactly one of the two callbacks fits the answer.
void DevicePrefrence::rankThisApp(std::function<void()> onCanceled, std::function<void()> onRedirected)
{
    if (!isIOS()) {
        openForRating(downloadLink_Android(), onRedirected);
        TamriskLogger::log("The rank url is : " + downloadLink_Android());
        return;
    }
    if (holds(QStringLiteral("id"))) {
        openForRating(downloadLink_iOS(), onRedirected);
        return;
    }
    // Static, because the request outlives this call. A second call closes the pending lookup and
    // puts its own callbacks in place.
    static std::unique_ptr<HttpLoader> lookup;
    HttpLoader& loader = fresh(lookup);
    loader.onComplete = [onCanceled, onRedirected](const HttpResponse& response) {
        const std::optional<QString> trackId = trackIdOf(response);
        // The answer itself stays out of the log.
        TamriskLogger::log("information loaded : ", trackId.has_value());
        if (trackId) {
            // Keeping the id here spares the next rating the lookup.
            keepTrackId(*trackId);
            openForRating(appStorePage(*trackId), onRedirected);
        } else if (onCanceled) {
            onCanceled();
        }
    };
    loader.onFailure = [onCanceled](const QString&) {
        if (onCanceled)
            onCanceled();
    };
    loader.load(get(lookupAddress()));
}

// Any sign of data counts as online, whatever the status, so an error page also answers yes.
void DevicePrefrence::isApplicationOnline(std::function<void()> yes, std::function<void()> no)
{
    static std::unique_ptr<HttpLoader> test;
    HttpLoader& loader = fresh(test);
    // The request is closed before yes is called, since the first progress already settles the
    // question and the rest of the page is not needed.
    auto answered = [&loader, yes] {
        loader.close();
        if (yes)
            yes();
    };
    loader.onProgress = [answered](qint64, qint64) { answered(); };
    loader.onComplete = [answered](const HttpResponse&) { answered(); };
    loader.onFailure = [no](const QString&) {
        if (no)
            no();
    };
    loader.load(get(QUrl(settings().onlineTestPage)));
}

void DevicePrefrence::openDeveloperPageForIOS()
{
    if (isIOS() && !settings().appStoreDeveloperPage.isEmpty())
        platform::system::UrlOpener::open(QUrl(settings().appStoreDeveloperPage));
}
