#pragma once

#include <QList>

namespace platform::system {

// The platform's own vibration, for devices without the native vibration
// extension. The desktop has no motor: each request is recorded, nothing else
// happens, so tests can read what would have vibrated.
class Vibrator {
public:
    // Durations in ms: one for a plain vibration, several for a pattern.
    static void vibrate(const QList<int>& durationsMs);
    static const QList<QList<int>>& recorded();
    static void clearRecorded();
};

}  // namespace platform::system
