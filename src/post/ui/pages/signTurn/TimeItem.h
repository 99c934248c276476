#pragma once

#include "contents/displayPages/LinkItem.h"

#include <QPointer>

#include <vector>

namespace platform::display {
class TextField;
}

namespace post::ui::pages::signTurn {

class SignTimeMinutes;

// One hour of a branch's opening time: the hour, before or after noon, and
// the slots that fit whole before the next full hour, laid out right to left
// over the strip. The row itself takes no tap; its slots do.
class TimeItem : public contents::displayPages::LinkItem {
    Q_OBJECT
public:
    Q_INVOKABLE TimeItem();

    void setUp(const contents::LinkData& linkData) override;
    void imSelected(Event* event = nullptr) override;

    const std::vector<SignTimeMinutes*>& slotButtons() const { return slots_; }

private:
    void dropSlots();

    QPointer<platform::display::TextField> houre_mc;
    QPointer<platform::display::Clip> lable_mc;
    QPointer<platform::display::DisplayObject> time_area_mc;
    std::vector<SignTimeMinutes*> slots_;
};

} // namespace post::ui::pages::signTurn
