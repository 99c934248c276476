#include "platform/web/QtWebView.h"

#include "platform/system/UrlOpener.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace platform::web {

namespace {

// The schemes the engine loads in the view itself.
bool isEngineScheme(const QString& scheme)
{
    static const QStringList schemes = {"http", "https", "file", "data", "about", "blob"};
    return schemes.contains(scheme);
}

bool isRemote(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// A page from the network never reaches the device's files, whatever engine
// flags the environment passes.
bool remoteReachesLocalFile(const QWebEngineUrlRequestInfo& info)
{
    return info.requestUrl().isLocalFile() && (isRemote(info.initiator()) || isRemote(info.firstPartyUrl()));
}

} // namespace

// Asks the owner about every request of the page.
class RequestHook : public QWebEngineUrlRequestInterceptor {
public:
    WebView::RequestInterceptor allows;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (remoteReachesLocalFile(info) || (allows && !allows(info.requestUrl())))
            info.block(true);
    }
};

// The page, whose navigation hook asks the owner first.
class NavigationHook : public QWebEnginePage {
public:
    NavigationHook(QtWebView* owner, QObject* parent)
        : QWebEnginePage(QWebEngineProfile::defaultProfile(), parent), owner_(owner)
    {
        // Every address reaches the hook, also those of schemes the engine
        // does not know, whether or not the user's tap started them.
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        const bool byOwner = isMainFrame && (type == NavigationTypeTyped || type == NavigationTypeReload);
        return owner_ != nullptr && owner_->navigationAllowed(url, byOwner, isMainFrame);
    }

public:
    // None once the view is disposed: the page goes nowhere any more.
    QtWebView* owner_;
};

QtWebView::QtWebView() : requests_(std::make_unique<RequestHook>())
{
    auto* view = new QWebEngineView();
    page_ = new NavigationHook(this, view);
    page_->setUrlRequestInterceptor(requests_.get());
    view->setPage(page_);
    overlay_ = std::make_unique<native::Overlay>(view);
    listen();
}

QtWebView::~QtWebView()
{
    dispose();
}

void QtWebView::listen()
{
    connect(page_, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
        ++notifying_;
        dispatchEvent(WebViewEvent(WebViewEvent::LOCATION_CHANGE, url.toString(QUrl::FullyEncoded)));
        --notifying_;
    });
    connect(page_, &QWebEnginePage::loadingChanged, this, &QtWebView::loadEnded);
}

void QtWebView::loadEnded(const QWebEngineLoadingInfo& info)
{
    constexpr int restartsAtMost = 3;
    if (info.status() == QWebEngineLoadingInfo::LoadStoppedStatus) {
        // A stopped load is no failure. The owner's own, aborted by the
        // engine, is started again.
        const bool own = ownLoad_.start && (ownLoad_.fromString ? info.url().scheme() == QLatin1String("data")
                                                                 : info.url() == ownLoad_.url);
        if (own && ownLoadRestarts_ < restartsAtMost) {
            ++ownLoadRestarts_;
            queueOwnLoad();
        }
        return;
    }
    if (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus &&
        info.status() != QWebEngineLoadingInfo::LoadFailedStatus)
        return;
    ownLoad_ = {};
    const bool failed = info.status() == QWebEngineLoadingInfo::LoadFailedStatus;
    ++notifying_;
    dispatchEvent(WebViewEvent(failed ? WebViewEvent::ERROR : WebViewEvent::COMPLETE,
                               info.url().toString(QUrl::FullyEncoded), true, failed ? info.errorString() : QString()));
    --notifying_;
}

bool QtWebView::navigationAllowed(const QUrl& url, bool typedByOwner, bool mainFrame)
{
    if (typedByOwner && ownLoadsPending_ > 0) {
        --ownLoadsPending_;
        return true;
    }
    WebViewEvent notice(WebViewEvent::LOCATION_CHANGING, url.toString(QUrl::FullyEncoded), mainFrame);
    ++notifying_;
    const bool go = dispatchEvent(notice);
    --notifying_;
    if (!go || isDisposed())
        return false;
    if (isEngineScheme(url.scheme())) {
        // The page goes elsewhere as its owner lets it: the owner's load is over.
        if (mainFrame)
            ownLoad_ = {};
        return true;
    }
    // Another application is started for the page itself only, never for
    // an inner frame (an advertisement, say).
    if (mainFrame)
        system::UrlOpener::open(url);
    return false;
}

void QtWebView::runLater(OwnLoad load)
{
    if (isDisposed())
        return;
    ownLoad_ = std::move(load);
    ownLoadRestarts_ = 0;
    queueOwnLoad();
}

void QtWebView::queueOwnLoad()
{
    // Several loads asked for in one turn start once: the last one.
    if (ownLoadQueued_)
        return;
    ownLoadQueued_ = true;
    QMetaObject::invokeMethod(this, &QtWebView::startOwnLoad, Qt::QueuedConnection);
}

void QtWebView::startOwnLoad()
{
    ownLoadQueued_ = false;
    if (isDisposed() || !ownLoad_.start)
        return;
    ++ownLoadsPending_;
    ownLoad_.start();
}

void QtWebView::setViewPort(const QRect& windowPixels)
{
    if (overlay_)
        overlay_->setWindowRect(windowPixels);
}

QRect QtWebView::viewPort() const
{
    return overlay_ ? overlay_->windowRect() : QRect();
}

void QtWebView::attach()
{
    if (overlay_)
        overlay_->attach();
}

void QtWebView::detach()
{
    if (overlay_)
        overlay_->detach();
}

bool QtWebView::isAttached() const
{
    return overlay_ && overlay_->isAttached();
}

void QtWebView::dispose()
{
    if (!overlay_)
        return;
    overlay_->detach();
    disconnect(page_, nullptr, this, nullptr);
    page_->owner_ = nullptr;
    page_->setUrlRequestInterceptor(nullptr);
    std::shared_ptr<native::Overlay> gone(overlay_.release());
    // The engine may be inside the hook that is telling us: it goes after it.
    if (notifying_ > 0)
        QMetaObject::invokeMethod(qApp, [gone] {}, Qt::QueuedConnection);
}

void QtWebView::loadURL(const QUrl& url)
{
    runLater({[this, url] { page_->load(url); }, url, false});
}

void QtWebView::loadString(const QString& html, const QUrl& baseUrl)
{
    runLater({[this, html, baseUrl] { page_->setHtml(html, baseUrl); }, QUrl(), true});
}

void QtWebView::reload()
{
    if (isDisposed())
        return;
    runLater({[this] { page_->triggerAction(QWebEnginePage::Reload); }, page_->url(), false});
}

QString QtWebView::location() const
{
    return page_ ? page_->url().toString(QUrl::FullyEncoded) : QString();
}

void QtWebView::setRequestInterceptor(RequestInterceptor interceptor)
{
    requests_->allows = std::move(interceptor);
}

QImage QtWebView::snapshot() const
{
    return overlay_ ? overlay_->snapshot() : QImage();
}

QWebEngineView* QtWebView::engineView() const
{
    return overlay_ ? static_cast<QWebEngineView*>(overlay_->widget()) : nullptr;
}

} // namespace platform::web
