#pragma once

#include "Obj.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"

#include <QPointF>
#include <QPointer>

#include <functional>

namespace appManager::animatedPages {

// One touch ripple: a white disc spreading from the touch point, clipped to
// the tapped part's current bounds on the stage and fading out by a
// twentieth per update. Drawn in stage coordinates: its layer stands at the
// stage's origin.
class ShineElement : public platform::display::Clip {
    Q_OBJECT
public:
    static constexpr double startRadius = 5;
    static constexpr double radiusGrowth = 0.05;
    static constexpr double fadeStep = 0.05;
    // A part larger than this on both sides gets no ripple.
    static constexpr double largestSide = 500;

    ShineElement();

    // Called once, when the ripple has ended.
    std::function<void(ShineElement*)> onFinished;

    // Starts the ripple on a part for a touch at a stage point; a part off
    // the display ends it at once, otherwise the first update is made now.
    void setUp(platform::display::Clip* part, QPointF touchPoint);
    // One step: follow the part's bounds, grow, redraw and fade.
    void update();

    double radius() const { return radius_; }
    double radiusStep() const { return radiusStep_; }
    const platform::display::Shape& drawing() const { return *drawing_; }

private:
    QRectF partBounds() const;
    void finish();

    QPointer<platform::display::Clip> part_;
    QPointF touchPoint_;
    double radius_ = startRadius;
    double radiusStep_ = 0;
    platform::display::Ref<platform::display::Shape> mask_;
    platform::display::Ref<platform::display::Shape> drawing_;
    Obj::Remover stopWatchingPart_;
    bool finished_ = false;
};

} // namespace appManager::animatedPages
