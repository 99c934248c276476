#pragma once

#include "platform/events/Event.h"

#include <QPointF>

namespace platform::events {

enum class GesturePhase { Begin, Update, End };

// What one step of a gesture changed, since the step before (not since the
// gesture began): scale factors multiply, degrees and offsets add up.
struct GestureStep {
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // degrees, clockwise
    QPointF offset;       // stage units
};

// A two-finger gesture, sent while the stage's input mode is gestures: pan
// (offset), zoom (scaleX, scaleY) and rotate (rotation), each with a begin,
// updates and an end, at the point between the fingers. One gesture goes to
// the node that was under its point when it began, and bubbles from there.
class GestureEvent : public Event {
public:
    static inline const QString GESTURE_PAN = QStringLiteral("gesturePan");
    static inline const QString GESTURE_ZOOM = QStringLiteral("gestureZoom");
    static inline const QString GESTURE_ROTATE = QStringLiteral("gestureRotate");

    GestureEvent(QString type, GesturePhase phase, QPointF stagePoint, QPointF localPoint, GestureStep step)
        : Event(std::move(type), true, false),
          phase_(phase), stagePoint_(stagePoint), localPoint_(localPoint), step_(step)
    {
    }

    GesturePhase phase() const { return phase_; }
    double stageX() const { return stagePoint_.x(); }
    double stageY() const { return stagePoint_.y(); }
    QPointF stagePoint() const { return stagePoint_; }
    // The point in the coordinates of the target.
    double localX() const { return localPoint_.x(); }
    double localY() const { return localPoint_.y(); }
    QPointF localPoint() const { return localPoint_; }
    double scaleX() const { return step_.scaleX; }
    double scaleY() const { return step_.scaleY; }
    double rotation() const { return step_.rotation; }
    double offsetX() const { return step_.offset.x(); }
    double offsetY() const { return step_.offset.y(); }

private:
    GesturePhase phase_;
    QPointF stagePoint_;
    QPointF localPoint_;
    GestureStep step_;
};

}  // namespace platform::events
