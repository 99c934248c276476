// The pointer side of the scroller: presses, samples, the release and its
// fling, the wheel, and the events by which nested scrollers give one drag
// to exactly one of them.

#include "ScrollVQ.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>
#include <cmath>

using platform::events::Callback;
using platform::events::MouseEvent;

bool ScrollVQ::canScroll(QPointF stagePoint) const
{
    if (scrollLock || myStage == nullptr || !scrollerMask_->getBounds(myStage).contains(stagePoint))
        return false;
    const bool longer = (vertical_.unLocked && vertical_.contentExceedsMask())
                        || (horizontal_.unLocked && horizontal_.contentExceedsMask());
    return longer && Obj::getVisible(targ);
}

void ScrollVQ::onPress(MouseEvent* e)
{
    if (UnlockOnFirstClick)
        unLock();
    if (!canScroll(e->stagePoint()))
        return;
    mouseDownTime = now();
    samples.clear();
    isScrolling = true;
    pointer = e->stagePoint();
    mousePose0 = pointer;
    mousePose = pointer;
    myStage->addEventListener(MouseEvent::MOUSE_MOVE, Callback::bind(this, &ScrollVQ::onMove));
    targ->addEventListener(ScrollVQEvent::TRY_TO_SCROLL, Callback::bind(this, &ScrollVQ::onTryToScroll));
    ScrollVQEvent touched(ScrollVQEvent::TOUCHED_TO_SCROLL, true);
    targ->dispatchEvent(touched);
    // The velocities stay: the first sample clears them.
    MouseUnLock();
}

void ScrollVQ::onMove(MouseEvent* e)
{
    pointer = e->stagePoint();
    ScrollVQEvent listening(ScrollVQEvent::LISTEN_TO_SCROLL, true, false, vertical_.freeScroll,
                            horizontal_.freeScroll);
    targ->dispatchEvent(listening);
    // The desktop window redraws after every input event, so a move below
    // 31 frames per second shows without waiting for the next frame.
    step(false);
}

void ScrollVQ::onStageRelease(MouseEvent* e)
{
    if (isScrolling)
        pointer = e->stagePoint();
    release();
}

// An inner scroller has not taken the drag yet: unless it scrolls across
// this one on both axes, the press is its own.
void ScrollVQ::onTryToScroll(Event* e)
{
    const auto* request = dynamic_cast<const ScrollVQEvent*>(e);
    if (request != nullptr && request->freeScrollOnTarget_LR != horizontal_.freeScroll
        && request->freeScrollOnTarget_TD != vertical_.freeScroll)
        return;
    release();
}

void ScrollVQ::release()
{
    targ->removeEventListener(ScrollVQEvent::TRY_TO_SCROLL, Callback::bind(this, &ScrollVQ::onTryToScroll));
    if (!isScrolling)
        return;
    step(false);
    if (!isScrolling)
        return;
    const qint64 time = now();
    const double frameMs = 1000 / myStage->frameRate();
    const auto wholeFrames = static_cast<unsigned>(std::min<double>(maxDelayToSave, time - mouseDownTime) / frameMs);
    const double frames = std::max(1u, wholeFrames);
    double sumX = 0;
    double sumY = 0;
    for (auto sample = samples.rbegin(); sample != samples.rend() && sample->time > time - maxDelayToSave; ++sample) {
        sumX += sample->x;
        sumY += sample->y;
    }
    fling(horizontal_, sumX / frames);
    fling(vertical_, sumY / frames);
    endDrag();
}

// A quick drag goes on at the mean movement per frame of its last moments,
// added to the last sample's speed.
void ScrollVQ::fling(Axis& axis, double meanPerFrame)
{
    if (std::abs(meanPerFrame) <= minAvailableScroll)
        return;
    axis.V += meanPerFrame;
    axis.autoScrollSpeed = axis.V > 0 ? std::abs(axis.autoScrollSpeed) : -std::abs(axis.autoScrollSpeed);
}

void ScrollVQ::endDrag()
{
    isScrolling = false;
    targ->removeEventListener(ScrollVQEvent::TRY_TO_SCROLL, Callback::bind(this, &ScrollVQ::onTryToScroll));
    if (myStage)
        myStage->removeEventListener(MouseEvent::MOUSE_MOVE, Callback::bind(this, &ScrollVQ::onMove));
}

void ScrollVQ::dragSample()
{
    stepBack = false;
    double sampleX = horizontal_.V;
    double sampleY = vertical_.V;
    if (horizontal_.unLocked)
        sampleX = sampleOf(horizontal_);
    if (vertical_.unLocked)
        sampleY = sampleOf(vertical_);
    // Only the samples of the last moments make the fling.
    const qint64 time = now();
    samples.push_back({sampleX, sampleY, time});
    while (samples.front().time <= time - maxDelayToSave)
        samples.pop_front();
    mousePose = pointer;
}

// Before the drag lock the content stands still, and the lock sample does
// not move it either: the distance covered before the lock is not made up.
// After the lock the content moves by the pointer's movement since the
// previous sample.
double ScrollVQ::sampleOf(Axis& axis)
{
    if (mousePose0 && MouseLockAvailable()
        && std::abs(axis.of(*mousePose0) - axis.of(mousePose)) > minScrollToLock) {
        const double sample = (axis.of(pointer) - axis.of(*mousePose0)) / absScale;
        mousePose0.reset();
        MouseLock();
        return sample;
    }
    if (mousePose0) {
        axis.V = 0;
        ScrollVQEvent tryTo(ScrollVQEvent::TRY_TO_SCROLL, true, false, vertical_.freeScroll, horizontal_.freeScroll);
        targParent->dispatchEvent(tryTo);
        return 0;
    }
    if (fadeTheCursel && holdsDragLock())
        fadeCursel(axis, true);
    axis.V = (axis.of(pointer) - axis.of(mousePose)) / absScale;
    return axis.V;
}

void ScrollVQ::onWheel(MouseEvent* e)
{
    if (!canScroll(e->stagePoint()))
        return;
    vertical_.V += e->delta() > 0 ? mouseWheelSpeed : -mouseWheelSpeed;
}

// Taking the drag lock: the scrollers inside lock, the catcher comes up, the
// scrollers outside lock.
void ScrollVQ::MouseLock()
{
    auto* content = qobject_cast<platform::display::Container*>(targ.data());
    if (MouseLockAvailable() && content != nullptr) {
        ScrollVQEvent fromParent(ScrollVQEvent::YOU_ARE_SCROLLING_FROM_YOUR_PARENT, false, false,
                                 vertical_.freeScroll, horizontal_.freeScroll);
        Obj::dispatchReverse(content, fromParent);
    }
    mouseLocker_->setVisible(true);
    if (myStage && !myStage->pointerIsDown())
        swallowTheReleasesTap();
    Event lockOuter(LOCK_SCROLL_TILL_MOUSE_UP, true);
    targParent->dispatchEvent(lockOuter);
}

// The lock taken in the release's own sample: the tap of this release was
// decided on what lay under the finger before the catcher rose, so it is
// stopped on its way down from the stage. The next press forgets it.
void ScrollVQ::swallowTheReleasesTap()
{
    myStage->addEventListener(MouseEvent::CLICK, Callback::bind(this, &ScrollVQ::stopTap), true);
    myStage->addEventListener(MouseEvent::MOUSE_DOWN, Callback::bind(this, &ScrollVQ::forgetTap), true);
}

void ScrollVQ::stopTap(Event* e)
{
    e->stopImmediatePropagation();
    forgetTap();
}

void ScrollVQ::forgetTap()
{
    myStage->removeEventListener(MouseEvent::CLICK, Callback::bind(this, &ScrollVQ::stopTap), true);
    myStage->removeEventListener(MouseEvent::MOUSE_DOWN, Callback::bind(this, &ScrollVQ::forgetTap), true);
}

void ScrollVQ::MouseUnLock()
{
    mouseLocker_->setVisible(false);
}

bool ScrollVQ::MouseLockAvailable() const
{
    return !mouseLocker_->visible();
}

// A locked scroller stays locked: only the lock taken here ends at the
// release. A lock taken by the release's own sample has no release left to
// wait for (a listener added now would hear only the next one).
void ScrollVQ::lockTheScrollThillMouseUp(Event*)
{
    if (scrollLock || (myStage && !myStage->pointerIsDown()))
        return;
    if (myStage)
        myStage->addEventListener(MouseEvent::MOUSE_UP, Callback::bind(this, &ScrollVQ::unLock));
    lock();
}

void ScrollVQ::lockTheScrollThempurarily(Event*)
{
    if (myStage) {
        myStage->addEventListener(MouseEvent::MOUSE_UP, Callback::bind(this, &ScrollVQ::unLock));
        myStage->addEventListener(UN_LOCK_SCROLL, Callback::bind(this, &ScrollVQ::unLock));
    }
    thempLock();
}

void ScrollVQ::scrollMeByMyChild(Event* e)
{
    e->stopImmediatePropagation();
    TamriskLogger::log("Scroll request from childs");
    const auto* request = dynamic_cast<const ScrollVQEvent*>(e);
    if (request == nullptr) {
        TamriskLogger::log("A scroll request without a movement is ignored");
        return;
    }
    setPose(horizontal_.target.start + request->dx, vertical_.target.start + request->dy);
}

void ScrollVQ::lock(bool unlockOnFirstClick)
{
    UnlockOnFirstClick = unlockOnFirstClick;
    MouseUnLock();
    scrollLock = true;
    stopFloat();
    if (fadeTheCursel)
        setCurselsAlpha(0);
}

void ScrollVQ::unLock(Event*)
{
    TamriskLogger::log("**unlocked");
    if (myStage) {
        myStage->removeEventListener(MouseEvent::MOUSE_MOVE, Callback::bind(this, &ScrollVQ::onMove));
        myStage->removeEventListener(MouseEvent::MOUSE_UP, Callback::bind(this, &ScrollVQ::unLock));
        myStage->removeEventListener(UN_LOCK_SCROLL, Callback::bind(this, &ScrollVQ::unLock));
    }
    scrollLock = false;
}

void ScrollVQ::thempLock()
{
    scrollLock = true;
}
