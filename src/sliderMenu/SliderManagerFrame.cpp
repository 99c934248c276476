// The side menu's frame step: where the open side wants to be, the root or
// the clips easing there, the menu frames following the opening, and the
// parts that keep their place on the screen.

#include "sliderMenu/SliderManager.h"

#include <algorithm>
#include <cmath>

namespace sliderMenu {

void SliderManager::onFrame()
{
    State& s = state();
    if (s.mouseFirstPose)
        updateDragMeasure();
    const QPointF target = targetOffset();
    if (moveStage)
        slideRoot(target);
    if (s.manageMenusFrames || !moveStage) {
        for (Side* menu : {&s.left, &s.top, &s.right, &s.bottom}) {
            if (!menu->registered())
                continue;
            if (s.manageMenusFrames)
                showFrames(*menu, target);
            if (!moveStage)
                moveClip(*menu, target);
        }
    }
    keepExcluded();
}

// The offset of the root (or of the open clip from its rest place): the
// finger's during a drag, else the open side's size; clamped to the side.
QPointF SliderManager::targetOffset()
{
    State& s = state();
    const Side* menu = openSide();
    if (menu == nullptr || !menu->registered())
        return {};
    const double size = menu->size;
    QPointF target;
    if (s.mouseFirstPose) {
        const QPointF start = *s.mouseFirstPose;
        if (menu->horizontal())
            target.rx() = moveStage ? s.pointer.x() - (start.x() - s.tempMouseFirstPose.x()) - s.firstDeltaPosition
                                    : s.pointer.x() - start.x();
        else
            target.ry() = s.pointer.y() - start.y();
    } else if (menu->name == LEFT_MENU) {
        target.rx() = size;
    } else if (menu->name == RIGHT_MENU) {
        target.rx() = -size;
    } else if (menu->name == TOP_MENU) {
        target.ry() = size;
    } else {
        target.ry() = -size;
    }
    if (menu->name == LEFT_MENU)
        target.rx() = std::clamp(target.x(), 0.0, size);
    else if (menu->name == RIGHT_MENU)
        target.rx() = std::clamp(target.x(), -size, 0.0);
    else if (menu->name == TOP_MENU)
        target.ry() = std::clamp(target.y(), 0.0, size);
    else
        target.ry() = std::clamp(target.y(), -size, 0.0);
    return target;
}

void SliderManager::slideRoot(QPointF target)
{
    DisplayObject* root = state().myRoot;
    if (root == nullptr)
        return;
    if (horizontalRegistered())
        root->setX(root->x() + (target.x() - root->x()) / animSpeed);
    if (verticalRegistered())
        root->setY(root->y() + (target.y() - root->y()) / animSpeed);
}

// The open side shows the share of its frames that it is open; with frame
// animation only it steps one frame towards that. Closed sides go back.
void SliderManager::showFrames(Side& menu, QPointF target)
{
    State& s = state();
    Clip& clip = *menu.clip;
    const int frames = clip.totalFrames();
    if (&menu != openSide()) {
        if (s.onlyFrameAnimation)
            clip.gotoAndStop(clip.currentFrame() - 2);
        else
            clip.gotoAndStop(1);
        return;
    }
    const DisplayObject* root = s.myRoot;
    const QPointF offset = moveStage && root != nullptr ? QPointF(root->x(), root->y()) : target;
    const double distance = std::hypot(offset.x(), offset.y());
    // A menu that does not slide is all the way open at once.
    const double share = menu.size > 0 ? std::min(1.0, distance / menu.size) : 1.0;
    const int f = std::min(frames, static_cast<int>(std::ceil(share * frames)));
    if (!s.onlyFrameAnimation)
        clip.gotoAndStop(std::max(1, f));
    else if (f < clip.currentFrame())
        clip.prevFrame();
    else if (f != clip.currentFrame())
        clip.nextFrame();
}

void SliderManager::moveClip(Side& menu, QPointF target)
{
    State& s = state();
    QPointF goal = menu.p;
    if (&menu == openSide() && !s.onlyFrameAnimation)
        goal += target;
    Clip& clip = *menu.clip;
    clip.setX(clip.x() + (goal.x() - clip.x()) / animSpeed);
    clip.setY(clip.y() + (goal.y() - clip.y()) / animSpeed);
}

void SliderManager::keepExcluded()
{
    State& s = state();
    const DisplayObject* root = s.myRoot;
    if (root == nullptr)
        return;
    for (std::size_t i = 0; i < s.excludesList.size(); ++i)
        if (DisplayObject* excluded = s.excludesList[i]) {
            excluded->setX(s.excludesPose[i].x() - root->x());
            excluded->setY(s.excludesPose[i].y() - root->y());
        }
}

} // namespace sliderMenu
