#pragma once

#include "platform/events/Event.h"

namespace platform::events {

// The focus arriving at an input or leaving it; both bubble.
namespace FocusEvent {
inline const QString FOCUS_IN = QStringLiteral("focusIn");
inline const QString FOCUS_OUT = QStringLiteral("focusOut");
}  // namespace FocusEvent

}  // namespace platform::events
