#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform::display {

// A vector drawing; it takes no touches itself (a touch on it goes to its container).
class Shape : public DisplayObject {
    Q_OBJECT
public:
    Q_INVOKABLE Shape();

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    bool hasContent() const override { return !graphics_.empty(); }
    void paintContent(QPainter& painter) const override;
    std::optional<QRectF> boundsThrough(const QTransform& t) const override;
    bool hitsContent(QPointF localPoint) const override;
    QPainterPath fillArea(const QTransform& t) const override;

private:
    Graphics graphics_;
};

}  // namespace platform::display
