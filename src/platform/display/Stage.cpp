/*
 * Turns pointer input in stage coordinates into mouse events on the display tree, and reports
 * changes of stage size and frame rate. A press, move or release first finds its target, then
 * pointerAt() moves a dragged object and sends the roll events, and last the event itself goes
 * out. Listeners may change the tree meanwhile, so targets are held by shared references while
 * events are sent, but only weakly between one input and the next.
 */
#include "platform/display/Stage.h"

#include "platform/events/MouseEvent.h"

#include <algorithm>

namespace platform::display {

using events::MouseEvent;

Stage::Stage()
{
    setName(QStringLiteral("stage"));
}

void Stage::resized(QSizeF before)
{
    // Compares the size as stageSize() answers it, so a setter that leaves that answer the same
    // sends nothing.
    if (stageSize() != before)
        dispatchEvent(events::Event(events::Event::RESIZE));
}

void Stage::setStageSize(QSizeF size)
{
    const QSizeF before = stageSize();
    size_ = size;
    resized(before);
}

void Stage::setScaleMode(ScaleMode mode)
{
    // No RESIZE: the size is read by switching modes back and forth, and a
    // listener that measures on RESIZE would go round for ever.
    scaleMode_ = mode;
}

void Stage::setViewSize(QSizeF pixels)
{
    const QSizeF before = stageSize();
    viewSize_ = pixels;
    resized(before);
}

void Stage::setFrameRate(double fps)
{
    if (fps <= 0 || fps == frameRate_)
        return;
    frameRate_ = fps;
    emit frameRateChanged(fps);
}

DisplayObject* Stage::pointerTarget(QPointF stagePoint)
{
    InteractiveObject* target = touchTargetAt(stagePoint);
    // With nothing touchable under the point the stage itself is the target, so callers never get
    // null.
    return target != nullptr ? static_cast<DisplayObject*>(target) : this;
}

void Stage::sendPointer(DisplayObject* target, const QString& type, QPointF stagePoint, int delta)
{
    // A listener may drop the last other reference to the target while the event is being sent.
    Ref<DisplayObject> keep = target->ref();
    target->dispatchEvent(MouseEvent(type, stagePoint, target->globalToLocal(stagePoint), buttonDown_, delta));
}

void Stage::pointerAt(QPointF stagePoint, DisplayObject* target)
{
    pointer_ = stagePoint;
    if (Ref<DisplayObject> node = dragged_.lock()) {
        // An object taken off the display ends its own drag.
        if (node->stage() == nullptr || node->parent() == nullptr) {
            dragged_.reset();
        } else {
            const QPointF inParent = node->parent()->globalToLocal(stagePoint) + dragOffset_;
            node->setX(inParent.x());
            node->setY(inParent.y());
        }
    }
    rollOverAndOut(target, stagePoint);
}

void Stage::rollOverAndOut(DisplayObject* target, QPointF stagePoint)
{
    std::vector<Ref<DisplayObject>> now;
    for (DisplayObject* d = target; d != nullptr && d != this; d = d->parent())
        now.push_back(d->ref());
    std::vector<Ref<DisplayObject>> before;
    for (const auto& weak : over_)
        if (Ref<DisplayObject> d = weak.lock())
            before.push_back(d);
    // Stored before any event is sent, so a listener that causes further pointer input compares
    // against the new chain.
    over_.assign(now.begin(), now.end());
    const auto holds = [](const std::vector<Ref<DisplayObject>>& list, const Ref<DisplayObject>& d) {
        return std::find(list.begin(), list.end(), d) != list.end();
    };
    // Moving from child B to child C of the same A sends B a roll out and C a roll over, and A
    // nothing. Outs run from the innermost object up, overs from the outermost down.
    for (const Ref<DisplayObject>& d : before)
        if (!holds(now, d))
            sendPointer(d.get(), MouseEvent::ROLL_OUT, stagePoint);
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (!holds(before, *it))
            sendPointer(it->get(), MouseEvent::ROLL_OVER, stagePoint);
}

void Stage::startDrag(DisplayObject& node, bool lockCenter)
{
    dragged_ = node.weak_from_this();
    dragOffset_ = QPointF();
    // With the node at (100, 50) and the pointer at (110, 60) in its parent, the offset is (-10,
    // -10); a pointer at (130, 60) then puts the node at (120, 50). A locked centre keeps the
    // offset zero, so the node's origin follows the pointer.
    if (!lockCenter && node.parent() != nullptr)
        dragOffset_ = QPointF(node.x(), node.y()) - node.parent()->globalToLocal(pointer_);
}

void Stage::stopDrag()
{
    dragged_.reset();
}

void Stage::pressAndTap(DisplayObject& node)
{
    Ref<DisplayObject> keep = node.ref();
    // Measured once before the press, so both events carry the same point even if a listener moves
    // the node.
    const QRectF bounds = node.getBounds(this);
    const QPointF middle = bounds.center();
    sendPointer(&node, MouseEvent::MOUSE_DOWN, middle);
    sendPointer(&node, MouseEvent::CLICK, middle);
}

void Stage::pointerDown(QPointF stagePoint)
{
    DisplayObject* target = pointerTarget(stagePoint);
    Ref<DisplayObject> keep = target->ref();
    pointerAt(stagePoint, target);
    // Set after the roll events and before the press, so only the press and what follows report
    // the button as down.
    buttonDown_ = true;
    pressed_ = target->weak_from_this();
    sendPointer(target, MouseEvent::MOUSE_DOWN, stagePoint);
}

void Stage::pointerMove(QPointF stagePoint)
{
    DisplayObject* target = pointerTarget(stagePoint);
    Ref<DisplayObject> keep = target->ref();
    pointerAt(stagePoint, target);
    sendPointer(target, MouseEvent::MOUSE_MOVE, stagePoint);
}

void Stage::pointerUp(QPointF stagePoint)
{
    DisplayObject* target = pointerTarget(stagePoint);
    Ref<DisplayObject> keep = target->ref();
    pointerAt(stagePoint, target);
    buttonDown_ = false;
    // A tap needs press and release on the same object; if the pressed one is gone, lock() gives
    // null, which matches no target.
    const bool tap = pressed_.lock().get() == target;
    pressed_.reset();
    sendPointer(target, MouseEvent::MOUSE_UP, stagePoint);
    if (tap)
        sendPointer(target, MouseEvent::CLICK, stagePoint);
}

void Stage::wheel(QPointF stagePoint, int delta)
{
    sendPointer(pointerTarget(stagePoint), MouseEvent::MOUSE_WHEEL, stagePoint, delta);
}

bool Stage::handCursorAt(QPointF stagePoint) const
{
    // A hand set on a container also counts for what lies inside it.
    for (DisplayObject* d = touchTargetAt(stagePoint); d != nullptr; d = d->parent())
        if (auto* i = qobject_cast<InteractiveObject*>(d); i != nullptr && i->handCursor())
            return true;
    return false;
}

}  // namespace platform::display
