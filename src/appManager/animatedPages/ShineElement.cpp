/*
 * Runs one touch ripple from its start to a single end notice. setUp measures the part, creates
 * the disc with its mask and makes the first update; each later update fits the mask to the part's
 * present bounds, then enlarges and fades the disc. Fading out, an oversized part or the part
 * leaving the stage all lead to finish, where finished_ lets only the first call through.
 */
#include "appManager/animatedPages/ShineElement.h"

#include "platform/display/Stage.h"
#include "platform/events/Event.h"

#include <algorithm>

namespace appManager::animatedPages {

using platform::display::Shape;
using platform::events::Event;

ShineElement::ShineElement()
{
    stop();
    setTouchEnabled(false);
    setTouchChildren(false);
}

void ShineElement::setUp(platform::display::Clip* part, QPointF touchPoint)
{
    part_ = part;
    touchPoint_ = touchPoint;
    const QRectF bounds = partBounds();
    // Fixed at the start, even if the part is resized later. A part of 200 by 80 gives 200 * 0.05
    // = 10, so the first update draws a radius of 5 + 10 = 15.
    radiusStep_ = std::max(bounds.width(), bounds.height()) * radiusGrowth;
    mask_ = platform::display::make<Shape>();
    drawing_ = platform::display::make<Shape>();
    addChild(mask_);
    addChild(drawing_);
    drawing_->setMask(mask_.get());
    // The ripple can end inside setUp, here or in the first update, so onFinished has to be
    // assigned before setUp is called.
    if (part->stage() == nullptr) {
        finish();
        return;
    }
    stopWatchingPart_ = Obj::addEventListener(part, Event::REMOVED_FROM_STAGE, [this] { finish(); });
    update();
}

QRectF ShineElement::partBounds() const
{
    if (!part_ || part_->stage() == nullptr)
        return {};
    return part_->getBounds(part_->stage());
}

void ShineElement::update()
{
    if (finished_)
        return;
    const QRectF bounds = partBounds();
    mask_->graphics().clear();
    mask_->graphics().beginFill(0x000000);
    mask_->graphics().drawRect(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    mask_->graphics().endFill();

    radius_ += radiusStep_;
    drawing_->graphics().clear();
    drawing_->graphics().beginFill(0xFFFFFF, 0.5);
    drawing_->graphics().drawCircle(touchPoint_.x(), touchPoint_.y(), radius_);
    drawing_->graphics().endFill();
    // Kept as a double: twenty steps of 0.05 take it just below 0.
    drawing_->setAlpha(drawing_->alpha() - fadeStep);

    // The shorter side decides: a part of 900 by 400 keeps its ripple, while one of 900 by 600
    // ends it on the first update.
    if (drawing_->alpha() < 0 || std::min(bounds.width(), bounds.height()) > largestSide)
        finish();
}

void ShineElement::finish()
{
    if (finished_)
        return;
    // Set before the callback runs, so a call that comes back into finish or update returns at
    // once.
    finished_ = true;
    if (stopWatchingPart_)
        stopWatchingPart_();
    // The layer lets go of the ripple; it stays alive to the end of this call.
    const auto keep = ref();
    if (onFinished)
        onFinished(this);
}

} // namespace appManager::animatedPages
