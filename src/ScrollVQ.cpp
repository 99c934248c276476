/*
 * Builds a scroller around a content object, attaches it, moves it on request and takes it down
 * again. The constructor fills in the two axes, and setUp follows at once or when the content
 * reaches the stage, adding the parts and the listeners. After that the frame and pointer events
 * drive the motion, while the calls here change an axis's start or speed and write the content's
 * place through putContent, which remembers it. unLoad undoes all this once, and the scroller
 * cannot be set up again.
 */
#include "ScrollVQ.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <memory>

using platform::events::Callback;
using platform::events::MouseEvent;

ScrollVQ::ScrollVQ(DisplayObject* target, const QRectF& maskArea, std::optional<QRectF> targetArea,
                   bool FreeScrollOnTarget_TD, bool FreeScrollOnTarget_LR, bool activeEffect, bool RevertY,
                   bool RevertX, double stepSize, std::optional<bool> forceScrollEffectBoolean, bool fadeEdges_)
    : targ(target), stepSizes(stepSize), fadeEdges(fadeEdges_), acceptSetEfectOnMe(activeEffect)
{
    if (target == nullptr)
        throw QString("ScrollVQ needs a content to scroll");
    // The content keeps its scroller alive, whether or not anyone else holds it.
    setParent(target);
    if (forceScrollEffectBoolean)
        forseScrollEffect = *forceScrollEffectBoolean;
    TamriskLogger::log(QStringLiteral("This is the new scroller. activeEffect : ") + TamriskLogger::text(activeEffect));

    // The three lock listeners are on from construction, before there is a stage, so
    // removeListeners takes them off even when setUp never ran.
    target->addEventListener(LOCK_SCROLL_TILL_MOUSE_UP, Callback::bind(this, &ScrollVQ::lockTheScrollThillMouseUp));
    target->addEventListener(THEMP_LOCK, Callback::bind(this, &ScrollVQ::lockTheScrollThempurarily));
    target->addEventListener(ScrollVQEvent::YOU_ARE_SCROLLING_FROM_YOUR_PARENT,
                             Callback::bind(this, &ScrollVQ::lockTheScrollThillMouseUp));

    areaWasMeasured = !targetArea.has_value();
    const QSizeF size = areaWasMeasured ? measuredSize() : QSizeF();
    const QRectF area = targetArea.value_or(QRectF(0, 0, size.width(), size.height()));
    horizontal_.mask = {maskArea.x(), maskArea.width()};
    vertical_.mask = {maskArea.y(), maskArea.height()};
    horizontal_.target = {area.x(), area.width()};
    vertical_.target = {area.y(), area.height()};
    // An area that starts at x = -20 gives 20 here: the content's origin lies 20 to the right of
    // its rectangle's left edge.
    horizontal_.firstPose = -area.x();
    vertical_.firstPose = -area.y();
    horizontal_.freeScroll = FreeScrollOnTarget_LR;
    vertical_.freeScroll = FreeScrollOnTarget_TD;
    horizontal_.revert = RevertX;
    vertical_.revert = RevertY;
    // A free axis starts unlocked whatever its size. Another one does so only when its size was
    // given and exceeds the mask: 900 in a mask of 400 unlocks, while 400 in 400, or a measured
    // size, stays locked.
    for (Axis* axis : {&vertical_, &horizontal_})
        axis->unLocked = axis->freeScroll || !(axis->mask.size >= axis->target.size || areaWasMeasured);

    buildParts();
    if (target->stage() != nullptr)
        setUp();
    else
        target->addEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &ScrollVQ::setUp));
}

ScrollVQ::~ScrollVQ() = default;

QRectF ScrollVQ::maskRect() const
{
    return QRectF(horizontal_.mask.start, vertical_.mask.start, horizontal_.mask.size, vertical_.mask.size);
}

QRectF ScrollVQ::targetRect() const
{
    return QRectF(horizontal_.target.start, vertical_.target.start, horizontal_.target.size, vertical_.target.size);
}

// Free axes ask every frame: the kept bounds cost nothing while nothing inside changed.
QSizeF ScrollVQ::measuredSize() const
{
    const std::optional<QRectF> bounds = targ->cachedBoundsThrough(targ->localTransform());
    if (!bounds)
        return QSizeF();
    if (!footRoom)
        return bounds->size();
    const QTransform& toParent = targ->localTransform();
    // Subtracting the mapped origin drops the content's position and keeps its scale. At scale 2
    // and y 100, a foot of 300 with 20 of room maps to 740 and the origin to 100, so the height is
    // 640.
    return QSizeF(bounds->width(), toParent.map(QPointF(0, shownFoot() + *footRoom)).y() - toParent.map(QPointF()).y());
}

// Hidden parts still count in the content's bounds; here they do not.
double ScrollVQ::shownFoot() const
{
    // Starting at 0 means that a content with nothing shown, or with parts that all end above its
    // origin, has its foot at the origin. The background must stay out: it is stretched to the
    // foot plus the room, so counting it would make the content grow by the room at each
    // measuring.
    double foot = 0;
    if (const auto* content = dynamic_cast<const platform::display::Container*>(targ.data()))
        for (const auto& part : content->children())
            if (part->visible() && part.get() != footBackground)
                if (const std::optional<QRectF> b = part->cachedBoundsThrough(part->localTransform()))
                    foot = std::max(foot, b->bottom());
    return foot;
}

void ScrollVQ::followShownFoot(double room, DisplayObject* background)
{
    footRoom = room;
    footBackground = background;
    stretchBackground();
}

void ScrollVQ::stretchBackground()
{
    if (!footRoom || footBackground == nullptr)
        return;
    const double height = shownFoot() + *footRoom;
    // A difference of up to half a unit is left alone, so small rounding does not set the height
    // again at each call.
    if (std::abs(footBackground->height() - height) > 0.5)
        footBackground->setHeight(height);
}

qint64 ScrollVQ::now() const
{
    // Without a runtime the time stands still at 0.
    auto* runtime = platform::runtime::Runtime::current();
    return runtime != nullptr ? runtime->clock().elapsed() : 0;
}

void ScrollVQ::putContent(Axis& axis, double position)
{
    if (axis.horizontal)
        targ->setX(position);
    else
        targ->setY(position);
    // The place is read back instead of copied from the argument, because followOutsideMoves
    // compares it exactly: if the display object rounded the value, the difference would pass for
    // a move from outside.
    axis.put = axis.horizontal ? targ->x() : targ->y();
}

void ScrollVQ::setUp(Event*)
{
    targ->removeEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &ScrollVQ::setUp));
    if (isSetUp || unloaded || targ->parent() == nullptr)
        return;
    isSetUp = true;
    absScale = Obj::getScale(targ->parent(), true);
    // An older scroller on the same content hears this and unloads. It has to be sent before
    // addListeners, or this scroller would hear it and unload itself, and before setMask, because
    // the old one's unLoad clears the content's mask.
    Event kill(KILL_OLD_SCROLLER);
    targ->dispatchEvent(kill);
    setMask();
    reset();
    myStage = targ->stage();
    if (!frameRateControlledOnce)
        scaleToFrameRate();
    targParent = targ->parent();
    targParent->addChild(mouseLocker_);
    addCursels();
    addListeners();
    startNudge();
    step(false);
}

void ScrollVQ::scaleToFrameRate()
{
    // The constants are multiplied in place, so a second run would scale them again; the flag
    // prevents that. At 60 frames per second p is 2: mu goes from 0.94 to about 0.97, so that two
    // frames slow the content as much as one did at 30, and the wheel speed goes from 8 to 4.
    frameRateControlledOnce = true;
    const double p = myStage->frameRate() / 30;
    mu = std::pow(mu, 1 / p);
    slowDownToStopMu = std::pow(slowDownToStopMu, 1 / p);
    mu2 = std::pow(mu2, p);
    floatBackSpeed_free *= p;
    minAvailableScroll /= p;
    // Worked out from 10 and not from the field, so a value set before set-up is lost. The
    // fraction is dropped: at 40 frames per second 7.5 becomes 7.
    minSpeedToUnlock = static_cast<unsigned>(10 / p);
    mouseWheelSpeed /= p;
    fadeInSpeed /= p;
    fadeOutSpeed /= p;
    // This one is shared by all scrollers, so it is worked out from the fixed 20; scaling the
    // current value would shrink or grow it with each new scroller.
    minScrollToLock = 20 / p;
}

void ScrollVQ::startNudge()
{
    // A forced nudge overrides both the class-wide switch and the constructor's activeEffect, but
    // it still needs a content taller than the mask and a free axis to act on.
    const bool nudge = (ScrollEffect && acceptSetEfectOnMe) || forseScrollEffect;
    if (vertical_.contentExceedsMask() && nudge) {
        for (Axis* axis : {&horizontal_, &vertical_})
            if (axis->freeScroll)
                axis->V += scrollEffectDelta;
    }
    setCurselsAlpha(vertical_.contentExceedsMask() && !fadeTheCursel ? 1 : 0);
}

void ScrollVQ::addListeners()
{
    // Releases are heard on the stage, because the pointer may have left the content by then.
    // Presses are heard on the content's parent, where the mask and the click catcher also stand.
    myStage->addEventListener(MouseEvent::MOUSE_WHEEL, Callback::bind(this, &ScrollVQ::onWheel));
    targParent->addEventListener(MouseEvent::MOUSE_DOWN, Callback::bind(this, &ScrollVQ::onPress));
    myStage->addEventListener(MouseEvent::MOUSE_UP, Callback::bind(this, &ScrollVQ::onStageRelease));
    targ->addEventListener(Event::ENTER_FRAME, Callback::bind(this, &ScrollVQ::onFrame));
    targ->addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &ScrollVQ::unLoad));
    targ->addEventListener(KILL_OLD_SCROLLER, Callback::bind(this, &ScrollVQ::unLoad));
    targ->addEventListener(ScrollVQEvent::SCROLL_THE_SCROLLER, Callback::bind(this, &ScrollVQ::scrollMeByMyChild));
}

// Every listener goes, also those the lock events hear, so that nothing can
// reach the scroller once it is released.
void ScrollVQ::removeListeners()
{
    targ->removeEventListener(Event::ADDED_TO_STAGE, Callback::bind(this, &ScrollVQ::setUp));
    targ->removeEventListener(LOCK_SCROLL_TILL_MOUSE_UP, Callback::bind(this, &ScrollVQ::lockTheScrollThillMouseUp));
    targ->removeEventListener(THEMP_LOCK, Callback::bind(this, &ScrollVQ::lockTheScrollThempurarily));
    targ->removeEventListener(ScrollVQEvent::YOU_ARE_SCROLLING_FROM_YOUR_PARENT,
                              Callback::bind(this, &ScrollVQ::lockTheScrollThillMouseUp));
    // The parent and the stage are first known in setUp, so before it there is nothing more to
    // take off.
    if (!isSetUp)
        return;
    targ->removeEventListener(ScrollVQEvent::TRY_TO_SCROLL, Callback::bind(this, &ScrollVQ::onTryToScroll));
    targ->removeEventListener(ScrollVQEvent::SCROLL_THE_SCROLLER, Callback::bind(this, &ScrollVQ::scrollMeByMyChild));
    targ->removeEventListener(Event::ENTER_FRAME, Callback::bind(this, &ScrollVQ::onFrame));
    targ->removeEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &ScrollVQ::unLoad));
    targ->removeEventListener(KILL_OLD_SCROLLER, Callback::bind(this, &ScrollVQ::unLoad));
    // The parent and the stage are held weakly and may be gone before the scroller, hence the
    // checks here and below.
    if (targParent)
        targParent->removeEventListener(MouseEvent::MOUSE_DOWN, Callback::bind(this, &ScrollVQ::onPress));
    if (myStage) {
        myStage->removeEventListener(MouseEvent::MOUSE_WHEEL, Callback::bind(this, &ScrollVQ::onWheel));
        myStage->removeEventListener(MouseEvent::MOUSE_MOVE, Callback::bind(this, &ScrollVQ::onMove));
        myStage->removeEventListener(MouseEvent::MOUSE_UP, Callback::bind(this, &ScrollVQ::onStageRelease));
        myStage->removeEventListener(MouseEvent::MOUSE_UP, Callback::bind(this, &ScrollVQ::unLock));
        myStage->removeEventListener(UN_LOCK_SCROLL, Callback::bind(this, &ScrollVQ::unLock));
        forgetTap();
    }
}

void ScrollVQ::unLoad(Event*)
{
    if (unloaded || targ == nullptr)
        return;
    // Set before anything is taken down, so that a call coming back in during the removal returns
    // at once, and setUp refuses to run afterwards.
    unloaded = true;
    targ->setMask(nullptr);
    removeFromParent(scrollerMask_.get());
    removeFromParent(mouseLocker_.get());
    removeListeners();
    if (isSetUp)
        removeCursels();
    // Released on the next turn: the call that unloads may still be running in it.
    setParent(nullptr);
    auto* runtime = platform::runtime::Runtime::current();
    // Without a clock to queue on, the deletion is left to Qt's event loop.
    if (runtime == nullptr) {
        deleteLater();
        return;
    }
    // The scroller now belongs to this pointer, held by the queued function, and is deleted when
    // that runs or is dropped. The parent has to be cleared before this, or the content, if
    // destroyed in the meantime, would delete the scroller a second time.
    std::shared_ptr<ScrollVQ> self(this);
    runtime->clock().callNextTurn([self]() mutable { self.reset(); });
}

void ScrollVQ::unMask()
{
    if (targ == nullptr || targ->parent() == nullptr || scrollerMask_ == nullptr)
        return;
    // Only the clipping goes. The mask's rectangle, the listeners and the scrolling stay as they
    // are.
    removeFromParent(scrollerMask_.get());
    targ->setMask(nullptr);
}

void ScrollVQ::reset()
{
    stopFloat();
    for (Axis* axis : {&horizontal_, &vertical_}) {
        // With the mask at 100, 400 long, and no origin offset, the start is 100, or 500 on a
        // reverted axis, which begins at the mask's far edge.
        axis->target.start = axis->mask.start + axis->firstPose + (axis->revert ? axis->mask.size : 0);
        putContent(*axis, axis->target.start);
    }
    MouseUnLock();
}

void ScrollVQ::stopFloat()
{
    horizontal_.V = 0;
    vertical_.V = 0;
    if (isScrolling)
        endDrag();
}

void ScrollVQ::setPose(double X, double Y)
{
    // Stopping comes first, so that leftover speed does not carry the content off its new place.
    // An axis left at NaN is stopped too and keeps only its position. With the mask at y 50,
    // setPose(keep, -30) puts the vertical start at 20.
    stopFloat();
    if (!std::isnan(X))
        horizontal_.target.start = horizontal_.mask.start + X;
    if (!std::isnan(Y))
        vertical_.target.start = vertical_.mask.start + Y;
    // No origin offset here: the next placement adds it on an unlocked axis.
    putContent(horizontal_, horizontal_.target.start);
    putContent(vertical_, vertical_.target.start);
}

void ScrollVQ::setAbsolutePose(double X, double Y)
{
    stopFloat();
    if (!std::isnan(X))
        horizontal_.target.start = X;
    if (!std::isnan(Y))
        vertical_.target.start = Y;
    putContent(horizontal_, horizontal_.target.start);
    putContent(vertical_, vertical_.target.start);
    // The origin offset goes in at once here, while setPose leaves it to the next step.
    place();
}

void ScrollVQ::stepSlide(double VX, double VY)
{
    // The speeds add up over repeated calls, and the content itself does not move until the step.
    horizontal_.V += VX;
    vertical_.V += VY;
}

void ScrollVQ::activateAutoScroll(double scrollSpeedX, double scrollSpeedY)
{
    // A call without arguments sets both speeds to 0 and so ends the drift.
    horizontal_.autoScrollSpeed = scrollSpeedX;
    vertical_.autoScrollSpeed = scrollSpeedY;
}

bool ScrollVQ::isInRange() const
{
    // A content shorter than the mask on an axis does not count against the range. With a mask
    // from 0 to 400, a content of 900 and a tolerance of 1, the start may lie anywhere from -501
    // to 1.
    for (const Axis* axis : {&horizontal_, &vertical_}) {
        const bool inside = axis->target.start <= axis->mask.start + acceptableDelta
                            && axis->target.end() >= axis->mask.end() - acceptableDelta;
        if (axis->target.size >= axis->mask.size && !inside)
            return false;
    }
    return true;
}

bool ScrollVQ::freeToScrollTD() const
{
    // Judged by size alone: a locked scroller still answers true when its content is taller than
    // the mask, and equal sizes answer false.
    return vertical_.contentExceedsMask();
}

bool ScrollVQ::freeToScrollLR() const
{
    return horizontal_.contentExceedsMask();
}

void ScrollVQ::setX(double x)
{
    moveWhole(horizontal_, x);
}

void ScrollVQ::setY(double y)
{
    moveWhole(vertical_, y);
}

// The mask, the catcher and both bars keep their places beside the mask.
void ScrollVQ::moveWhole(Axis& axis, double to)
{
    // The shift keeps the scroll offset, which the next lines then drop. With the mask at 100 and
    // the content at 40, moving to 300 first gives 300 and 240, and then the content's start is
    // set to 300 as well. Going through putContent keeps the next step from taking this for a move
    // from outside.
    shiftWhole(axis, to - axis.mask.start);
    axis.target.start = to;
    putContent(axis, to);
    axis.V = 0;
}

void ScrollVQ::shiftWhole(Axis& axis, double by)
{
    DisplayObject* const parts[] = {mouseLocker_.get(), scrollerMask_.get(), horizontal_.cursel.get(),
                                    vertical_.cursel.get()};
    for (DisplayObject* part : parts) {
        if (axis.horizontal)
            part->setX(part->x() + by);
        else
            part->setY(part->y() + by);
    }
    axis.mask.start += by;
    axis.target.start += by;
    // The content itself is not moved here, only the place remembered for it. After a move from
    // outside that brings the memory level with where the content already stands, so the same move
    // is not followed twice.
    if (axis.put)
        *axis.put += by;
}

// A content moved by someone else since the last step, as the stage manager
// moves an anchored part to its edge, takes the scroller with it: it scrolls
// from where the content now starts, not back to where it was. Only on the
// axes the step places; on a locked one the content is free to move (a page
// sliding in) under a mask that stays.
void ScrollVQ::followOutsideMoves()
{
    for (Axis* axis : {&horizontal_, &vertical_}) {
        if (!axis->put || !axis->unLocked)
            continue;
        const double at = axis->horizontal ? targ->x() : targ->y();
        // If the content was last put at 40 and is found at 65, the mask, the catcher, the bars
        // and the content's start all shift by 25, and the scroll offset stays the same.
        if (at != *axis->put)
            shiftWhole(*axis, at - *axis->put);
    }
}
