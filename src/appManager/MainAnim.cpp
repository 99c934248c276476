/*
 * Drives the main clip between the home frame and the inner-page frame. goHome and goInternalPage
 * only set the target and re-arm the ready event; onFrame then steps toward the target and reports
 * arrival once.
 */
#include "appManager/MainAnim.h"

#include "appManager/App.h"
#include "appManager/AppEvent.h"
#include "appManager/FrameSteps.h"
#include "platform/runtime/ClassRegistry.h"

namespace appManager {

using platform::events::Callback;
using platform::events::Event;

PLATFORM_REGISTER_CLASS(appManager::MainAnim)

MainAnim::MainAnim()
{
    if (currentLabels().size() < 2)
        throw QString("The main animation needs two frame labels: the home frame and the inner-page frame");
    ME = this;
    // The order of the labels decides, not their names: the first is home, the second the inner
    // page.
    frame_home = static_cast<unsigned>(currentLabels()[0].frame);
    frame_internal = static_cast<unsigned>(currentLabels()[1].frame);
    gotoAndStop(1);
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &MainAnim::onFrame));
}

void MainAnim::goHome()
{
    currentPage = frame_home;
    eventDispatched = false;
}

void MainAnim::goInternalPage(bool instantMove)
{
    currentPage = frame_internal;
    eventDispatched = false;
    // The instant move jumps and reports before returning, so listeners run inside this call and
    // onFrame does not report again.
    if (instantMove) {
        gotoAndStop(static_cast<int>(currentPage));
        dispatchReady();
    }
}

void MainAnim::onFrame()
{
    // The clip stands at its target on every idle frame, so eventDispatched is needed to keep the
    // event to one per move.
    if (stepTowards(*this, static_cast<int>(currentPage), App::skipAnimations) && !eventDispatched)
        dispatchReady();
}

void MainAnim::dispatchReady()
{
    eventDispatched = true;
    AppEvent ready(QString(""), AppEvent::MAIN_ANIM_IS_READY);
    dispatchEvent(ready);
}

} // namespace appManager
