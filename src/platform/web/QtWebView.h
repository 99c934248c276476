#pragma once

#include "platform/native/Overlay.h"
#include "platform/web/WebView.h"

#include <QPointer>

#include <functional>
#include <memory>

class QWebEngineLoadingInfo;
class QWebEngineView;

namespace platform::web {

class NavigationHook;
class RequestHook;

// The desktop's web view: a QWebEngineView over the stage window through the
// native-widget host, whose page reports navigations before they happen and
// drops those its owner cancels.
//
// Loads start on the next turn of the event loop, so that an owner may load
// from inside a notice; of several asked for in one turn the last one starts. Addresses the engine does not load itself (tel:,
// mailto:, an application's own scheme) are never loaded in the view: unless
// the owner cancels them they go to the system's URL opener, which opens only
// what it allows.
class QtWebView : public WebView {
    Q_OBJECT
public:
    QtWebView();
    ~QtWebView() override;

    void setViewPort(const QRect& windowPixels) override;
    QRect viewPort() const override;
    void attach() override;
    void detach() override;
    bool isAttached() const override;
    void dispose() override;
    bool isDisposed() const override { return overlay_ == nullptr; }
    void loadURL(const QUrl& url) override;
    void loadString(const QString& html, const QUrl& baseUrl) override;
    void reload() override;
    QString location() const override;
    void setRequestInterceptor(RequestInterceptor interceptor) override;
    void setPdfViewer(bool on) override;
    bool pdfViewer() const override;
    QImage snapshot() const override;

    // The engine's widget, for input in tests; none once disposed.
    QWebEngineView* engineView() const;

private:
    friend class NavigationHook;
    // Whether the page may go to the address it is about to navigate to.
    bool navigationAllowed(const QUrl& url, bool typedByOwner, bool mainFrame);
    // A load the owner asked for: how it starts, and the address the engine
    // reports for it (a data: address for a string).
    struct OwnLoad {
        std::function<void()> start;
        QUrl url;
        bool fromString = false;
    };
    void runLater(OwnLoad load);
    void queueOwnLoad();
    void startOwnLoad();
    void loadEnded(const QWebEngineLoadingInfo& info);
    void listen();

    std::unique_ptr<RequestHook> requests_;
    std::unique_ptr<native::Overlay> overlay_;
    QPointer<NavigationHook> page_;
    // Loads asked for whose navigation has not been seen yet: those are the
    // owner's own and not reported.
    int ownLoadsPending_ = 0;
    // The owner's last load until it ends, and how often it was started
    // again: the engine may abort a load that follows a cancelled navigation
    // at once, and then it is started anew.
    OwnLoad ownLoad_;
    int ownLoadRestarts_ = 0;
    bool ownLoadQueued_ = false;
    // Notices being sent: the engine's objects must outlive them.
    int notifying_ = 0;
};

} // namespace platform::web
