/*
 * Decides from the device's date and clock offset whether it counts as foreign, and makes clips of
 * this class show the answer. The switches are static, so one setting holds for all clips. The two
 * setters store their value and then announce a change on one shared dispatcher. A clip listens
 * there from its constructor to its destructor and works out its state again at each notice.
 */
#include "com/velqorapp/sanction/SanctionControl.h"

#include "DevicePrefrence.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timer.h"

#include <QDateTime>

PLATFORM_REGISTER_CLASS(com::velqorapp::sanction::SanctionControl)

namespace com::velqorapp::sanction {

using platform::events::Callback;
using platform::events::Event;

SanctionControl::SanctionControl()
{
    stop();
    applyState();
    changes().addEventListener(Event::CHANGE, Callback::bind(this, &SanctionControl::applyState));
    // A clip made from screen data gets its frames after construction.
    addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &SanctionControl::applyState));
}

SanctionControl::~SanctionControl()
{
    // The dispatcher is static and does not go away with the clip, so the clip takes its listener
    // off here.
    changes().removeEventListener(Event::CHANGE, Callback::bind(this, &SanctionControl::applyState));
}

platform::events::EventDispatcher& SanctionControl::changes()
{
    static platform::events::EventDispatcher notice;
    return notice;
}

bool SanctionControl::inSummerPeriod(const QDate& date)
{
    const int month = date.month();
    const int day = date.day();
    return (month == 3 && day > 20) || (month > 3 && month < 9) || (month == 9 && day < 21);
}

bool SanctionControl::isForeignAt(const QDate& localDate, int offsetMinutes)
{
    // The order ranks the switches: off beats the forced test mode, which in turn beats the
    // platform check.
    if (off_)
        return false;
    if (forceToBeForeingDebug)
        return true;
    if (!DevicePrefrence::isIOS() && !allPlatforms_)
        return false;
    // An offset of -210 in January equals the expected -210 and is not foreign; the same offset in
    // July is compared with -270 and is.
    return offsetMinutes != (inSummerPeriod(localDate) ? -270 : -210);
}

bool SanctionControl::isForeign()
{
    const QDateTime now = platform::runtime::Runtime::current()
                              ? QDateTime::fromMSecsSinceEpoch(platform::runtime::epochTime())
                              : QDateTime::currentDateTime();
    // Qt gives seconds east of UTC, so 12600 becomes -210 in the form isForeignAt expects.
    return isForeignAt(now.date(), -now.offsetFromUtc() / 60);
}

void SanctionControl::activateSanctionForAllOSs(bool status)
{
    // Stored before the notice, because applyState reads the switch when the event reaches it.
    allPlatforms_ = status;
    changes().dispatchEvent(Event(Event::CHANGE));
}

void SanctionControl::deactiveSanctions(bool status)
{
    off_ = status;
    changes().dispatchEvent(Event(Event::CHANGE));
}

void SanctionControl::applyState()
{
    const bool foreign = isForeign();
    if (totalFrames() == 2)
        gotoAndStop(foreign ? 2 : 1);
    else
        setVisible(!foreign);
}

} // namespace com::velqorapp::sanction
