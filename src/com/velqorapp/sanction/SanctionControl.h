#pragma once

#include "platform/display/Clip.h"
#include "platform/events/EventDispatcher.h"

#include <QDate>

namespace com::velqorapp::sanction {

// Whether the device counts as foreign: its clock is set to another zone than
// UTC+04:30 from 21 March to 20 September and UTC+03:30 the rest of the year.
// Only iOS devices are tested unless the rule is switched on for every
// platform. A clip of this class shows frame 2 (with exactly two frames) or
// hides itself on a foreign device, and follows every change of a switch.
class SanctionControl : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE SanctionControl();
    ~SanctionControl() override;

    // Every device counts as foreign (for testing) unless the rule is off.
    static inline bool forceToBeForeingDebug = false;

    static bool isForeign();
    // The rule for a local date and an offset counted as UTC minus local time
    // in minutes (UTC+04:30 is -270).
    static bool isForeignAt(const QDate& localDate, int offsetMinutes);
    static void activateSanctionForAllOSs(bool status = true);
    static void deactiveSanctions(bool status = true);

    // Takes the state for the device: a frame or the visibility.
    void applyState();

private:
    static bool inSummerPeriod(const QDate& date);
    static platform::events::EventDispatcher& changes();

    static inline bool allPlatforms_ = false;
    static inline bool off_ = false;
};

} // namespace com::velqorapp::sanction
