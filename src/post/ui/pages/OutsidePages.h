#pragma once

#include "map/Marker.h"

#include <QString>

#include <optional>

namespace post::ui::pages {

// The operator's pages outside the application that the service desk opens:
// the postal-code web map at a point and a zoom, and the page of services and
// rules. Their addresses come from the settings; only web addresses (http or
// https) are ever opened, in the browser or in the page's web view.
class OutsidePages
{
public:
    OutsidePages() = delete;

    // Where the map opens when the device's position is not to be had.
    static constexpr double fixedLatitude = 35.69007;
    static constexpr double fixedLongitude = 51.38237;
    static constexpr int fixedZoom = 11;
    static constexpr int positionZoom = 19;

    // The map's address: the setting postalCodeMapBase, then
    // "/#/lat/<lat>/lng/<lng>/z/<zoom>", the coordinates in their shortest
    // decimal text, unrounded.
    static QString postalCodeMap(double latitude, double longitude, int zoom);
    // At the position at zoom 19, or at the fixed point at zoom 11 without one.
    static QString postalCodeMap(const std::optional<map::Marker>& position);
    // The last position the map's position source holds; none before the first.
    static std::optional<map::Marker> lastPosition();
    // The setting servicesAndRulesUrl.
    static QString servicesAndRules();

    // Whether an address may be opened: http or https with a host.
    static bool isWebAddress(const QString& address);
    // Opens a web address in the system browser; anything else is logged and
    // not opened. True when it went to the browser.
    static bool openInBrowser(const QString& address);
};

} // namespace post::ui::pages
