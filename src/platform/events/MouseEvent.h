#pragma once

#include "platform/events/Event.h"

#include <QPointF>

namespace platform::events {

// Pointer input: press, move, release, the tap (press and release on the same
// node) and the wheel. They bubble from the node under the pointer to the stage.
// Roll-over and roll-out go, without bubbling, to each node that the pointer
// comes onto or leaves (the node under it and the containers above it),
// whether the button is down or not.
class MouseEvent : public Event {
public:
    static inline const QString MOUSE_DOWN = QStringLiteral("mouseDown");
    static inline const QString MOUSE_MOVE = QStringLiteral("mouseMove");
    static inline const QString MOUSE_UP = QStringLiteral("mouseUp");
    static inline const QString CLICK = QStringLiteral("click");
    static inline const QString MOUSE_WHEEL = QStringLiteral("mouseWheel");
    static inline const QString ROLL_OVER = QStringLiteral("rollOver");
    static inline const QString ROLL_OUT = QStringLiteral("rollOut");

    MouseEvent(const QString& type, QPointF stagePoint, QPointF localPoint, bool buttonDown, int delta = 0)
        : Event(type, type != ROLL_OVER && type != ROLL_OUT, false),
          stagePoint_(stagePoint), localPoint_(localPoint), buttonDown_(buttonDown), delta_(delta)
    {
    }

    double stageX() const { return stagePoint_.x(); }
    double stageY() const { return stagePoint_.y(); }
    QPointF stagePoint() const { return stagePoint_; }
    // The point in the coordinates of the target.
    double localX() const { return localPoint_.x(); }
    double localY() const { return localPoint_.y(); }
    bool buttonDown() const { return buttonDown_; }
    // Wheel steps: positive away from the user (scroll up).
    int delta() const { return delta_; }

private:
    QPointF stagePoint_;
    QPointF localPoint_;
    bool buttonDown_;
    int delta_;
};

}  // namespace platform::events
