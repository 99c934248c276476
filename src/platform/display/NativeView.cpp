/*
 * Stands for a native view as a rectangle from the origin to a settable size, which bounds and hit
 * tests both use.
 */
#include "platform/display/NativeView.h"

namespace platform::display {

NativeView::NativeView() = default;

NativeView::NativeView(double width, double height) : size_(width, height) {}

void NativeView::setViewSize(QSizeF size)
{
    size_ = size;
    // The kept bounds were measured with the old size.
    invalidateBounds();
}

std::optional<QRectF> NativeView::boundsThrough(const QTransform& t) const
{
    return t.mapRect(QRectF(QPointF(0, 0), size_));
}

bool NativeView::hitsContent(QPointF localPoint) const
{
    return QRectF(QPointF(0, 0), size_).contains(localPoint);
}

}  // namespace platform::display
