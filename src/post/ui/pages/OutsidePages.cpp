/*
 * Builds the addresses of the outside pages from the settings and opens an address in the browser
 * once it has passed a check. The map address is put together from a base, a point and a zoom,
 * with a fixed point standing in when no position is held. The builders do not check their result;
 * openInBrowser() does so through isWebAddress().
 */
#include "post/ui/pages/OutsidePages.h"

#include "TamriskLogger.h"
#include "contents/Config.h"
#include "contents/Contents.h"
#include "map/Map.h"
#include "platform/system/UrlOpener.h"
#include "post/ui/pages/MapPoints.h"

#include <QUrl>

namespace post::ui::pages {

namespace {

QString setting(const char* name)
{
    return contents::Contents::config().value(QLatin1String(name)).toString();
}

} // namespace

QString OutsidePages::postalCodeMap(double latitude, double longitude, int zoom)
{
    QString base = setting("postalCodeMapBase");
    // The fragment is the map site's own route: one slash before it.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // The fixed point, for example, adds /#/lat/35.69007/lng/51.38237/z/11 to the base.
    return base + QStringLiteral("/#/lat/") + decimalText(latitude) + QStringLiteral("/lng/") + decimalText(longitude) +
           QStringLiteral("/z/") + QString::number(zoom);
}

QString OutsidePages::postalCodeMap(const std::optional<map::Marker>& position)
{
    if (position)
        return postalCodeMap(position->lat, position->lng, positionZoom);
    return postalCodeMap(fixedLatitude, fixedLongitude, fixedZoom);
}

std::optional<map::Marker> OutsidePages::lastPosition()
{
    return map::Map::GPS().marker();
}

QString OutsidePages::servicesAndRules()
{
    return setting("servicesAndRulesUrl");
}

bool OutsidePages::isWebAddress(const QString& address)
{
    // Strict parsing rejects a malformed address instead of repairing it. The host test is
    // separate because a text such as http:path is a valid URL with no host.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool OutsidePages::openInBrowser(const QString& address)
{
    if (!isWebAddress(address)) {
        TamriskLogger::log("Not a web address, not opened in the browser:", address);
        return false;
    }
    return platform::system::UrlOpener::open(QUrl(address));
}

} // namespace post::ui::pages
