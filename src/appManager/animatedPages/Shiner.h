#pragma once

#include "platform/display/Container.h"

#include <QPointF>

#include <vector>

namespace appManager::animatedPages {

class ShineElement;

// The touch-ripple layer, added by the application root on top of the stage
// at its origin. It takes no touches, so it never stands in a tap's way; each
// frame it updates every live ripple once.
class Shiner : public platform::display::Container {
    Q_OBJECT
public:
    Shiner();
    ~Shiner() override;

    // A ripple on the part at the latest pointer position; only clips carry one.
    void add(platform::display::DisplayObject* part);

    const std::vector<platform::display::Ref<ShineElement>>& ripples() const { return ripples_; }

private:
    void updateRipples();
    void finished(ShineElement* ripple);
    void followPointer();

    std::vector<platform::display::Ref<ShineElement>> ripples_;
    QPointF pointer_;
};

} // namespace appManager::animatedPages
