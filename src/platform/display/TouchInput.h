#pragma once

#include "platform/events/GestureEvent.h"

#include <QPointF>
#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace platform::display {

class DisplayObject;
class Stage;

// How fingers reach the system: only as plain pointer events (None), also as
// raw touch points with ids (TouchPoint), or also as two-finger pan, zoom and
// rotate gestures (Gesture). In every mode the primary finger drives the
// pointer, so buttons and drags work alike.
enum class InputMode { None, TouchPoint, Gesture };

// The stage's multi-touch port. Touches come in with their ids in stage
// coordinates (from the window, or injected by tests); in the gesture mode the
// first two fingers make the gestures, and gestures can also be injected
// whole (a touchpad's pinch).
class TouchInput {
public:
    explicit TouchInput(Stage& stage) : stage_(stage) {}

    InputMode inputMode() const { return mode_; }
    // Switching ends the gestures under way.
    void setInputMode(InputMode mode);

    // Whether the device has a touch screen; false on a desktop without one.
    bool supportsTouch() const { return supportsTouch_; }
    void setSupportsTouch(bool on) { supportsTouch_ = on; }

    void touchBegin(int id, QPointF stagePoint);
    void touchMove(int id, QPointF stagePoint);
    void touchEnd(int id, QPointF stagePoint);
    // How many fingers are down.
    int touchCount() const { return static_cast<int>(points_.size()); }

    // One step of a gesture (`type` one of GestureEvent's). Ignored unless the
    // mode is Gesture; an update or end without a begin is ignored too.
    void gesture(const QString& type, events::GesturePhase phase, QPointF stagePoint,
                 const events::GestureStep& step = {});

private:
    struct Finger {
        QPointF point;
        std::weak_ptr<DisplayObject> target;  // under it at its begin
    };

    void sendTouch(const QString& type, int id, QPointF stagePoint, DisplayObject* target);
    // The gesture fingers moved on from a0 and b0: one update of each gesture.
    void twoFingerStep(QPointF a0, QPointF b0);
    void gestureAll(events::GesturePhase phase, QPointF point, const events::GestureStep& step);
    void endGestures(QPointF stagePoint);

    Stage& stage_;
    InputMode mode_ = InputMode::None;
    bool supportsTouch_ = false;
    std::map<int, Finger> points_;
    std::optional<int> primary_;
    // The two fingers of the gesture under way, and its targets by type.
    std::optional<std::pair<int, int>> pair_;
    std::map<QString, std::weak_ptr<DisplayObject>> gestureTargets_;
};

}  // namespace platform::display
