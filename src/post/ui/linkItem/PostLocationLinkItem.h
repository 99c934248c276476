#pragma once

#include "contents/displayPages/LinkItem.h"
#include "post/ui/linkItem/OfficeLines.h"

#include <optional>

namespace appManager::displayContentElemets {
class TitleText;
}
namespace map {
class Marker;
}

namespace post::ui::linkItem {

// One post office: name, address, province, city and the distance from the
// map's last device position; a tap opens its details.
class PostLocationLinkItem : public contents::displayPages::LinkItem {
    Q_OBJECT
public:
    static inline const QString noDistance = QStringLiteral("- km");

    Q_INVOKABLE PostLocationLinkItem();

    void setUp(const contents::LinkData& linkData) override;
    void imSelected(Event* event = nullptr) override;

    // The distance text of an office from a position; "- km" without a
    // position or for an office that has no map point.
    static QString distanceText(const std::optional<map::Marker>& from, double Latitude, double Longitude);
    // An office has a map point when both coordinates are given and not 0.
    static bool hasPoint(double Latitude, double Longitude);

private:
    OfficeLines lines;
    appManager::displayContentElemets::TitleText* distance_mc;
};

} // namespace post::ui::linkItem
