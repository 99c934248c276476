/*
 * Stands in for a web view: calls from its owner are written to public lists and counters, and a
 * test plays the page by sending events through the same dispatcher. RecordingWebViews installs
 * the factory that makes such views and keeps each one, so a test can inspect it even after its
 * owner lets go. Once disposed, a view records no more calls.
 */
#include "support/RecordingWebView.h"

using platform::web::WebViewEvent;

bool RecordingWebView::navigate(const QString& location, bool mainFrame)
{
    return dispatchEvent(WebViewEvent(WebViewEvent::LOCATION_CHANGING, location, mainFrame));
}

void RecordingWebView::changeLocation(const QString& location)
{
    // Stored before the event goes out, so a listener that asks for location() gets the new
    // address.
    location_ = location;
    dispatchEvent(WebViewEvent(WebViewEvent::LOCATION_CHANGE, location));
}

void RecordingWebView::finishLoad()
{
    dispatchEvent(WebViewEvent(WebViewEvent::COMPLETE, location_));
}

void RecordingWebView::failLoad(const QString& errorText, const QString& location)
{
    dispatchEvent(WebViewEvent(WebViewEvent::ERROR, location, true, errorText));
}

bool RecordingWebView::requestAllowed(const QUrl& url) const
{
    return !interceptor_ || interceptor_(url);
}

void RecordingWebView::setViewPort(const QRect& windowPixels)
{
    if (!disposed_)
        viewPorts << windowPixels;
}

void RecordingWebView::attach()
{
    if (disposed_)
        return;
    attached_ = true;
    ++attaches;
}

void RecordingWebView::detach()
{
    if (disposed_)
        return;
    attached_ = false;
    ++detaches;
}

void RecordingWebView::dispose()
{
    attached_ = false;
    disposed_ = true;
}

void RecordingWebView::loadURL(const QUrl& url)
{
    if (!disposed_)
        loads.push_back({url, {}, {}});
}

void RecordingWebView::loadString(const QString& html, const QUrl& baseUrl)
{
    if (!disposed_)
        loads.push_back({std::nullopt, html, baseUrl});
}

void RecordingWebView::reload()
{
    if (!disposed_)
        ++reloads;
}

RecordingWebViews::RecordingWebViews()
{
    // The factory captures this object, which therefore must not be copied or outlived by the
    // factory.
    platform::web::WebView::setFactory([this](platform::web::Engine engine) {
        auto view = std::make_shared<RecordingWebView>(engine);
        views_.push_back(view);
        return view;
    });
}

RecordingWebViews::~RecordingWebViews()
{
    // Cleared first, so no view can be made through the dying object.
    platform::web::WebView::setFactory({});
    // A view kept for the whole process (the pages' shared one) would go on
    // recording for nobody; disposed, the next test's pages get one of their own.
    for (const auto& view : views_)
        if (!view->isDisposed())
            view->dispose();
}
