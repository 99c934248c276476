#include "platform/web/WebView.h"

#include "platform/graphics/Bitmap.h"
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
    if (picture.isNull())
        return false;
    return bitmap.draw([&picture](QPainter& painter) { painter.drawImage(QPointF(0, 0), picture); });
}

} // namespace platform::web
