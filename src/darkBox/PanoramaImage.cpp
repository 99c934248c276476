/*
 * Scales a picture to the area's height and lets the user pull it sideways when it is wider than
 * the area. pictureLoaded builds the strip and listens for the press; pressed records the start
 * and follows move and release on the stage; dragged works out each position from that start, and
 * released ends the drag.
 */
#include "darkBox/PanoramaImage.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"

#include <algorithm>

namespace darkBox {

using platform::events::Callback;
using platform::events::MouseEvent;

PLATFORM_REGISTER_CLASS(darkBox::PanoramaImage)

PanoramaImage::PanoramaImage() = default;

void PanoramaImage::pictureLoaded(const QImage& picture)
{
    auto drag = platform::display::make<platform::display::Container>();
    drag_ = drag.get();
    container()->addChild(drag);
    auto bitmap = platform::display::make<platform::display::Bitmap>(picture, true);
    drag->addChild(bitmap);
    // An area 500 high and a 4000 x 1000 picture give a scale of 0.5 and a strip 2000 wide.
    const double scale = rect.height() / picture.height();
    bitmap->setScaleX(scale);
    bitmap->setScaleY(scale);
    const double width = picture.width() * scale;
    if (width < rect.width())
        drag->setX((rect.width() - width) / 2);
    drag->addEventListener(MouseEvent::MOUSE_DOWN, Callback::bind(this, &PanoramaImage::pressed));
    zoomable();
}

void PanoramaImage::pressed(MouseEvent* e)
{
    platform::display::Stage* stage = this->stage();
    // A strip that fits has nowhere to go, and std::clamp in dragged needs its lower bound to be
    // no greater than 0.
    if (stage == nullptr || drag_ == nullptr || drag_->width() <= rect.width())
        return;
    dragging_ = true;
    pressX_ = e->stageX();
    startX_ = drag_->x();
    stage->addEventListener(MouseEvent::MOUSE_MOVE, Callback::bind(this, &PanoramaImage::dragged));
    stage->addEventListener(MouseEvent::MOUSE_UP, Callback::bind(this, &PanoramaImage::released));
}

void PanoramaImage::dragged(MouseEvent* e)
{
    if (!dragging_ || stage() == nullptr || drag_ == nullptr)
        return;
    // Stage distance is divided by the parent's accumulated scale: at scale 2, a move of 100
    // shifts the strip by 50.
    const double x = startX_ + (e->stageX() - pressX_) / std::max(1e-9, drag_->parent()->concatenatedTransform().m11());
    // An 800 wide area and a 2000 wide strip allow x from -1200 to 0, so no gap opens at either
    // end.
    drag_->setX(std::clamp(x, rect.width() - drag_->width(), 0.0));
    drag_->setY(0);
}

void PanoramaImage::released()
{
    dragging_ = false;
    if (platform::display::Stage* stage = this->stage()) {
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, Callback::bind(this, &PanoramaImage::dragged));
        stage->removeEventListener(MouseEvent::MOUSE_UP, Callback::bind(this, &PanoramaImage::released));
    }
}

} // namespace darkBox
