// The scroller's step: the drag sample while a finger drags, otherwise
// coasting with friction, the pull back from past an edge, auto-scroll and
// paging; then the content and the bars are placed.

#include "ScrollVQ.h"

#include <algorithm>
#include <cmath>

namespace {

// To the nearest whole number, halves upwards.
double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

} // namespace

void ScrollVQ::onFrame()
{
    step(true);
}

void ScrollVQ::step(bool frameDriven)
{
    followOutsideMoves();
    if (scrollLock)
        return;
    if (frameDriven && (vertical_.freeScroll || horizontal_.freeScroll)) {
        stretchBackground();
        const QSizeF size = measuredSize();
        if (vertical_.freeScroll)
            measureFreeAxis(vertical_, size.height());
        if (horizontal_.freeScroll)
            measureFreeAxis(horizontal_, size.width());
    }
    if (isScrolling)
        dragSample();
    else
        coast();
    place();
}

// A free axis follows the content's size; content that no longer exceeds
// the mask ends a drag, and a new size redraws the bar.
void ScrollVQ::measureFreeAxis(Axis& axis, double measured)
{
    axis.target.size = measured;
    if (axis.mask.size >= measured) {
        if (isScrolling)
            release();
    } else if (axis.lastSize != measured) {
        drawCursel(axis, true);
    }
}

void ScrollVQ::coast()
{
    for (Axis* axis : {&horizontal_, &vertical_}) {
        if (!axis->unLocked)
            continue;
        if (fadeTheCursel)
            fadeCursel(*axis, std::abs(axis->V) >= minAvailableScroll);
        axis->V *= mu;
    }
    slowDownAndEdges();
    if (holdsDragLock() && std::abs(horizontal_.V) + std::abs(vertical_.V) < minSpeedToUnlock)
        MouseUnLock();
}

void ScrollVQ::slowDownAndEdges()
{
    for (Axis* axis : {&horizontal_, &vertical_})
        if (std::abs(axis->V) < minV)
            axis->V *= slowDownToStopMu;
    for (Axis* axis : {&vertical_, &horizontal_}) {
        if (!axis->unLocked)
            continue;
        if (axis->mask.size < axis->target.size - minAreaToAutoScroll)
            axis->V += axis->autoScrollSpeed;
        pullBackFromEdges(*axis);
    }
    if (horizontal_.unLocked)
        stepPaging();
}

// Past an edge the speed is damped and the content pulled back; auto-scroll
// turns round there.
void ScrollVQ::pullBackFromEdges(Axis& axis)
{
    const double T = axis.mask.start;
    const double B = axis.mask.end();
    auto pull = [&](double to, double from, double direction) {
        axis.autoScrollSpeed = direction * std::abs(axis.autoScrollSpeed);
        axis.V = axis.V * mu2 + (to - from) / floatBackSpeed_free;
    };
    if (!axis.revert) {
        const double t = axis.target.start;
        const double b = axis.target.end();
        if (t > T)
            pull(T, t, -1);
        else if (b < B && t != T)
            pull(B, b, 1);
        return;
    }
    // Reverted, the rectangle's start is the content's far edge.
    const double far = axis.target.start;
    const double near = far - axis.target.size;
    if (far < B)
        pull(B, far, 1);
    else if (near > T && far != B)
        pull(T, near, -1);
}

// Pages are measured from the parent's origin, not from the mask's x.
void ScrollVQ::stepPaging()
{
    Axis& axis = horizontal_;
    const double s = stepSizes;
    if (s == 0 || !axis.contentExceedsMask() || isScrolling || !(stepBack || std::abs(axis.V) < stepMinSpeed))
        return;
    stepBack = true;
    const double x = axis.target.start;
    const double page =
        axis.revert ? std::max(axis.mask.size, roundHalfUp(std::min(axis.target.size, x) / s) * s)
                    : std::min(0.0, roundHalfUp(std::max(axis.mask.size - axis.target.size, x) / s) * s);
    stepV = (stepV + (page - x) / stepVF) * stepVMu;
    axis.V = (axis.V + stepV / stepVF2) * stepVMu2;
}

void ScrollVQ::place()
{
    for (Axis* axis : {&horizontal_, &vertical_})
        if (axis->unLocked)
            placeAxis(*axis);
}

void ScrollVQ::placeAxis(Axis& axis)
{
    axis.target.start += axis.V;
    putContent(axis, axis.target.start + axis.firstPose);
    const double range = axis.target.size - axis.mask.size;
    double fraction = axis.revert ? 1 + (axis.mask.start - (axis.target.start - axis.mask.size)) / range
                                  : (axis.mask.start - axis.target.start) / range;
    // Content exactly as long as the mask, at its rest place.
    if (std::isnan(fraction))
        fraction = axis.revert ? 1 : 0;
    axis.precent = std::clamp(fraction, 0.0, 1.0);
    setCursols(axis);
}
