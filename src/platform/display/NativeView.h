#pragma once

#include "platform/display/DisplayObject.h"

namespace platform::display {

// Stands in the display tree for a native view (a web view, a video) laid over
// the stage: it draws nothing, but has a size and shows in hit lists, so code
// can tell whether the native view's area is covered.
class NativeView : public DisplayObject {
    Q_OBJECT
public:
    Q_INVOKABLE NativeView();
    NativeView(double width, double height);

    QSizeF viewSize() const { return size_; }
    void setViewSize(QSizeF size);

    std::optional<QRectF> boundsThrough(const QTransform& t) const override;
    bool hitsContent(QPointF localPoint) const override;

private:
    QSizeF size_;
};

}  // namespace platform::display
