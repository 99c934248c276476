/*
 * Keeps a check box's status, its tick frame and the shared map of states in step. A box starts
 * unticked, then takes its stored state on ADDED unless setup() has already given one; from then
 * on each click on the tick goes through toggle().
 */
#include "post/ui/pages/ChekButton.h"

#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"

namespace post::ui::pages {

using platform::display::Clip;

PLATFORM_REGISTER_CLASS(post::ui::pages::ChekButton)

namespace {
constexpr int untickedFrame = 1;
constexpr int tickedFrame = 2;
} // namespace

ChekButton::ChekButton()
    : tick_mc(&platform::screens::part<Clip>(*this, "tick_mc"))
{
    if (statusSave == nullptr)
        statusSave = std::make_shared<StatusMap>();
    showTick();
    addEventListener(platform::events::Event::ADDED, [this] { takeName(); });
    tick_mc->addEventListener(platform::events::MouseEvent::CLICK, [this] { toggle(); });
}

void ChekButton::setup(bool Status, const platform::events::Callback& onClickFunction)
{
    // Marks the state as settled, so a later ADDED does not replace the given Status with the
    // stored one. The instance name must already be set, as it is the map's key.
    named = true;
    status = Status;
    fun = onClickFunction;
    showTick();
    if (statusSave != nullptr)
        statusSave->insert(name(), status);
    gotoAndStop(name());
}

void ChekButton::takeName()
{
    if (named)
        return;
    named = true;
    status = statusSave != nullptr && statusSave->value(name(), false);
    showTick();
    gotoAndStop(name());
}

void ChekButton::toggle()
{
    status = !status;
    showTick();
    if (statusSave == nullptr)
        statusSave = std::make_shared<StatusMap>();
    // Stored before fun runs, so the callback already finds the new state in the map.
    statusSave->insert(name(), status);
    if (fun)
        fun(name());
}

void ChekButton::showTick()
{
    tick_mc->gotoAndStop(status ? tickedFrame : untickedFrame);
}

} // namespace post::ui::pages
