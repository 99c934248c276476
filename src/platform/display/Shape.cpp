/*
 * Passes painting, bounds, hit tests and fill area on to the drawing it holds, whose change notice
 * makes the kept bounds be worked out again when next asked.
 */
#include "platform/display/Shape.h"

namespace platform::display {

Shape::Shape()
{
    graphics_.onChange([this] { invalidateBounds(); });
}

void Shape::paintContent(QPainter& painter) const
{
    graphics_.paint(painter);
}

std::optional<QRectF> Shape::boundsThrough(const QTransform& t) const
{
    return graphics_.bounds(t);
}

bool Shape::hitsContent(QPointF localPoint) const
{
    return graphics_.hits(localPoint);
}

QPainterPath Shape::fillArea(const QTransform& t) const
{
    return graphics_.fillArea(t);
}

}  // namespace platform::display
