#pragma once

#include "platform/display/DisplayObject.h"

#include <QImage>

namespace platform::display {

// A picture drawn at its pixel size from the object's origin.
class Bitmap : public DisplayObject {
    Q_OBJECT
public:
    Q_INVOKABLE Bitmap();
    explicit Bitmap(QImage image, bool smoothing = true);

    const QImage& image() const { return image_; }
    void setImage(QImage image);
    // The picture with its top-left pixel at `at` of an area of `area` pixels
    // from the origin, which the object covers whole as if the picture filled
    // it, transparent where it does not: its bounds, hits and fill are the
    // area's. A snapshot leaves out what it would have left empty this way.
    void setImage(QImage image, QPoint at, QSize area);
    // Where the picture's top-left pixel stands.
    QPoint imageAt() const { return at_; }
    // Filtered drawing when scaled or rotated.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v);

    bool hasContent() const override { return !image_.isNull(); }
    void paintContent(QPainter& painter) const override;
    std::optional<QRectF> boundsThrough(const QTransform& t) const override;
    bool hitsContent(QPointF localPoint) const override;
    QPainterPath fillArea(const QTransform& t) const override;

private:
    bool drawScaledCopy(QPainter& painter) const;
    // The pixels the object covers, from its origin; none without a picture.
    QRectF covered() const;

    QImage image_;
    QPoint at_;
    QSize area_;
    bool smoothing_ = true;
    // The size on the device the picture was last shown at.
    mutable QSize shownSize_;
};

}  // namespace platform::display
