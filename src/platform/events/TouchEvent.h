#pragma once

#include "platform/events/Event.h"

#include <QPointF>

namespace platform::events {

// One finger on the screen, sent while the stage's input mode is raw touch
// points. Each finger keeps its id from its begin to its end; the first finger
// down is the primary one, which also drives the plain pointer events.
class TouchEvent : public Event {
public:
    static inline const QString TOUCH_BEGIN = QStringLiteral("touchBegin");
    static inline const QString TOUCH_MOVE = QStringLiteral("touchMove");
    static inline const QString TOUCH_END = QStringLiteral("touchEnd");

    TouchEvent(QString type, int touchPointId, bool isPrimary, QPointF stagePoint, QPointF localPoint)
        : Event(std::move(type), true, false),
          id_(touchPointId), primary_(isPrimary), stagePoint_(stagePoint), localPoint_(localPoint)
    {
    }

    int touchPointId() const { return id_; }
    bool isPrimaryTouchPoint() const { return primary_; }
    double stageX() const { return stagePoint_.x(); }
    double stageY() const { return stagePoint_.y(); }
    QPointF stagePoint() const { return stagePoint_; }
    // The point in the coordinates of the target.
    double localX() const { return localPoint_.x(); }
    double localY() const { return localPoint_.y(); }

private:
    int id_;
    bool primary_;
    QPointF stagePoint_;
    QPointF localPoint_;
};

}  // namespace platform::events
