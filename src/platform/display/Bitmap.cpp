#include "platform/display/Bitmap.h"

#include <QPainter>

namespace platform::display {

Bitmap::Bitmap() = default;

Bitmap::Bitmap(QImage image, bool smoothing) : image_(std::move(image)), smoothing_(smoothing) {}

void Bitmap::setImage(QImage image)
{
    image_ = std::move(image);
    invalidateBounds();
}

void Bitmap::paintContent(QPainter& painter) const
{
    if (image_.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_);
    painter.drawImage(QPointF(0, 0), image_);
}

std::optional<QRectF> Bitmap::boundsThrough(const QTransform& t) const
{
    if (image_.isNull())
        return std::nullopt;
    return t.mapRect(QRectF(QPointF(0, 0), image_.size()));
}

bool Bitmap::hitsContent(QPointF localPoint) const
{
    return QRectF(QPointF(0, 0), image_.size()).contains(localPoint);
}

QPainterPath Bitmap::fillArea(const QTransform& t) const
{
    QPainterPath area;
    if (!image_.isNull())
        area.addRect(QRectF(QPointF(0, 0), image_.size()));
    return t.map(area);
}

}  // namespace platform::display
