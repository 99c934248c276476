#pragma once

#include "contents/displayPages/LinkItem.h"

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

private:
    appManager::displayContentElemets::TitleText* Name1_mc;
    appManager::displayContentElemets::TitleText* name2_mc;
    appManager::displayContentElemets::TitleText* ostan_mc;
    appManager::displayContentElemets::TitleText* shahr_mc;
    appManager::displayContentElemets::TitleText* distance_mc;
};

} // namespace post::ui::linkItem
