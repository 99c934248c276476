/*
 * Turns, scales and moves a stamp by gesture events. Each event's changes go on top of the current
 * ones, then the stamp is shifted so that firstPoint, kept in its own coordinates since Begin,
 * lies under the fingers again.
 */
#include "photoEditor/StampItem.h"

#include "platform/display/Container.h"
#include "platform/events/GestureEvent.h"
#include "platform/runtime/ClassRegistry.h"

#include <algorithm>

namespace photoEditor {

using platform::events::GesturePhase;

PLATFORM_REGISTER_CLASS(photoEditor::StampItem)

StampItem::StampItem() : StampItem(0, 0) {}

StampItem::StampItem(unsigned BackColor, double BackAlpha) : LightImage(BackColor, BackAlpha) {}

void StampItem::gesture(const platform::events::GestureEvent& event)
{
    if (event.phase() == GesturePhase::Begin)
        firstPoint = globalToLocal(event.stagePoint());
    setRotation(rotation() + event.rotation());
    const double scale = scaleX() * std::max(event.scaleX(), event.scaleY());
    setScaleX(scale);
    setScaleY(scale);
    if (parent() == nullptr)
        return;
    const QPointF wanted = parent()->globalToLocal(event.stagePoint());
    // Measured after turning and scaling, which have moved firstPoint: wanted x 120 against now
    // 112 shifts x by 8.
    const QPointF now = parent()->globalToLocal(localToGlobal(firstPoint));
    setX(x() + wanted.x() - now.x());
    setY(y() + wanted.y() - now.y());
}

}  // namespace photoEditor
