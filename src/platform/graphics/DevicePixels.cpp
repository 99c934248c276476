#include "platform/graphics/DevicePixels.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform::graphics {

namespace {

// Pixels are looked at sixty-four at a time, their alpha bits or-ed together
// without a branch per pixel: most of a field's pixels are empty.
constexpr int block = 64;

bool blockInked(const QRgb* p)
{
    QRgb ink = 0;
    for (int i = 0; i < block; ++i)
        ink |= p[i];
    return qAlpha(ink) != 0;
}

// The first inked pixel of [from, to), or `to`.
int firstInk(const QRgb* row, int from, int to)
{
    while (to - from >= block && !blockInked(row + from))
        from += block;
    while (from < to && qAlpha(row[from]) == 0)
        ++from;
    return from;
}

// The last inked pixel of [from, to), or from - 1.
int lastInk(const QRgb* row, int from, int to)
{
    while (to - from >= block && !blockInked(row + to - block))
        to -= block;
    while (to > from && qAlpha(row[to - 1]) == 0)
        --to;
    return to - 1;
}

}  // namespace

// Once a row has shown where the ink starts and ends, later rows are looked
// at outside that span, and inside it only up to their first ink.
QRect inkedArea(const QImage& picture)
{
    const int width = picture.width();
    const int height = picture.height();
    int top = height, bottom = -1, left = width, right = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (bottom < 0) {
            const int first = firstInk(row, 0, width);
            if (first == width)
                continue;
            top = bottom = y;
            left = first;
            right = lastInk(row, first, width);
            continue;
        }
        const int first = firstInk(row, 0, left);
        const int last = lastInk(row, right + 1, width);
        const bool inked = first < left || last > right || firstInk(row, left, right + 1) <= right;
        if (!inked)
            continue;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    // An empty field still has a part to draw, of one pixel.
    return bottom < 0 ? QRect(0, 0, 1, 1) : QRect(QPoint(left, top), QPoint(right, bottom));
}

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
