/*
 * Builds the address that the device's map application understands and opens it through the
 * platform. Both open overloads end in openMap, which checks the location text before any address
 * is made; distances are handed on to CalculatDistance.
 */
#include "GoogleMap.h"

#include "DevicePrefrence.h"
#include "TamriskLogger.h"
#include "map/CalculatDistance.h"
#include "platform/data/EcmaNumber.h"
#include "platform/system/UrlOpener.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// "35.7,51.4" and "-1e-7,.5" pass; "35.7, 51.4" with its space, "NaN,1" and "1,2,3" do not.
bool isLocation(const QString& location)
{
    static const QRegularExpression twoNumbers(QStringLiteral(
        R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?,[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    return twoNumbers.match(location).hasMatch();
}

// As ECMAScript's encodeURIComponent: letters, digits and -_.!~*'() stay.
QString uriComponent(const QString& text)
{
    // Qt leaves -._~ alone by itself, the second argument adds the rest. "A & B" becomes
    // "A%20%26%20B".
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!*'()"));
}

} // namespace

void GoogleMap::open(double latitude, double longitude, const QString& title)
{
    using platform::data::EcmaNumber;
    open(EcmaNumber::toText(latitude), EcmaNumber::toText(longitude), title);
}

void GoogleMap::open(const QString& latitude, const QString& longitude, const QString& title)
{
    openMap(latitude + u',' + longitude, title);
}

void GoogleMap::openMap(const QString& location, const QString& title)
{
    if (!isLocation(location)) {
        TamriskLogger::log("The map application is not opened, the location is not two numbers : " + location);
        return;
    }
    // "geo:" without "//": a point is no host name, and the platform's URLs
    // refuse a comma there; map applications read both forms.
    const QString address = DevicePrefrence::isIOS()
        ? QStringLiteral("maps:q=") + location
        : QStringLiteral("geo:") + location + QStringLiteral("?z=1&q=") + location + QStringLiteral(" (")
            + uriComponent(title) + u')';
    // Tolerant, since the address holds a plain space before the "(", which strict parsing
    // refuses. "35.7,51.4" titled "Home" gives "geo:35.7,51.4?z=1&q=35.7,51.4 (Home)".
    platform::system::UrlOpener::open(QUrl(address, QUrl::TolerantMode));
}

double GoogleMap::CalculationByDistance(double startLatitude, double startLongitude, double endLatitude,
                                        double endLongitude)
{
    return map::CalculatDistance::between(startLatitude, startLongitude, endLatitude, endLongitude);
}
