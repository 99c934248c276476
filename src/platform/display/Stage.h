#pragma once

#include "platform/display/Container.h"
#include "platform/display/TouchInput.h"

#include <QRectF>
#include <QSizeF>

#include <memory>

namespace platform::display {

// How the stage meets the screen: scaled uniformly to fit, centred with bars
// on two sides; or unscaled, one stage unit per pixel from the top left, so
// that the stage's size is the size of the view in pixels.
enum class ScaleMode { Fit, NoScale };

// Which way the stage is turned against the device's natural orientation.
// Unknown: the device does not report one.
enum class StageOrientation { Default, RotatedLeft, RotatedRight, UpsideDown, Unknown };

// What the screen the stage is shown on is like.
struct ScreenInfo {
    QSizeF fullScreen{768, 1024};  // the whole screen, in pixels
    QSizeF resolution{768, 1024};  // pixels across and down
    double dpi = 132;
};

// The top of the display tree: the design area (768 x 1024 unless set), the
// frame rate, the background colour, the scale mode, the screen, and the way
// in of pointer input.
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

    // The design size when fitting, the view's size in pixels when unscaled.
    double stageWidth() const { return stageSize().width(); }
    double stageHeight() const { return stageSize().height(); }
    QSizeF stageSize() const { return scaleMode_ == ScaleMode::Fit ? size_ : viewSize_; }
    // The design size. Sends RESIZE when the stage's size changes.
    void setStageSize(QSizeF size);

    ScaleMode scaleMode() const { return scaleMode_; }
    // Switching modes sends no RESIZE.
    void setScaleMode(ScaleMode mode);
    // The size in pixels of the view that shows the stage (the window); the
    // design size until a view says otherwise. Sends RESIZE when the stage's
    // size changes with it (when unscaled).
    QSizeF viewSize() const { return viewSize_; }
    void setViewSize(QSizeF pixels);

    const ScreenInfo& screen() const { return screen_; }
    void setScreen(const ScreenInfo& screen) { screen_ = screen; }
    double fullScreenWidth() const { return screen_.fullScreen.width(); }
    double fullScreenHeight() const { return screen_.fullScreen.height(); }

    // Where the soft keyboard covers the view, in stage coordinates; empty
    // while it is closed and always on the desktop.
    QRectF softKeyboardRect() const { return softKeyboard_; }
    void setSoftKeyboardRect(const QRectF& area) { softKeyboard_ = area; }

    // Frames per second of the frame tick.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);

    // A device turns its screen to it; a desktop window keeps its own
    // upright picture, so there the orientation is only kept.
    StageOrientation orientation() const { return orientation_; }
    void setOrientation(StageOrientation orientation) { orientation_ = orientation; }

    // 0xRRGGBB.
    unsigned color() const { return color_; }
    void setColor(unsigned rgb) { color_ = rgb & 0xFFFFFF; }

    void pointerDown(QPointF stagePoint);
    void pointerMove(QPointF stagePoint);
    void pointerUp(QPointF stagePoint);
    // Signed wheel steps, positive away from the user.
    void wheel(QPointF stagePoint, int delta);
    bool pointerIsDown() const { return buttonDown_; }
    // The last place the pointer was seen, in stage coordinates.
    QPointF pointerPosition() const { return pointer_; }

    // Makes the node follow the pointer from now on: the point of it under
    // the pointer stays under it, or with lockCenter its origin goes under
    // the pointer. One node follows at a time; starting another stops the
    // first. It follows until stopDrag or until it leaves the display.
    void startDrag(DisplayObject& node, bool lockCenter = false);
    void stopDrag();
    DisplayObject* dragged() const { return dragged_.lock().get(); }

    // A press and then a tap on the node, as if the user had tapped its
    // middle, whatever lies above it and whether or not it is shown.
    void pressAndTap(DisplayObject& node);
    // Fingers with ids, the input mode and the gestures.
    TouchInput& touch() { return touch_; }
    const TouchInput& touch() const { return touch_; }
    // Whether the desktop pointer shows a hand at this point.
    bool handCursorAt(QPointF stagePoint) const;

signals:
    void frameRateChanged(double fps);

private:
    DisplayObject* pointerTarget(QPointF stagePoint);
    void sendPointer(DisplayObject* target, const QString& type, QPointF stagePoint, int delta = 0);
    // The pointer is at the point now: the dragged node follows, and the
    // nodes it left and came onto hear of it.
    void pointerAt(QPointF stagePoint, DisplayObject* target);
    void rollOverAndOut(DisplayObject* target, QPointF stagePoint);

    // Sends RESIZE when the stage's size is no longer `before`.
    void resized(QSizeF before);

    QSizeF size_{DESIGN_WIDTH, DESIGN_HEIGHT};
    QSizeF viewSize_{DESIGN_WIDTH, DESIGN_HEIGHT};
    ScaleMode scaleMode_ = ScaleMode::Fit;
    ScreenInfo screen_;
    QRectF softKeyboard_;
    double frameRate_ = 30;
    unsigned color_ = 0xFFFFFF;
    StageOrientation orientation_ = StageOrientation::Default;
    bool buttonDown_ = false;
    std::weak_ptr<DisplayObject> pressed_;
    QPointF pointer_;
    std::weak_ptr<DisplayObject> dragged_;
    QPointF dragOffset_;  // from the pointer to the dragged node's origin, in its parent
    std::vector<std::weak_ptr<DisplayObject>> over_;  // under the pointer, innermost first
    TouchInput touch_{*this};
};

}  // namespace platform::display
