/*
 * Computes distances with the haversine formula and formats them; one degree of longitude on the
 * equator gives about 111.195, shown as "111.19 km".
 */
#include "map/CalculatDistance.h"

#include "platform/data/EcmaNumber.h"

#include <cmath>
#include <numbers>

namespace map {

double CalculatDistance::CalculationByDistance(const Marker& start, const Marker& end)
{
    return between(start.lat, start.lng, end.lat, end.lng);
}

double CalculatDistance::between(double startLatitude, double startLongitude, double endLatitude,
                                 double endLongitude)
{
    const double dLat = toRadians(endLatitude - startLatitude);
    const double dLon = toRadians(endLongitude - startLongitude);
    const double halfLat = std::sin(dLat / 2);
    const double halfLon = std::sin(dLon / 2);
    // Squaring the sines makes wrapping at the date line needless: from 179.5 to -179.5 the
    // difference is -359 degrees, which gives the same term as 1 degree.
    const double a = halfLat * halfLat
        + std::cos(toRadians(startLatitude)) * std::cos(toRadians(endLatitude)) * halfLon * halfLon;
    const double c = 2 * std::asin(std::sqrt(a));
    return earthRadius * c;
}

QString CalculatDistance::kilometres(double distance)
{
    // Rounds to hundredths without padding zeros: 2.499 becomes "2.5 km".
    return platform::data::EcmaNumber::toText(std::round(distance * 100) / 100) + QStringLiteral(" km");
}

double CalculatDistance::toDegrees(double radians) { return radians * 180 / std::numbers::pi; }

double CalculatDistance::toRadians(double degrees) { return degrees * std::numbers::pi / 180; }

} // namespace map
