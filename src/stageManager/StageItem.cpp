/*
 * Keeps a part at its anchor as the visible stage outgrows the design size. Position and scale are
 * recorded at construction and place() starts from them each time, so repeated placements do not
 * add up. The part's leaving the stage is passed on as the item's own event.
 */
#include "stageManager/StageItem.h"

#include "platform/display/Container.h"
#include "platform/events/Event.h"

namespace stageManager {

using platform::events::Callback;
using platform::events::Event;

namespace {

double shift(int anchor, double extra)
{
    // For an extra size of 200, anchor -1 gives -100 and anchor 1 gives 100.
    if (anchor == -1)
        return -extra / 2;
    if (anchor == 1)
        return extra / 2;
    return 0;
}

} // namespace

StageItem::StageItem(platform::display::DisplayObject* part, StageOption option)
    : options(std::move(option)),
      absolutePosition(part->localToGlobal(QPointF(0, 0))),
      scaleX0(part->scaleX()),
      scaleY0(part->scaleY()),
      object_(part),
      leaveListener_(Callback::bind(this, &StageItem::partLeft))
{
    part->addEventListener(Event::REMOVED_FROM_STAGE, leaveListener_);
}

StageItem::~StageItem()
{
    if (object_)
        object_->removeEventListener(Event::REMOVED_FROM_STAGE, leaveListener_);
}

void StageItem::partLeft()
{
    dispatchEvent(Event(Event::REMOVED_FROM_STAGE));
}

void StageItem::place(QSizeF extra, QSizeF scaleRatios, double topMargin)
{
    // lastExtra_ starts as NaN, which equals nothing, so the first call goes through.
    if (!object_ || (extra.width() == lastExtra_.width() && extra.height() == lastExtra_.height()))
        return;
    lastExtra_ = extra;
    QPointF at = absolutePosition;
    at.rx() += shift(options.XPose, extra.width());
    if (options.YPose == -1 || options.YPose == 1)
        at.ry() += shift(options.YPose, extra.height()) + topMargin / 2;
    // The recorded position is in stage coordinates, while x and y count in the parent's.
    if (const auto* parent = object_->parent())
        at = parent->globalToLocal(at);
    object_->setX(at.x());
    object_->setY(at.y());
    if (options.resizeX)
        object_->setScaleX(scaleX0 * scaleRatios.width());
    if (options.resizeY)
        object_->setScaleY(scaleY0 * scaleRatios.height());
}

} // namespace stageManager
