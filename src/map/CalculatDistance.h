#pragma once

#include "map/Marker.h"

#include <QString>

namespace map {

// Great-circle distances on a sphere of the earth's mean radius.
class CalculatDistance
{
public:
    CalculatDistance() = delete;

    // Kilometres between two map points.
    static double CalculationByDistance(const Marker& start, const Marker& end);
    // The same from degrees.
    static double between(double startLatitude, double startLongitude, double endLatitude, double endLongitude);
    // How the lists show a distance: the kilometres to two decimals and " km".
    static QString kilometres(double distance);

    static double toDegrees(double radians);
    static double toRadians(double degrees);

    static constexpr int earthRadius = 6371;
};

} // namespace map
