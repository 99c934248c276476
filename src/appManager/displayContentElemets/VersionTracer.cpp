/*
 * Writes the version text into the clip's text field and repeats this from a clock timer tied to
 * ADDED_TO_STAGE and REMOVED_FROM_STAGE. The constructor fills the field at once and starts the
 * timer itself if the clip is already on a stage. A timer id of 0 means that no timer is held.
 */
#include "appManager/displayContentElemets/VersionTracer.h"

#include "DevicePrefrence.h"
#include "Obj.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Runtime.h"
#include "wrokersJob/WorkerFunctions.h"

namespace appManager::displayContentElemets {

using platform::display::TextField;
using platform::events::Callback;
using platform::events::Event;
using platform::runtime::Runtime;

PLATFORM_REGISTER_CLASS(appManager::displayContentElemets::VersionTracer)

QString VersionTracer::versionText()
{
    return DevicePrefrence::appVersion() + (wrokersJob::WorkerFunctions::isDebugMode() ? "-w" : "");
}

VersionTracer::VersionTracer()
{
    field = Obj::findThisClass<TextField>(this, true);
    // Without a field there is nothing to show or to keep current.
    if (field == nullptr)
        return;
    showVersion();
    if (stage() != nullptr)
        startRefresh();
    addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &VersionTracer::startRefresh));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &VersionTracer::stopRefresh));
}

VersionTracer::~VersionTracer()
{
    stopRefresh();
}

void VersionTracer::showVersion()
{
    if (field != nullptr)
        field->setText(versionText());
}

void VersionTracer::startRefresh()
{
    // Cancelling first leaves one timer at most, also when the clip is added while one runs.
    stopRefresh();
    // The guarded pointer makes a tick do nothing once the clip is gone.
    timer = Runtime::current()->clock().schedule(refreshMs, 0, [self = QPointer<VersionTracer>(this)] {
        if (self != nullptr)
            self->showVersion();
    });
}

void VersionTracer::stopRefresh()
{
    if (timer == 0)
        return;
    // There may be no runtime left when the destructor comes here; the id is cleared either way.
    if (Runtime* runtime = Runtime::current())
        runtime->clock().cancel(timer);
    timer = 0;
}

} // namespace appManager::displayContentElemets
