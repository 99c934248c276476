#pragma once

#include "platform/web/WebView.h"

#include <QList>
#include <QRect>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

// A web view that records what its owner does with it and sends the notices a
// test injects; nothing is drawn or loaded.
class RecordingWebView : public platform::web::WebView {
public:
    struct Load {
        std::optional<QUrl> url;  // loadURL
        QString html;             // loadString
        QUrl baseUrl;
    };

    explicit RecordingWebView(platform::web::Engine engine) : engine(engine) {}

    const platform::web::Engine engine;
    std::vector<Load> loads;
    int reloads = 0;
    QList<QRect> viewPorts;
    int attaches = 0;
    int detaches = 0;
    // What snapshot() gives.
    QImage picture;

    // The page asks to navigate; true when it may (nobody cancelled).
    bool navigate(const QString& location, bool mainFrame = true);
    void changeLocation(const QString& location);
    void finishLoad();
    void failLoad(const QString& errorText, const QString& location);
    // What the interceptor says of a request; true without one.
    bool requestAllowed(const QUrl& url) const;
    const QString& lastHtml() const { return loads.back().html; }

    void setViewPort(const QRect& windowPixels) override;
    QRect viewPort() const override { return viewPorts.isEmpty() ? QRect() : viewPorts.last(); }
    void attach() override;
    void detach() override;
    bool isAttached() const override { return attached_; }
    void dispose() override;
    bool isDisposed() const override { return disposed_; }
    void loadURL(const QUrl& url) override;
    void loadString(const QString& html, const QUrl& baseUrl) override;
    void reload() override;
    QString location() const override { return location_; }
    void setRequestInterceptor(RequestInterceptor interceptor) override { interceptor_ = std::move(interceptor); }
    void setPdfViewer(bool on) override { pdfViewer_ = on; }
    bool pdfViewer() const override { return pdfViewer_; }
    QImage snapshot() const override { return picture; }

private:
    bool attached_ = false;
    bool disposed_ = false;
    bool pdfViewer_ = false;
    QString location_;
    RequestInterceptor interceptor_;
};

// Installs a factory of recording views while it lives.
class RecordingWebViews {
public:
    RecordingWebViews();
    ~RecordingWebViews();
    RecordingWebViews(const RecordingWebViews&) = delete;
    RecordingWebViews& operator=(const RecordingWebViews&) = delete;

    // Every view made, in order.
    const std::vector<std::shared_ptr<RecordingWebView>>& made() const { return views_; }
    RecordingWebView& last() const { return *views_.back(); }

private:
    std::vector<std::shared_ptr<RecordingWebView>> views_;
};
