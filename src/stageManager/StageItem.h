#pragma once

#include "stageManager/StageOption.h"

#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"

#include <QPointF>
#include <QPointer>
#include <QSizeF>

#include <limits>

namespace stageManager {

// One anchored part under one option: where it stood on the stage and how it
// was scaled when it was found. When the part leaves the display the item
// sends REMOVED_FROM_STAGE on itself.
class StageItem : public platform::events::EventDispatcher {
    Q_OBJECT
public:
    StageItem(platform::display::DisplayObject* part, StageOption option);
    ~StageItem() override;

    // Moves the part from where it was found by half the extra size toward
    // its edges; nothing when the extra size is that of the last placement.
    void place(QSizeF extra, QSizeF scaleRatios, double topMargin);

    platform::display::DisplayObject* object() const { return object_.data(); }
    const StageOption options;
    const QPointF absolutePosition;
    const double scaleX0;
    const double scaleY0;

private:
    void partLeft();

    QPointer<platform::display::DisplayObject> object_;
    QSizeF lastExtra_{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    platform::events::Callback leaveListener_;
};

} // namespace stageManager
