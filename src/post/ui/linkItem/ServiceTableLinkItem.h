#pragma once

#include "post/ui/linkItem/TrackingLinkItem.h"

namespace post::ui::linkItem {

// A row of the service desk's list: the link's name and its icon. A tap opens
// the link's page as a new step of the history; the postal-code row opens the
// operator's postal-code map in the browser instead, at the device's last
// position or at the fixed point, without asking for the location.
class ServiceTableLinkItem : public TrackingLinkItem
{
    Q_OBJECT
public:
    Q_INVOKABLE ServiceTableLinkItem() = default;

    void imSelected(Event* event = nullptr) override;
};

} // namespace post::ui::linkItem
