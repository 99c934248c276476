#pragma once

#include <functional>

namespace platform::location {

// Whether the user lets the application know where the device is.
enum class PermissionStatus { Granted, GrantedWhenInUse, Denied, Undetermined };

// How exact the positions should be, from the finest to the coarsest;
// NotDefined leaves the choice to the system.
enum class Accuracy { NotDefined, BestForNavigation, Best, NearestTenMeters, HundredMeters, Kilometer, ThreeKilometers };

// A position of the device in degrees.
struct Position {
    double latitude = 0;
    double longitude = 0;
};

// One source of device positions. Its notices arrive on the application's
// thread; a source may not be destroyed from inside one of its own notices.
class PositionSource {
public:
    virtual ~PositionSource() = default;

    // Each new position, while updates run.
    std::function<void(const Position&)> onUpdate;
    // The permission's new status, after the user has answered or changed it.
    std::function<void(PermissionStatus)> onPermissionStatus;

    virtual void startUpdates() = 0;
    virtual void stopUpdates() = 0;
    // Asks the user for the permission; the answer comes as a status notice.
    // False when the question could not be put (the system refused it).
    virtual bool requestPermission() = 0;
    // Ignored where the platform does not offer the setting.
    virtual void setDesiredAccuracy(Accuracy accuracy) = 0;
    virtual void setPausesAutomatically(bool pause) = 0;
};

} // namespace platform::location
