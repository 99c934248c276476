#pragma once

namespace map {

// Two corners of an area of the map, in degrees.
class LatLngBounds {
public:
    LatLngBounds(double lat1, double lng1, double lat2, double lng2) : lat1_(lat1), lng1_(lng1), lat2_(lat2), lng2_(lng2)
    {
    }

    double lat1() const { return lat1_; }
    double lng1() const { return lng1_; }
    double lat2() const { return lat2_; }
    double lng2() const { return lng2_; }

private:
    double lat1_;
    double lng1_;
    double lat2_;
    double lng2_;
};

} // namespace map
