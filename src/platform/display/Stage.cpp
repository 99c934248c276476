#include "platform/display/Stage.h"

#include "platform/events/MouseEvent.h"

namespace platform::display {

using events::MouseEvent;

Stage::Stage()
{
    setName(QStringLiteral("stage"));
}

void Stage::resized(QSizeF before)
{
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
    return target != nullptr ? static_cast<DisplayObject*>(target) : this;
}

void Stage::sendPointer(DisplayObject* target, const QString& type, QPointF stagePoint, int delta)
{
    Ref<DisplayObject> keep = target->ref();
    target->dispatchEvent(MouseEvent(type, stagePoint, target->globalToLocal(stagePoint), buttonDown_, delta));
}

void Stage::pointerDown(QPointF stagePoint)
{
    DisplayObject* target = pointerTarget(stagePoint);
    buttonDown_ = true;
    pressed_ = target->weak_from_this();
    sendPointer(target, MouseEvent::MOUSE_DOWN, stagePoint);
}

void Stage::pointerMove(QPointF stagePoint)
{
    sendPointer(pointerTarget(stagePoint), MouseEvent::MOUSE_MOVE, stagePoint);
}

void Stage::pointerUp(QPointF stagePoint)
{
    DisplayObject* target = pointerTarget(stagePoint);
    buttonDown_ = false;
    const bool tap = pressed_.lock().get() == target;
    pressed_.reset();
    Ref<DisplayObject> keep = target->ref();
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
    for (DisplayObject* d = touchTargetAt(stagePoint); d != nullptr; d = d->parent())
        if (auto* i = qobject_cast<InteractiveObject*>(d); i != nullptr && i->handCursor())
            return true;
    return false;
}

}  // namespace platform::display
