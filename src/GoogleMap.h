#pragma once

#include <QString>

// Opens the device's map application at a point, and measures distances
// between points given in degrees.
class GoogleMap
{
public:
    GoogleMap() = delete;

    // The point as latitude + "," + longitude in their plain text forms.
    static void open(double latitude, double longitude, const QString& title = QString(""));
    static void open(const QString& latitude, const QString& longitude, const QString& title = QString(""));
    // On iOS "maps:q=" + the location; elsewhere "geo:" + the location +
    // "?z=1&q=" + the location + " (" + the title + ")", the title encoded as
    // a URI component so that no character of it changes the query. A location
    // that is not two numbers joined by "," is logged and not opened.
    static void openMap(const QString& location, const QString& title = QString(""));

    // Kilometres between the two points.
    static double CalculationByDistance(double startLatitude, double startLongitude, double endLatitude,
                                        double endLongitude);
};
