#pragma once

#include <QTimeZone>

namespace platform::system {

// The device's time zone, looked up once: finding it reads the system's zone
// files, and an answer's dates are read and written by the thousand. It is
// looked up again after the system's notice of a new zone (its zone file
// changes, heard once the application runs) and when the process is given
// another zone through the TZ variable.
class DeviceZone {
public:
    static QTimeZone current();
};

}  // namespace platform::system
