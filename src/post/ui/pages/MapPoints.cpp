/*
 * Converts coordinates to decimal text and back for storage.
 */
#include "post/ui/pages/MapPoints.h"

#include <QLocale>

namespace post::ui::pages {

QString decimalText(double value)
{
    // Uses as few digits as still read back to the same double.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

std::optional<map::Marker> savedPoint(const QString& latitude, const QString& longitude)
{
    bool latitudeRead = false;
    bool longitudeRead = false;
    const double lat = latitude.toDouble(&latitudeRead);
    const double lng = longitude.toDouble(&longitudeRead);
    // An empty text fails to read, so a missing coordinate gives no point.
    if (!latitudeRead || !longitudeRead)
        return std::nullopt;
    return map::Marker(lat, lng);
}

} // namespace post::ui::pages
