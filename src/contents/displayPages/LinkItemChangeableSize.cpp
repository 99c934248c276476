/*
 * Animates a row's height by moving a phase, sinVal, between 0 and a quarter turn, and reading the
 * height from its sine. A change starts one of two frame listeners, and each frame moves the phase
 * and asks the list for a new layout. When the end is reached, finish stops the listeners and sets
 * the direction of the next change.
 */
#include "contents/displayPages/LinkItemChangeableSize.h"

#include "contents/displayPages/DynamicLinksEvent.h"
#include "platform/display/Stage.h"
#include "platform/runtime/ClassRegistry.h"

#include <cmath>

namespace contents::displayPages {

using platform::events::Callback;

PLATFORM_REGISTER_CLASS(contents::displayPages::LinkItemChangeableSize)

LinkItemChangeableSize::LinkItemChangeableSize() : LinkItemChangeableSize(false, true) {}

LinkItemChangeableSize::LinkItemChangeableSize(bool mouseChildAccept, bool searchForElements)
    : LinkItem(mouseChildAccept, searchForElements)
{
}

void LinkItemChangeableSize::changeSize(double height0_p, double deltaHeight_p)
{
    height0 = height0_p;
    deltaHeight = deltaHeight_p;
    // effectEvent is true while no motion runs. During one, the new heights above are picked up by
    // height() without a second listener being started.
    if (effectEvent) {
        if (openStarus) {
            addEventListener(Event::ENTER_FRAME, Callback::bind(this, &LinkItemChangeableSize::animating));
        } else {
            startOpenning = true;
            addEventListener(Event::ENTER_FRAME, Callback::bind(this, &LinkItemChangeableSize::animatingClose));
        }
        addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &LinkItemChangeableSize::unLoad));
    }
    effectEvent = false;
}

void LinkItemChangeableSize::askForLayout()
{
    DynamicLinksEvent layout(DynamicLinksEvent::UPDATE_LINKS_POSITION, true);
    dispatchEvent(layout);
}

void LinkItemChangeableSize::finish(double phase, bool nextOpens)
{
    // The phase is set before the list is asked, so height() already gives the end value.
    sinVal = phase;
    unLoad();
    askForLayout();
    openStarus = nextOpens;
    effectEvent = true;
}

double LinkItemChangeableSize::step() const
{
    const platform::display::Stage* shownOn = stage();
    // At 60 frames a second the step is 0.15 * 30 / 60 = 0.075. Without a stage or a positive
    // rate, sinSpeed is used as it is.
    return shownOn != nullptr && shownOn->frameRate() > 0 ? sinSpeed * stepFrameRate / shownOn->frameRate() : sinSpeed;
}

// The list is asked after the step, so the rows below follow this frame's height.
void LinkItemChangeableSize::animating(Event*)
{
    // The last step may pass the end: steps of 0.15 reach 1.65 on the eleventh frame, and the
    // twelfth pins the phase to PI_2.
    if (sinVal < PI_2)
        sinVal += step();
    else
        finish(PI_2, false);
    askForLayout();
    changeing(static_cast<int>(std::lround(100 * std::sin(sinVal))));
}

void LinkItemChangeableSize::animatingClose(Event*)
{
    if (sinVal > 0)
        sinVal -= step();
    else
        finish(0, true);
    askForLayout();
    changeing(static_cast<int>(std::lround(100 * std::sin(sinVal))));
}

void LinkItemChangeableSize::unLoad(Event*)
{
    removeEventListener(Event::ENTER_FRAME, Callback::bind(this, &LinkItemChangeableSize::animating));
    removeEventListener(Event::ENTER_FRAME, Callback::bind(this, &LinkItemChangeableSize::animatingClose));
    removeEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &LinkItemChangeableSize::unLoad));
}

void LinkItemChangeableSize::changeing(int) {}

double LinkItemChangeableSize::height() const
{
    // With height0 100 and deltaHeight 60, phase 0 gives 100 and PI_2 gives practically 160.
    // Heights not yet set are NaN, which makes the sum NaN and selects the clip's own height.
    const double eased = height0 + std::sin(sinVal) * deltaHeight;
    return startOpenning && !std::isnan(eased) ? eased : LinkItem::height();
}

} // namespace contents::displayPages
