#pragma once

#include "platform/display/Container.h"

#include <QSizeF>

#include <memory>

namespace platform::display {

// The top of the display tree: the design area (768 x 1024 unless set), the
// frame rate, the background colour, and the way in of pointer input.
//
// Pointer input is given in stage coordinates. A press, move or release goes to
// the interactive object under the point that takes touches (the stage when
// none) and bubbles up to the stage; a release on the node that took the press
// also gives a tap (CLICK) there.
class Stage : public Container {
    Q_OBJECT
public:
    static constexpr double DESIGN_WIDTH = 768;
    static constexpr double DESIGN_HEIGHT = 1024;

    Stage();

    Stage* stage() const override { return const_cast<Stage*>(this); }

    double stageWidth() const { return size_.width(); }
    double stageHeight() const { return size_.height(); }
    QSizeF stageSize() const { return size_; }
    // Sends RESIZE when the size changes.
    void setStageSize(QSizeF size);

    // Frames per second of the frame tick.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);

    // 0xRRGGBB.
    unsigned color() const { return color_; }
    void setColor(unsigned rgb) { color_ = rgb & 0xFFFFFF; }

    void pointerDown(QPointF stagePoint);
    void pointerMove(QPointF stagePoint);
    void pointerUp(QPointF stagePoint);
    // Signed wheel steps, positive away from the user.
    void wheel(QPointF stagePoint, int delta);
    bool pointerIsDown() const { return buttonDown_; }
    // Whether the desktop pointer shows a hand at this point.
    bool handCursorAt(QPointF stagePoint) const;

signals:
    void frameRateChanged(double fps);

private:
    DisplayObject* pointerTarget(QPointF stagePoint);
    void sendPointer(DisplayObject* target, const QString& type, QPointF stagePoint, int delta = 0);

    QSizeF size_{DESIGN_WIDTH, DESIGN_HEIGHT};
    double frameRate_ = 30;
    unsigned color_ = 0xFFFFFF;
    bool buttonDown_ = false;
    std::weak_ptr<DisplayObject> pressed_;
};

}  // namespace platform::display
