/*
 * Moves the clip one frame per ENTER_FRAME toward its last frame while the history allows going
 * back, and toward its first otherwise.
 */
#include "appManager/BackMenuManager.h"

#include "contents/History.h"
#include "platform/runtime/ClassRegistry.h"

namespace appManager {

using contents::History;
using platform::events::Callback;
using platform::events::Event;

PLATFORM_REGISTER_CLASS(appManager::BackMenuManager)

BackMenuManager::BackMenuManager()
{
    stop();
    // Starts fully shown when back is already possible, instead of playing in again.
    if (History::backAvailable())
        gotoAndStop(totalFrames());
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &BackMenuManager::onFrame));
}

void BackMenuManager::onFrame()
{
    // With the minimum at 1, backAvailable alone suffices; with 3, the history needs at least 4
    // entries.
    const bool show = (minHistoryRequired == 1 && History::backAvailable())
                      || History::length() > static_cast<int>(minHistoryRequired);
    if (show)
        nextFrame();
    else
        prevFrame();
}

} // namespace appManager
