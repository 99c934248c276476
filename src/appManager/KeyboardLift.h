#pragma once

#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/events/Event.h"

#include <QObject>
#include <QPointer>

namespace appManager {

// Lifts the root above the soft keyboard while an input field is open, so
// that the field stays in sight, and fills the room it leaves at the bottom
// with the colour found there. Follows the input overlays' notices on the
// stage; Android only.
class KeyboardLift : public QObject
{
    Q_OBJECT
public:
    // The soft keyboard's height assumed in portrait.
    static constexpr double portraitKeyboardHeight = 400;

    KeyboardLift(platform::display::Container& root, platform::display::Stage& stage);
    ~KeyboardLift() override;

    platform::display::Shape* strip() const { return strip_.get(); }

private:
    void fieldSelected(platform::events::Event* event);
    void fieldClosed();
    void showStrip(double height, double shift);

    QPointer<platform::display::Container> root_;
    QPointer<platform::display::Stage> stage_;
    platform::display::Ref<platform::display::Shape> strip_;
};

} // namespace appManager
