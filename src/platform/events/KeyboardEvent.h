#pragma once

#include "platform/events/Event.h"

namespace platform::events {

// A key press or release on the application object. Cancelable: a listener that
// calls preventDefault() keeps the key's default action (the back key leaving
// the application) from happening.
class KeyboardEvent : public Event {
public:
    static inline const QString KEY_DOWN = QStringLiteral("keyDown");
    static inline const QString KEY_UP = QStringLiteral("keyUp");

    KeyboardEvent(QString type, unsigned keyCode, unsigned charCode = 0)
        : Event(std::move(type), true, true), keyCode_(keyCode), charCode_(charCode)
    {
    }

    // One of the codes of Keyboard.
    unsigned keyCode() const { return keyCode_; }
    // The character typed, as a Unicode code point, or 0.
    unsigned charCode() const { return charCode_; }

private:
    unsigned keyCode_;
    unsigned charCode_;
};

}  // namespace platform::events
