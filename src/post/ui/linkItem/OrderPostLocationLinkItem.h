#pragma once

#include "contents/displayPages/LinkItem.h"
#include "post/ui/linkItem/OfficeLines.h"

namespace appManager::displayContentElemets {
class TitleText;
}

namespace post::ui::linkItem {

// One branch that takes counter appointments: name, address, province,
// city, telephone, today's closing hour and the distance from the device.
// It keeps the list's own tap, which its page takes.
class OrderPostLocationLinkItem : public contents::displayPages::LinkItem {
    Q_OBJECT
public:
    Q_INVOKABLE OrderPostLocationLinkItem();

    void setUp(const contents::LinkData& linkData) override;

    // The distance text from the device's position; "" without a position
    // or for a branch without a latitude.
    static QString distanceText(double Latitude, double Longitude);

private:
    OfficeLines lines;
    appManager::displayContentElemets::TitleText* phone_mc;
    appManager::displayContentElemets::TitleText* time_mc;
    appManager::displayContentElemets::TitleText* distance_mc;
};

} // namespace post::ui::linkItem
