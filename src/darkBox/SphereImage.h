#pragma once

#include "darkBox/PictureKind.h"
#include "darkBox/SphereRender.h"

#include <memory>

namespace platform::display {
class Bitmap;
}
namespace platform::events {
class MouseEvent;
}

namespace darkBox {

// A 360-degree picture on a sphere that turns as the user drags across it,
// drawn on the CPU into a bitmap at each change.
class SphereImage : public PictureKind
{
    Q_OBJECT
public:
    Q_INVOKABLE SphereImage();

    // Half a degree per unit of drag.
    static constexpr double degreesPerUnit = 0.5;

    // The w x w/2 picture the sphere is drawn from (w four times the larger side).
    const QImage& sphereSource() const { return source_; }
    platform::display::Bitmap* sphere() const { return sphere_; }
    double yaw() const { return yaw_; }
    double pitch() const { return pitch_; }
    void turn(double dx, double dy);

protected:
    void pictureLoaded(const QImage& picture) override;

private:
    void pressed(platform::events::MouseEvent* e);
    void dragged(platform::events::MouseEvent* e);
    void released();
    void draw();

    QImage source_;
    std::unique_ptr<SphereRender> render_;
    platform::display::Bitmap* sphere_ = nullptr;
    double yaw_ = 0;
    double pitch_ = 0;
    QPointF last_;
};

} // namespace darkBox
