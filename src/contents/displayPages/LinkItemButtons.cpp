/*
 * Turns a slide fraction into a timeline frame and eases a clip toward it. Setting the fraction
 * stores just a target frame; the enter-frame listener then does the moving, until the clip leaves
 * the stage.
 */
#include "contents/displayPages/LinkItemButtons.h"

#include "platform/events/Event.h"
#include "platform/runtime/ClassRegistry.h"

#include <algorithm>
#include <cmath>

namespace contents::displayPages {

using platform::events::Callback;
using platform::events::Event;

PLATFORM_REGISTER_CLASS(contents::displayPages::LinkItemButtons)

unsigned frameOfSlide(double precent, int frames)
{
    // The sign is dropped, so sliding left or right shows the same frame. With 21 frames, 0.5 and
    // -0.5 both give floor(0.5 * 20) + 1 = 11.
    const double share = std::min(1.0, std::abs(precent));
    return static_cast<unsigned>(std::floor(share * (frames - 1))) + 1;
}

void easeTimeline(platform::display::Clip& clip, double& frameHandler, unsigned visibleFrame)
{
    // The position stays fractional between calls: from 1 toward 11 it becomes 3.5, then 5.375,
    // shown as frames 4 and 5.
    frameHandler += (visibleFrame - frameHandler) / 4;
    clip.gotoAndStop(static_cast<int>(std::lround(frameHandler)));
}

LinkItemButtons::LinkItemButtons()
{
    stop();
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &LinkItemButtons::animTimeLine));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &LinkItemButtons::unLoad));
}

void LinkItemButtons::setUp(const contents::LinkData& linkData)
{
    myLinkData = linkData;
}

void LinkItemButtons::setAnimate(double precent)
{
    visibleFrame = frameOfSlide(std::clamp(precent, -1.0, 1.0), totalFrames());
}

void LinkItemButtons::unLoad(Event*)
{
    removeEventListener(Event::ENTER_FRAME, Callback::bind(this, &LinkItemButtons::animTimeLine));
    removeEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &LinkItemButtons::unLoad));
}

void LinkItemButtons::animTimeLine(Event*)
{
    easeTimeline(*this, frameHandler, visibleFrame);
}

} // namespace contents::displayPages
