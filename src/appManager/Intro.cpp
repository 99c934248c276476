/*
 * Holds the start clip on frame 1 and, once it has been played to its last frame, stops it and
 * dispatches the finish event.
 */
#include "appManager/Intro.h"

#include "platform/runtime/ClassRegistry.h"

namespace appManager {

using platform::events::Callback;
using platform::events::Event;

PLATFORM_REGISTER_CLASS(appManager::Intro)

Intro::Intro()
{
    gotoAndStop(1);
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &Intro::onFrame));
}

void Intro::onFrame()
{
    // The isPlaying test keeps the stopped clip from announcing its end on every further frame.
    if (!isPlaying() || currentFrame() != totalFrames())
        return;
    stop();
    Event finished(EVENT_FINISHED);
    dispatchEvent(finished);
}

} // namespace appManager
