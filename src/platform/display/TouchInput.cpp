/*
 * Turns finger begins, moves and ends into touch events, two-finger gestures and the stage's
 * pointer input. The map of fingers holds the last point of each; from it come the pair that makes
 * the gestures and the steps between its positions. A finger has to begin before its moves and
 * ends count. Touch and gesture events go out before the pointer call for the same finger, and
 * gestures keep the target found at their begin while touch events look up theirs anew.
 */
#include "platform/display/TouchInput.h"

#include "platform/display/Stage.h"
#include "platform/events/TouchEvent.h"

#include <QLineF>

#include <array>

namespace platform::display {

using events::GestureEvent;
using events::GesturePhase;
using events::GestureStep;
using events::TouchEvent;

namespace {

const std::array<QString, 3>& gestureTypes()
{
    static const std::array<QString, 3> types{GestureEvent::GESTURE_PAN, GestureEvent::GESTURE_ZOOM,
                                              GestureEvent::GESTURE_ROTATE};
    return types;
}

// Degrees from `a` to `b`, the short way round.
double turn(double a, double b)
{
    double d = b - a;
    // Brings the difference above -180 and up to 180: from 350 to 10 it starts at -340 and becomes
    // 20, and -180 becomes 180.
    while (d > 180)
        d -= 360;
    while (d <= -180)
        d += 360;
    return d;
}

}  // namespace

void TouchInput::setInputMode(InputMode mode)
{
    if (mode == mode_)
        return;
    // The ends go out before the mode changes, since gesture() drops everything once the mode is
    // no longer Gesture.
    if (pair_)
        endGestures(QLineF(points_[pair_->first].point, points_[pair_->second].point).center());
    pair_.reset();
    mode_ = mode;
}

void TouchInput::sendTouch(const QString& type, int id, QPointF stagePoint, DisplayObject* target)
{
    // Holds the target until the dispatch is over, as a listener may drop other references to it.
    Ref<DisplayObject> keep = target->ref();
    target->dispatchEvent(TouchEvent(type, id, primary_ == id, stagePoint, target->globalToLocal(stagePoint)));
}

void TouchInput::touchBegin(int id, QPointF stagePoint)
{
    if (points_.contains(id))
        return;
    DisplayObject* under = stage_.touchTargetAt(stagePoint);
    DisplayObject* target = under != nullptr ? under : &stage_;
    points_[id] = {stagePoint, target->weak_from_this()};
    // A finger becomes primary only when no other is. When the primary one lifts, those still down
    // do not take over; the next finger to begin does.
    const bool primary = !primary_;
    if (primary)
        primary_ = id;
    if (mode_ == InputMode::TouchPoint)
        sendTouch(TouchEvent::TOUCH_BEGIN, id, stagePoint, target);
    if (mode_ == InputMode::Gesture && !pair_ && points_.size() >= 2) {
        const int first = primary_ && *primary_ != id ? *primary_ : points_.begin()->first;
        pair_ = {first, id};
        gestureAll(GesturePhase::Begin, QLineF(points_[first].point, stagePoint).center(), {});
    }
    if (primary)
        stage_.pointerDown(stagePoint);
}

void TouchInput::touchMove(int id, QPointF stagePoint)
{
    auto it = points_.find(id);
    if (it == points_.end())
        return;
    // The old point is kept because the step is measured from it; the other finger of the pair did
    // not move, so its stored point serves as both old and new.
    const QPointF before = it->second.point;
    it->second.point = stagePoint;
    if (mode_ == InputMode::TouchPoint) {
        DisplayObject* under = stage_.touchTargetAt(stagePoint);
        sendTouch(TouchEvent::TOUCH_MOVE, id, stagePoint, under != nullptr ? under : &stage_);
    }
    if (mode_ == InputMode::Gesture && pair_ && (pair_->first == id || pair_->second == id)) {
        const QPointF a0 = pair_->first == id ? before : points_[pair_->first].point;
        const QPointF b0 = pair_->second == id ? before : points_[pair_->second].point;
        twoFingerStep(a0, b0);
    }
    if (primary_ == id)
        stage_.pointerMove(stagePoint);
}

void TouchInput::touchEnd(int id, QPointF stagePoint)
{
    auto it = points_.find(id);
    if (it == points_.end())
        return;
    // Stored first, so that the centre sent with the gesture ends uses the finger's last place.
    // The pair is dropped while both fingers are still in the map, and fingers left down form no
    // new pair until another one begins.
    it->second.point = stagePoint;
    if (pair_ && (pair_->first == id || pair_->second == id)) {
        endGestures(QLineF(points_[pair_->first].point, points_[pair_->second].point).center());
        pair_.reset();
    }
    if (mode_ == InputMode::TouchPoint) {
        DisplayObject* under = stage_.touchTargetAt(stagePoint);
        sendTouch(TouchEvent::TOUCH_END, id, stagePoint, under != nullptr ? under : &stage_);
    }
    // Erased only after TOUCH_END, but before pointerUp, so touchCount() no longer counts this
    // finger when the release is handled. The primary id also lasts through TOUCH_END, which
    // reports it.
    points_.erase(id);
    if (primary_ == id) {
        primary_.reset();
        stage_.pointerUp(stagePoint);
    }
}

void TouchInput::twoFingerStep(QPointF a0, QPointF b0)
{
    // With one finger at (0,0) and the other going from (100,0) to (200,0), the scale is 2, the
    // offset (50,0) and the rotation 0. If it goes to (0,100) instead, the line's angle goes from
    // 0 to 270, the short turn is -90 and the rotation is 90. Fingers that started on one spot
    // give scale 1, as there is no length to divide by.
    const QLineF before(a0, b0);
    const QLineF now(points_[pair_->first].point, points_[pair_->second].point);
    GestureStep step;
    const double scale = before.length() > 0 ? now.length() / before.length() : 1;
    step.scaleX = step.scaleY = scale;
    // QLineF's angles run counter-clockwise; display rotation runs clockwise.
    step.rotation = -turn(before.angle(), now.angle());
    step.offset = now.center() - before.center();
    gestureAll(GesturePhase::Update, now.center(), step);
}

void TouchInput::gestureAll(GesturePhase phase, QPointF point, const GestureStep& step)
{
    // Each gesture carries only its own change, so that a listener of all
    // three applies every change once.
    GestureStep pan;
    pan.offset = step.offset;
    GestureStep zoom;
    zoom.scaleX = step.scaleX;
    zoom.scaleY = step.scaleY;
    GestureStep rotate;
    rotate.rotation = step.rotation;
    gesture(GestureEvent::GESTURE_PAN, phase, point, pan);
    gesture(GestureEvent::GESTURE_ZOOM, phase, point, zoom);
    gesture(GestureEvent::GESTURE_ROTATE, phase, point, rotate);
}

void TouchInput::endGestures(QPointF stagePoint)
{
    for (const QString& type : gestureTypes())
        gesture(type, GesturePhase::End, stagePoint);
}

void TouchInput::gesture(const QString& type, GesturePhase phase, QPointF stagePoint, const GestureStep& step)
{
    if (mode_ != InputMode::Gesture)
        return;
    Ref<DisplayObject> target;
    // Begin fixes the target for this gesture type, so later steps reach the same object even when
    // the fingers slide off it. It is stored weakly and does not keep the object alive.
    if (phase == GesturePhase::Begin) {
        DisplayObject* under = stage_.touchTargetAt(stagePoint);
        target = (under != nullptr ? under : static_cast<DisplayObject*>(&stage_))->ref();
        gestureTargets_[type] = target;
    } else {
        auto it = gestureTargets_.find(type);
        if (it == gestureTargets_.end())
            return;
        target = it->second.lock();
        // Erased before the target is checked, so an end clears the entry even when its target is
        // gone.
        if (phase == GesturePhase::End)
            gestureTargets_.erase(it);
        if (!target)
            return;
    }
    target->dispatchEvent(GestureEvent(type, phase, stagePoint, target->globalToLocal(stagePoint), step));
}

}  // namespace platform::display
