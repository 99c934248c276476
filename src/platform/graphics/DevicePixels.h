#pragma once

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QPainter;

namespace platform::graphics {

// Where a picture standing on `area` (in the painter's coordinates) lands on
// the device's pixels, when the painter maps onto them by an upright
// translation and a positive scale alone: the pixel it starts at (rounded)
// and its size there (unrounded). None under rotation, mirroring, a view
// transformation or a device pixel ratio, where pixels are not one to one.
struct DevicePlace {
    QPoint at;
    QSizeF size;
    double scaleX;
    double scaleY;
};
std::optional<DevicePlace> devicePlace(const QPainter& painter, const QRectF& area);

// Draws a picture at a device pixel one to one, whatever the painter's
// transformation; it is left as it was. No scaling, so no smoothing and no
// work handed to the painter's threads. With `part`, only that part of the
// picture is drawn, where it stands in the picture.
void drawOnDevice(QPainter& painter, QPoint at, const QImage& picture, const QRect& part = {});

// The smallest area of a premultiplied ARGB32 picture that holds every pixel
// with alpha: most of a text field's box is empty, and laying empty pixels
// on costs as much as any. A picture without ink gives its first pixel.
QRect inkedArea(const QImage& picture);

}  // namespace platform::graphics
