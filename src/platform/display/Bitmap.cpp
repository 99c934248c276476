/*
 * Draws an image at an offset from the origin, either directly or from a copy already scaled to
 * its size on the device. Bounds, hit tests and fill all come from one covered rectangle, so they
 * agree with each other even where the area reaches beyond the picture.
 */
#include "platform/display/Bitmap.h"

#include "platform/graphics/DevicePixels.h"
#include "platform/graphics/ScaledCopies.h"

#include <QPainter>

#include <algorithm>

namespace platform::display {

Bitmap::Bitmap() = default;

Bitmap::Bitmap(QImage image, bool smoothing) : image_(std::move(image)), smoothing_(smoothing) {}

void Bitmap::setImage(QImage image)
{
    setImage(std::move(image), QPoint(), QSize());
}

void Bitmap::setImage(QImage image, QPoint at, QSize area)
{
    image_ = std::move(image);
    at_ = at;
    area_ = area;
    invalidateBounds();
}

QRectF Bitmap::covered() const
{
    if (image_.isNull())
        return {};
    const QRect shown(at_, image_.size());
    // A 10 by 10 picture at (5, 5) in a 40 by 30 area covers 40 by 30 from the origin; a picture
    // that sticks out of the area widens the rectangle.
    return QRectF(area_.isEmpty() ? shown : shown | QRect(QPoint(0, 0), area_));
}

void Bitmap::setSmoothing(bool v)
{
    if (smoothing_ == v)
        return;
    smoothing_ = v;
    drawingChanged();
}

void Bitmap::paintContent(QPainter& painter) const
{
    if (image_.isNull())
        return;
    const QTransform kept = painter.worldTransform();
    if (!at_.isNull())
        painter.translate(at_);
    // The shift above must come first, as the scaled copy is placed from the painter and a
    // rectangle at (0, 0).
    if (!smoothing_ || !drawScaledCopy(painter)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_);
        painter.drawImage(QPointF(0, 0), image_);
    }
    if (!at_.isNull())
        painter.setWorldTransform(kept);
}

// Under a steady scale other than one, a smoothed picture is drawn from a
// copy made at the size it shows at. A size first seen is drawn smoothed as
// it stands: a scale that changes every frame (a tween) would otherwise make
// a copy every frame.
bool Bitmap::drawScaledCopy(QPainter& painter) const
{
    using graphics::ScaledCopies;
    const std::optional<graphics::DevicePlace> place =
        graphics::devicePlace(painter, QRectF(QPointF(0, 0), image_.size()));
    if (!place || (place->scaleX == 1 && place->scaleY == 1))
        return false;
    // At least one pixel each way: a width of 0.3 would round to 0.
    const QSize size(std::max(1, qRound(place->size.width())), std::max(1, qRound(place->size.height())));
    const bool steady = size == shownSize_;
    // Stored before any copy is looked up, so a second paint in a row at the same size counts as
    // steady and makes the copy.
    shownSize_ = size;
    if (const QImage* copy = ScaledCopies::find(image_, size)) {
        graphics::drawOnDevice(painter, place->at, *copy);
        return true;
    }
    if (!steady)
        return false;
    graphics::drawOnDevice(painter, place->at, ScaledCopies::make(image_, size));
    return true;
}

std::optional<QRectF> Bitmap::boundsThrough(const QTransform& t) const
{
    if (image_.isNull())
        return std::nullopt;
    return t.mapRect(covered());
}

bool Bitmap::hitsContent(QPointF localPoint) const
{
    // Transparent pixels count as hits; without a picture the rectangle is null and contains
    // nothing.
    return covered().contains(localPoint);
}

QPainterPath Bitmap::fillArea(const QTransform& t) const
{
    QPainterPath area;
    if (!image_.isNull())
        area.addRect(covered());
    return t.map(area);
}

}  // namespace platform::display
