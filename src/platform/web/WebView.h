#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/web/WebViewEvent.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace platform::graphics {
class Bitmap;
}

namespace platform::display {
class DisplayObject;
}

namespace platform::web {

// Which engine a view asks for: the platform's default or the system's own.
// The desktop has one engine and gives it for both.
enum class Engine { Default, System };

// A native web view laid over a rectangle of the stage window, in window
// pixels. It sends its WebViewEvents (navigation about to happen, navigation
// done, load complete, load failure) on itself.
//
// Created detached; attach() puts it over the window (and a NativeView
// placeholder on the stage), detach() takes it off and keeps its page;
// dispose() ends it for good, after which every operation does nothing.
class WebView : public events::EventDispatcher {
    Q_OBJECT
public:
    // Asked about every request the page makes (documents, scripts, pictures,
    // fetches); false refuses it.
    using RequestInterceptor = std::function<bool(const QUrl& url)>;
    using Factory = std::function<std::shared_ptr<WebView>(Engine engine)>;

    static std::shared_ptr<WebView> create(Engine engine = Engine::Default);
    // Tests make their own views; an empty factory puts the platform's back.
    static void setFactory(Factory factory);

    virtual void setViewPort(const QRect& windowPixels) = 0;
    virtual QRect viewPort() const = 0;

    virtual void attach() = 0;
    virtual void detach() = 0;
    virtual bool isAttached() const = 0;
    virtual void dispose() = 0;
    virtual bool isDisposed() const = 0;

    virtual void loadURL(const QUrl& url) = 0;
    // Relative addresses in the text resolve against the base URL, which is
    // also the page's origin.
    virtual void loadString(const QString& html, const QUrl& baseUrl) = 0;
    virtual void reload() = 0;
    // The page's address now.
    virtual QString location() const = 0;

    virtual void setRequestInterceptor(RequestInterceptor interceptor) = 0;

    // What the view shows, at the size of its view port; empty when nothing.
    virtual QImage snapshot() const = 0;
    // The snapshot drawn into the bitmap from its top left corner.
    bool drawViewPortToBitmap(graphics::Bitmap& bitmap) const;

    // For owners that follow an area of the stage on every frame: the view
    // port over a stage rectangle (in window pixels, where the window shows
    // the design's origin now), and the view on the screen or off it. Each
    // tells the view only what changed.
    void placeOverStage(const QRectF& stageRect);
    void setShown(bool shown);
    // The area an object draws in stage coordinates, from the bounds it keeps
    // between frames (an empty rectangle at its origin when nothing draws).
    static QRectF stageArea(const display::DisplayObject& object);
};

} // namespace platform::web
