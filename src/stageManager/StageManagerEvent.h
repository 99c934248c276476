#pragma once

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

#include <QRectF>

namespace stageManager {

// Sent before each real measurement of the screen and after a change of the
// measured size, once every anchored item has been placed. Listeners read the
// stage manager's rectangles; stageRectangle is only informative.
class StageManagerEvent : public platform::events::Event {
public:
    static inline const QString STAGE_RESIZED = QStringLiteral("STAGE_RESIZED");
    static inline const QString STAGE_RESIZING = QStringLiteral("STAGE_RESIZING");

    StageManagerEvent(const QString& type, const QRectF& stageRect) : Event(type), stageRectangle(stageRect) {}

    QRectF stageRectangle;
};

// The stage manager's dispatcher.
class StageEventDispatcher : public platform::events::EventDispatcher {
    Q_OBJECT
public:
    StageEventDispatcher() = default;
};

} // namespace stageManager
