#pragma once

#include "darkBox/PictureKind.h"

#include <QPointF>

namespace platform::events {
class MouseEvent;
}

namespace darkBox {

// A wide picture at the area's height, dragged sideways only; one narrower
// than the area stands centred.
class PanoramaImage : public PictureKind
{
    Q_OBJECT
public:
    Q_INVOKABLE PanoramaImage();

    platform::display::Container* dragClip() const { return drag_; }

protected:
    void pictureLoaded(const QImage& picture) override;

private:
    void pressed(platform::events::MouseEvent* e);
    void dragged(platform::events::MouseEvent* e);
    void released();

    platform::display::Container* drag_ = nullptr;
    double pressX_ = 0;
    double startX_ = 0;
    bool dragging_ = false;
};

} // namespace darkBox
