/*
 * Holds the engine-independent part of a web view. Views come from the installed factory or,
 * without one, are the desktop's own; the other helpers work only through the virtual methods, so
 * they serve both.
 */
#include "platform/web/WebView.h"

#include "platform/display/DisplayObject.h"
#include "platform/graphics/Bitmap.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/web/QtWebView.h"

#include <QPainter>

namespace platform::web {

namespace {

WebView::Factory& factory()
{
    static WebView::Factory made;
    return made;
}

} // namespace

std::shared_ptr<WebView> WebView::create(Engine engine)
{
    if (factory())
        return factory()(engine);
    return std::make_shared<QtWebView>();
}

void WebView::setFactory(Factory made)
{
    factory() = std::move(made);
}

bool WebView::drawViewPortToBitmap(graphics::Bitmap& bitmap) const
{
    const QImage picture = snapshot();
    // A null picture leaves the bitmap untouched.
    if (picture.isNull())
        return false;
    return bitmap.draw([&picture](QPainter& painter) { painter.drawImage(QPointF(0, 0), picture); });
}

void WebView::placeOverStage(const QRectF& stageRect)
{
    QTransform toWindow;
    if (runtime::Runtime* runtime = runtime::Runtime::current())
        toWindow = render::viewTransform(runtime->stage());
    // Without a runtime the transform stays the identity. At a scale of 2, a 100 x 50 area at (10,
    // 5) becomes 200 x 100 at (20, 10); rounding to whole pixels also hides sub-pixel moves from
    // the comparison below.
    const QRect pixels = toWindow.mapRect(stageRect).toRect();
    if (pixels != viewPort())
        setViewPort(pixels);
}

void WebView::setShown(bool shown)
{
    if (shown == isAttached())
        return;
    if (shown)
        attach();
    else
        detach();
}

QRectF WebView::stageArea(const display::DisplayObject& object)
{
    const QTransform toStage = object.concatenatedTransform();
    return object.cachedBoundsThrough(toStage).value_or(QRectF(toStage.map(QPointF(0, 0)), QSizeF()));
}

} // namespace platform::web
