#include "platform/graphics/DevicePixels.h"

#include <QPainter>

#include <cmath>

namespace platform::graphics {

std::optional<DevicePlace> devicePlace(const QPainter& painter, const QRectF& area)
{
    const QPaintDevice* device = painter.device();
    if (device == nullptr || device->devicePixelRatio() != 1 || painter.viewTransformEnabled())
        return std::nullopt;
    const QTransform t = painter.worldTransform();
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0)
        return std::nullopt;
    const QPointF start = t.map(area.topLeft());
    const QPoint at(int(std::floor(start.x() + 0.5)), int(std::floor(start.y() + 0.5)));
    return DevicePlace{at, QSizeF(area.width() * t.m11(), area.height() * t.m22()), t.m11(), t.m22()};
}

void drawOnDevice(QPainter& painter, QPoint at, const QImage& picture, const QRect& part)
{
    const QTransform kept = painter.worldTransform();
    // Smoothing would change nothing on whole pixels, but it takes the
    // painter off its quick path for them.
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.resetTransform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (part.isNull())
        painter.drawImage(at, picture);
    else
        painter.drawImage(at + part.topLeft(), picture, part);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.setWorldTransform(kept);
}

}  // namespace platform::graphics
