// The finger side of the side menu: the press, the watching of the first
// movement that decides whether the press drags a menu, and the release with
// its fling, quick-tap and settling rules.

#include "sliderMenu/SliderManager.h"

#include "ScrollVQ.h"
#include "platform/events/MouseEvent.h"
#include "popForm/PopMenu.h"

#include <cmath>

namespace sliderMenu {

using platform::events::MouseEvent;

void SliderManager::followPointer(MouseEvent* e)
{
    state().pointer = e->stagePoint();
}

void SliderManager::onPress(MouseEvent* e)
{
    State& s = state();
    s.pointer = e->stagePoint();
    if (lock_flag || popForm::PopMenu::isOpen())
        return;
    s.tempMouseFirstPose = s.pointer;
    s.lastX = s.pointer.x();
    s.lastTime = now();
    s.deltaDraggedX = 0;
    startWatching();
    if (outsideOpenMenu(s.pointer))
        s.readyToCloseMenuOnMouseUp = now();
    else
        s.readyToCloseMenuOnMouseUp.reset();
}

// Outside the open left or right menu: beside its origin on the side away
// from the screen's edge.
bool SliderManager::outsideOpenMenu(QPointF stagePoint)
{
    State& s = state();
    if (s.currentDraggingPose == LEFT_MENU && s.left.registered())
        return s.left.clip->globalToLocal(stagePoint).x() > 0;
    if (s.currentDraggingPose == RIGHT_MENU && s.right.registered())
        return s.right.clip->globalToLocal(stagePoint).x() < 0;
    return false;
}

// A scroller that takes the drag sends its lock up to the stage: from then on
// this press is the scroller's.
void SliderManager::startWatching()
{
    State& s = state();
    if (s.watching || s.myStage == nullptr)
        return;
    s.watching = true;
    s.myStage->addEventListener(MouseEvent::MOUSE_MOVE, listeners().watch, false, -1);
    s.myStage->addEventListener(ScrollVQ::LOCK_SCROLL_TILL_MOUSE_UP, listeners().scrollLocked);
}

void SliderManager::stopWatching()
{
    State& s = state();
    if (!s.watching || s.myStage == nullptr)
        return;
    s.watching = false;
    s.myStage->removeEventListener(MouseEvent::MOUSE_MOVE, listeners().watch, false);
    s.myStage->removeEventListener(ScrollVQ::LOCK_SCROLL_TILL_MOUSE_UP, listeners().scrollLocked);
}

void SliderManager::onWatchedMove(MouseEvent* e)
{
    State& s = state();
    s.pointer = e->stagePoint();
    const QPointF moved = s.pointer - s.tempMouseFirstPose;
    const double lockDistance = ScrollVQ::minScrollToLock;
    if ((horizontalRegistered() && std::abs(moved.x()) > lockDistance)
        || (verticalRegistered() && std::abs(moved.y()) > lockDistance)) {
        stopWatching();
        startDragOrClose();
    }
}

// The first movement past the lock distance decides: an open left or right
// menu follows the finger from anywhere, a closed one only from its edge zone.
void SliderManager::startDragOrClose()
{
    State& s = state();
    s.mouseFirstPose = s.pointer;
    QPointF& start = *s.mouseFirstPose;
    const QPointF press = s.tempMouseFirstPose;
    const QString& open = s.currentDraggingPose;
    if (s.left.registered() && (open == LEFT_MENU || press.x() < resolution)) {
        if (open == LEFT_MENU && !moveStage)
            start.rx() -= s.left.clip->x() - s.left.p.x();
        s.currentDraggingPose = LEFT_MENU;
        s.firstDeltaPosition = start.x() - s.myRoot->x();
    } else if (s.right.registered() && (open == RIGHT_MENU || press.x() > s.right.clip->x() - resolution)) {
        if (open == RIGHT_MENU && !moveStage)
            start.rx() += s.right.size;
        s.currentDraggingPose = RIGHT_MENU;
        s.firstDeltaPosition = s.myRoot->globalToLocal(s.pointer).x();
    } else if (s.top.registered() && s.pointer.y() < resolution && open != TOP_MENU) {
        s.currentDraggingPose = TOP_MENU;
    } else if (s.bottom.registered() && s.pointer.y() > s.bottom.clip->y() - resolution && open != BOTTOM_MENU) {
        s.currentDraggingPose = BOTTOM_MENU;
    } else {
        s.mouseFirstPose.reset();
        const Side* menu = openSide();
        if (menu != nullptr && !(menu->registered() && menu->clip->hitTestPoint(s.pointer, true)))
            s.currentDraggingPose.clear();
    }
}

// How fast the finger went lately: the movement since the last update, on
// top of the earlier measure divided by the 4-ms steps that have passed.
void SliderManager::updateDragMeasure()
{
    State& s = state();
    const auto steps = static_cast<double>((now() - s.lastTime) / 4);
    s.deltaDraggedX = s.deltaDraggedX / std::max(1.0, steps) + (s.pointer.x() - s.lastX);
    s.lastX = s.pointer.x();
    s.lastTime = now();
}

void SliderManager::onRelease(MouseEvent* e)
{
    State& s = state();
    s.pointer = e->stagePoint();
    stopWatching();
    updateDragMeasure();
    if (flung())
        return;
    if (s.readyToCloseMenuOnMouseUp && now() - *s.readyToCloseMenuOnMouseUp < quickTapMs
        && outsideOpenMenu(s.pointer)) {
        s.readyToCloseMenuOnMouseUp.reset();
        closeOnNextTurn();
        return;
    }
    if (!lock_flag)
        settle();
    s.mouseFirstPose.reset();
}

// A quick flick of an open left or right menu decides on its own: towards
// the edge it closes (on the next turn), the other way it opens.
bool SliderManager::flung()
{
    State& s = state();
    if (std::abs(s.deltaDraggedX) <= minSpeedToActivateDrag)
        return false;
    const bool left = s.currentDraggingPose == LEFT_MENU;
    if (!left && s.currentDraggingPose != RIGHT_MENU)
        return false;
    if (left ? s.deltaDraggedX < 0 : s.deltaDraggedX > 0)
        closeOnNextTurn();
    else
        s.mouseFirstPose.reset();
    return true;
}

// After a finger drag the menu stays open only when dragged past half its size.
void SliderManager::settle()
{
    State& s = state();
    const Side* menu = openSide();
    if (!s.mouseFirstPose || menu == nullptr)
        return;
    const double half = menu->size / 2;
    const QPointF moved = s.pointer - *s.mouseFirstPose;
    const double rootX = s.myRoot != nullptr ? s.myRoot->x() : 0;
    bool close = false;
    if (menu->name == LEFT_MENU)
        close = moveStage ? rootX < half : moved.x() < half;
    else if (menu->name == RIGHT_MENU)
        close = moveStage ? rootX > -half : moved.x() > -half;
    else if (menu->name == TOP_MENU)
        close = moved.y() < half;
    else
        close = -moved.y() < half;
    if (close)
        s.currentDraggingPose.clear();
}

} // namespace sliderMenu
