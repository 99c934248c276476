/*
 * Shows a picture as a ball that the user turns by dragging. pictureLoaded prepares the source and
 * its renderer, then draws once; after that a press on the ball attaches move and release
 * listeners to the stage, and each move goes through turn, which changes the angles and draws the
 * whole disc again.
 */
#include "darkBox/SphereImage.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"

#include <algorithm>

namespace darkBox {

using platform::events::Callback;
using platform::events::MouseEvent;

PLATFORM_REGISTER_CLASS(darkBox::SphereImage)

SphereImage::SphereImage() = default;

void SphereImage::pictureLoaded(const QImage& picture)
{
    // An 800 x 600 area gives a source of 3200 x 1600; the picture is stretched to 2:1 whatever
    // its own shape.
    const int w = static_cast<int>(4 * std::max(rect.width(), rect.height()));
    source_ = picture.scaled(w, w / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .mirrored(true, false)
                  .convertToFormat(QImage::Format_RGB32);
    render_ = std::make_unique<SphereRender>(source_);
    yaw_ = pitch_ = 0;
    auto bitmap = platform::display::make<platform::display::Bitmap>(QImage(), true);
    sphere_ = bitmap.get();
    container()->addChild(bitmap);
    draw();
    sphere_->addEventListener(MouseEvent::MOUSE_DOWN, Callback::bind(this, &SphereImage::pressed));
    zoomable();
}

void SphereImage::turn(double dx, double dy)
{
    yaw_ += dx * degreesPerUnit;
    // Pitch stops at the poles: from 80, a drag of 40 units would add 20 but ends at 90. Yaw may
    // grow without limit, as the renderer wraps it.
    pitch_ = std::clamp(pitch_ + dy * degreesPerUnit, -90.0, 90.0);
    draw();
}

void SphereImage::draw()
{
    if (render_ == nullptr || sphere_ == nullptr)
        return;
    // In an 800 x 600 area the radius is 300, which puts the disc at x 100, y 0.
    const int radius = static_cast<int>(std::min(rect.width(), rect.height()) / 2);
    sphere_->setImage(render_->render(radius, yaw_, pitch_));
    sphere_->setX(rect.width() / 2 - radius);
    sphere_->setY(rect.height() / 2 - radius);
}

void SphereImage::pressed(MouseEvent* e)
{
    last_ = QPointF(e->stageX(), e->stageY());
    if (platform::display::Stage* stage = this->stage()) {
        stage->addEventListener(MouseEvent::MOUSE_MOVE, Callback::bind(this, &SphereImage::dragged));
        stage->addEventListener(MouseEvent::MOUSE_UP, Callback::bind(this, &SphereImage::released));
    }
}

void SphereImage::dragged(MouseEvent* e)
{
    const QPointF now(e->stageX(), e->stageY());
    const QPointF d = now - last_;
    // turn adds to the angles, so each move must pass only the distance since the previous one.
    last_ = now;
    turn(d.x(), d.y());
}

void SphereImage::released()
{
    if (platform::display::Stage* stage = this->stage()) {
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, Callback::bind(this, &SphereImage::dragged));
        stage->removeEventListener(MouseEvent::MOUSE_UP, Callback::bind(this, &SphereImage::released));
    }
}

} // namespace darkBox
