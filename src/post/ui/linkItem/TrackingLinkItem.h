#pragma once

#include "contents/displayPages/LinkItem.h"

namespace post::ui::linkItem {

// A row of a menu page: the link's name on one line. A tap opens the link's
// page as a new step of the history, whatever level the page list gives it.
class TrackingLinkItem : public contents::displayPages::LinkItem
{
    Q_OBJECT
public:
    Q_INVOKABLE TrackingLinkItem();

    void imSelected(Event* event = nullptr) override;
};

} // namespace post::ui::linkItem
