#pragma once

#include "platform/display/Clip.h"

namespace post::ui::pages {

// The button that prices the order being built: it opens the order's price
// page without an order row, so that a row an order card handed over before
// is not priced again. It keeps its distance from the bottom of a taller screen.
class ShowCalPricePage : public platform::display::Clip {
    Q_OBJECT
public:
    Q_INVOKABLE ShowCalPricePage();

private:
    void keepToTheBottom();
    void open();

    bool moved = false;
};

} // namespace post::ui::pages
