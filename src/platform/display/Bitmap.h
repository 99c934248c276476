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

    QImage image_;
    bool smoothing_ = true;
    // The size on the device the picture was last shown at.
    mutable QSize shownSize_;
};

}  // namespace platform::display
