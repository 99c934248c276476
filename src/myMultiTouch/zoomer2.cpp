/*
 * Turns the fingers on the stage into scaling and moving of registered containers. Touch listeners
 * maintain the list of fingers and announce start and stop; once per frame the list is reduced to
 * a scale factor and a shift, which are applied to the containers under the gesture centre. All
 * state is static: fingers, axis switches and the last measurement are shared, while scale, offset
 * and zoom limit belong to each entry.
 */
#include "myMultiTouch/zoomer2.h"

#include "platform/display/Stage.h"
#include "platform/events/TouchEvent.h"
#include "platform/runtime/Runtime.h"

#include <QLineF>

#include <algorithm>

namespace myMultiTouch {

using platform::display::Stage;
using platform::events::Event;
using platform::events::TouchEvent;

bool zoomer2::isSupport()
{
    Stage* stage = myStage;
    if (stage == nullptr) {
        platform::runtime::Runtime* runtime = platform::runtime::Runtime::current();
        stage = runtime != nullptr ? &runtime->stage() : nullptr;
    }
    return stage != nullptr && stage->touch().supportsTouch();
}

void zoomer2::zoomAct(Container* target, const QRectF& monitorRectangle, const Callback& onZoomed,
                      const Callback& onZoomEnds, bool moveOnlyWithTwoFinger, double MaxZoom)
{
    if (target == nullptr || !isSupport())
        return;
    if (myStage == nullptr)
        start(target);
    int i = indexOf(target);
    if (i < 0) {
        entries_.push_back({});
        i = static_cast<int>(entries_.size()) - 1;
    }
    Entry& e = entries_[static_cast<std::size_t>(i)];
    e.zoomAble = target;
    e.onZoomed = onZoomed ? onZoomed : Callback([] {});
    e.onZoomEnded = onZoomEnds ? onZoomEnds : Callback([] {});
    e.currentScale = e.targetedScale = target->scaleX();
    // NaN stands for no limit given and takes maxZoom as it is now; a later change of maxZoom
    // leaves this entry alone.
    e.myMaxZoom = std::isnan(MaxZoom) ? maxZoom : MaxZoom;
    e.lock = false;
    e.stageRectangle = monitorRectangle;
    e.moveOnlyWithTwoFinger = moveOnlyWithTwoFinger;
    // The present position becomes the origin from which offsets count, so refreshing a container
    // that was already moved makes that place its new origin.
    e.firstPoint = QPointF(target->x(), target->y());
    e.currentX = e.currentY = e.targetX = e.targetY = 0;
    // Adding the same listener twice changes nothing.
    target->addEventListener(Event::REMOVED_FROM_STAGE, listeners().removed);
}

void zoomer2::start(Container* target)
{
    Stage* stage = target->stage();
    if (stage == nullptr) {
        platform::runtime::Runtime* runtime = platform::runtime::Runtime::current();
        stage = runtime != nullptr ? &runtime->stage() : nullptr;
    }
    if (stage == nullptr)
        return;
    myStage = stage;
    if (platform::runtime::Runtime* runtime = platform::runtime::Runtime::current())
        runtime->application().addEventListener(Event::DEACTIVATE, listeners().deactivated);
    stage->touch().setInputMode(platform::display::InputMode::TouchPoint);
    stage->addEventListener(TouchEvent::TOUCH_BEGIN, listeners().begin);
    stage->addEventListener(TouchEvent::TOUCH_MOVE, listeners().move);
    stage->addEventListener(TouchEvent::TOUCH_END, listeners().end);
    stage->addEventListener(Event::ENTER_FRAME, listeners().frame);
}

void zoomer2::forgetRun()
{
    if (myStage != nullptr) {
        myStage->removeEventListener(TouchEvent::TOUCH_BEGIN, listeners().begin);
        myStage->removeEventListener(TouchEvent::TOUCH_MOVE, listeners().move);
        myStage->removeEventListener(TouchEvent::TOUCH_END, listeners().end);
        myStage->removeEventListener(Event::ENTER_FRAME, listeners().frame);
    }
    if (platform::runtime::Runtime* runtime = platform::runtime::Runtime::current())
        runtime->application().removeEventListener(Event::DEACTIVATE, listeners().deactivated);
    myStage = nullptr;
    entries_.clear();
    forgetFingers();
    lastTouches = 0;
    lastCenter = QPointF(-1, 0);
    lastWidth = std::numeric_limits<double>::infinity();
    moveX = moveY = scaling = true;
}

int zoomer2::indexOf(const Container* target)
{
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].zoomAble == target)
            return static_cast<int>(i);
    return -1;
}

double zoomer2::targetedScale(const Container* target)
{
    const int i = indexOf(target);
    return i < 0 ? 1 : entries_[static_cast<std::size_t>(i)].targetedScale;
}

// Goes back to scale 1, not to the scale found at registration, and to the registered position. It
// also lifts a lock, and no callback runs.
void zoomer2::resetZoom(Container* target)
{
    const int i = indexOf(target);
    if (i < 0)
        return;
    Entry& e = entries_[static_cast<std::size_t>(i)];
    e.currentScale = e.targetedScale = 1;
    target->setScaleX(1);
    target->setScaleY(1);
    target->setX(e.firstPoint.x());
    target->setY(e.firstPoint.y());
    e.currentX = e.currentY = e.targetX = e.targetY = 0;
    e.lock = false;
}

// The frame step passes over a locked entry, but fingers are still measured, so unlocking in
// mid-gesture goes on from the latest frame without a jump.
void zoomer2::LockTarget(Container* target)
{
    if (const int i = indexOf(target); i >= 0)
        entries_[static_cast<std::size_t>(i)].lock = true;
}

void zoomer2::unLockTarget(Container* target)
{
    if (const int i = indexOf(target); i >= 0)
        entries_[static_cast<std::size_t>(i)].lock = false;
}

// The flag is the state the axis takes: true lets it move, the default stops it. The scaling
// switch decides only while an axis is off, and both hold for every container.
void zoomer2::deactiveXMoving(bool activation, bool alowScale)
{
    moveX = activation;
    scaling = alowScale;
}

void zoomer2::deactiveYMoving(bool activation, bool alowScale)
{
    moveY = activation;
    scaling = alowScale;
}

// Fingers are forgotten even when the target is not registered, which breaks off a gesture on
// other containers too.
void zoomer2::unLoaded(Container* target)
{
    const int i = indexOf(target);
    forgetFingers();
    if (i >= 0)
        entries_.erase(entries_.begin() + i);
}

void zoomer2::removed(Event* e)
{
    // Only the container's own removal ends its registration, not that of a child.
    if (e->target() == e->currentTarget())
        unLoaded(qobject_cast<Container*>(e->currentTarget()));
}

void zoomer2::forgetFingers()
{
    touchPoints.clear();
}

void zoomer2::dispatchOnStage(const QString& type)
{
    if (myStage != nullptr)
        myStage->dispatchEvent(Event(type, true));
}

void zoomer2::touchBegin(TouchEvent* e)
{
    touchPoints.push_back({e->touchPointId(), e->stageX(), e->stageY()});
    if (touchPoints.size() > 1)
        dispatchOnStage(EVENT_ZOOM_STARTS);
}

void zoomer2::touchMove(TouchEvent* e)
{
    for (TouchData& t : touchPoints)
        if (t.ID == e->touchPointId()) {
            t.x = e->stageX();
            t.y = e->stageY();
        }
}

void zoomer2::touchEnd(TouchEvent* e)
{
    std::erase_if(touchPoints, [id = e->touchPointId()](const TouchData& t) { return t.ID == id; });
    // This is passed when one finger is left and again when none is, so the end is announced both
    // times, and to every entry, touched or not.
    if (touchPoints.size() >= 2)
        return;
    dispatchOnStage(EVENT_ZOOM_STOPED);
    // A callback may register or drop containers: run over a copy.
    std::vector<Callback> ends;
    for (const Entry& entry : entries_)
        ends.push_back(entry.onZoomEnded);
    for (const Callback& end : ends)
        end();
}

// Writes its results only when the previous frame had the same number of fingers, so the caller
// must preset 1, 0 and 0. Fingers 100 apart in one frame and 150 in the next give ds = 1.5.
void zoomer2::measure(double& ds, double& dx, double& dy)
{
    const int count = static_cast<int>(touchPoints.size());
    // When a finger joins or leaves, the centre can leap between a fingertip and the midpoint.
    // Such a frame only sets a new baseline, so the containers do not jump.
    const bool sameFingers = count == lastTouches;
    if (count == 0) {
        lastWidth = std::numeric_limits<double>::infinity();
        lastCenter.setX(-1);
    } else {
        QPointF c(touchPoints[0].x, touchPoints[0].y);
        if (count >= 2) {
            const QPointF b(touchPoints[1].x, touchPoints[1].y);
            const double w = QLineF(c, b).length();
            if (!std::isinf(lastWidth) && sameFingers && lastWidth > 0)
                ds = w / lastWidth;
            lastWidth = w;
            c = (c + b) / 2;
        }
        if (lastCenter.x() != -1 && sameFingers) {
            dx = c.x() - lastCenter.x();
            dy = c.y() - lastCenter.y();
        }
        lastCenter = c;
    }
    lastTouches = count;
}

QRectF zoomer2::controlRectangle(const Entry& entry)
{
    // The monitored rectangle lies in the parent's coordinates: mapped through
    // the parent it carries every ancestor's position and scale.
    const Container* parent = entry.zoomAble->parent();
    if (parent == nullptr)
        return entry.stageRectangle;
    return QRectF(parent->localToGlobal(entry.stageRectangle.topLeft()),
                  parent->localToGlobal(entry.stageRectangle.bottomRight()))
        .normalized();
}

void zoomer2::stepEntry(Entry& e, double ds, double dx, double dy)
{
    Container* target = e.zoomAble;
    if (target == nullptr || e.lock || target->stage() == nullptr)
        return;
    // The gesture centre must lie in both the container's bounds and its monitored area; otherwise
    // the whole step is skipped, the easing included.
    if (!target->getBounds(target->stage()).contains(lastCenter) || !controlRectangle(e).contains(lastCenter))
        return;
    const bool panAllowed = !e.moveOnlyWithTwoFinger || touchPoints.size() > 1;
    // onZoomed runs here for each movable axis even when the shift is 0, and before the container
    // is placed.
    if (moveX && panAllowed) {
        e.targetX += dx;
        e.onZoomed();
    }
    if (moveY && panAllowed) {
        e.targetY += dy;
        e.onZoomed();
    }
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires.
    // With limits 1 and 3, a scale of 2 and ds = 1.6 give 3, not 3.2.
    if ((moveX && moveY) || scaling)
        e.targetedScale = std::clamp(e.targetedScale * ds, minZoom, std::max(minZoom, e.myMaxZoom));
    if (ds != 1 && e.targetedScale != e.currentScale) {
        // Scaling works about the container's origin, so the origin is shifted to hold the point
        // under the fingers still. With an unscaled parent, origin 100, centre 300 and k = 1.5,
        // the shift is (100 - 300) * 0.5 = -100: content once 200 from the origin is now 300 from
        // 0, again at 300. Both offsets take the shift, so it is not eased.
        const double k = e.targetedScale / e.currentScale;
        const QPointF p = target->parent() != nullptr
            ? target->parent()->localToGlobal(e.firstPoint + QPointF(e.targetX, e.targetY))
            : e.firstPoint + QPointF(e.targetX, e.targetY);
        const double gx = (p.x() - lastCenter.x()) * (k - 1);
        const double gy = (p.y() - lastCenter.y()) * (k - 1);
        e.currentX += gx;
        e.targetX += gx;
        e.currentY += gy;
        e.targetY += gy;
    }
    const QRectF t = e.stageRectangle.translated(-e.firstPoint);
    const double s = e.targetedScale;
    // Keeps the scaled content over the rectangle: width 400 at x 0 with s = 2 allows offsets from
    // -400 to 0, and s = 1 allows only 0. The bounds are in order only for a scale of at least 1.
    const auto clampX = [&](double v) { return std::clamp(v, t.x() - t.width() * s + t.width(), t.x()); };
    const auto clampY = [&](double v) { return std::clamp(v, t.y() - t.height() * s + t.height(), t.y()); };
    e.currentX = clampX(e.currentX);
    e.targetX = clampX(e.targetX);
    e.currentY = clampY(e.currentY);
    e.targetY = clampY(e.targetY);
    // The easing is counted at 30 fps: the same time brings the same share.
    const double fps = myStage != nullptr ? myStage->frameRate() : 30;
    // With a divisor of 2 the share is 0.5 at 30 fps and about 0.293 at 60, where two frames
    // together again cover half the way.
    const double share = 1 - std::pow(1 - 1 / easingDivisor, 30 / fps);
    e.currentX += (e.targetX - e.currentX) * share;
    e.currentY += (e.targetY - e.currentY) * share;
    const double nx = e.firstPoint.x() + std::round(e.currentX);
    const double ny = e.firstPoint.y() + std::round(e.currentY);
    if (std::abs(nx - target->x()) > 1 || std::abs(ny - target->y()) > 1)
        dispatchOnStage(EVENT_ZOOM_STARTS);
    target->setX(nx);
    target->setY(ny);
    // The callback runs before the container takes the new scale, though targetedScale() already
    // returns it. Making both scales equal lets the next k cover only the next change.
    if (e.currentScale != e.targetedScale) {
        e.onZoomed();
        e.currentScale = e.targetedScale;
        target->setScaleX(e.targetedScale);
        target->setScaleY(e.targetedScale);
    }
}

void zoomer2::frame()
{
    // Measured once for all entries, because measuring replaces the baseline and a second call
    // would find no change.
    double ds = 1, dx = 0, dy = 0;
    measure(ds, dx, dy);
    // A callback may drop entries: step by container, not by position.
    std::vector<QPointer<Container>> order;
    for (const Entry& e : entries_)
        order.push_back(e.zoomAble);
    // The null test is needed because indexOf would match a destroyed container with an entry
    // whose own pointer has become null.
    for (const QPointer<Container>& c : order)
        if (const int i = indexOf(c); i >= 0 && c != nullptr)
            stepEntry(entries_[static_cast<std::size_t>(i)], ds, dx, dy);
}

const zoomer2::Listeners& zoomer2::listeners()
{
    // The initialisers must follow the member order of Listeners: begin, move, end, frame,
    // removed, deactivated.
    static const Listeners l{
        Callback([](TouchEvent* e) { touchBegin(e); }), Callback([](TouchEvent* e) { touchMove(e); }),
        Callback([](TouchEvent* e) { touchEnd(e); }),   Callback([] { frame(); }),
        Callback([](Event* e) { removed(e); }),         Callback([] { forgetFingers(); }),
    };
    return l;
}

} // namespace myMultiTouch
