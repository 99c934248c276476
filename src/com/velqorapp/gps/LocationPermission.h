#pragma once

#include "platform/events/Callback.h"
#include "platform/location/PositionSource.h"

namespace com::velqorapp::gps {

// One run of the location-permission flow: granted at once when the user has
// allowed it before; denied at once on iOS when the user has refused before
// (iOS asks only once); otherwise the user is asked. The answer comes from the
// status notice of a new position source or from a poll of the status every
// pollMs, whichever sees it first, and only the first answer counts. A
// question the system refuses to put counts as a denial.
class LocationPermission
{
public:
    using Callback = platform::events::Callback;

    LocationPermission() = delete;

    static constexpr qint64 pollMs = 500;

    static void ask(const Callback& onGranted, const Callback& onDenied);
    static bool isGranted(platform::location::PermissionStatus status);
};

} // namespace com::velqorapp::gps
