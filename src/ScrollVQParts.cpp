// What a scroller adds to its content's parent: the mask (with soft edges
// when asked), the transparent click catcher over it and the two bars.

#include "ScrollVQ.h"

#include "TamriskLogger.h"

#include <QColor>

#include <cmath>

using platform::display::Container;
using platform::display::Graphics;
using platform::display::MaskMode;
using platform::display::Shape;

namespace {

// A strip whose alpha goes from 1 at `inner` to 0 at `edge`, padded beyond.
void fadeStrip(Graphics& graphics, const QRectF& strip, QPointF inner, QPointF edge)
{
    graphics.beginLinearGradientFill(inner, edge, {{0, QColor(0, 0, 0, 255)}, {1, QColor(0, 0, 0, 0)}});
    graphics.drawRect(strip.x(), strip.y(), strip.width(), strip.height());
    graphics.endFill();
}

} // namespace

void ScrollVQ::buildParts()
{
    const QRectF area = maskRect();
    mouseLocker_ = platform::display::make<Container>();
    mouseLocker_->setName(QStringLiteral("mouseLocker"));
    mouseLocker_->graphics().beginFill(0xFF0000, 0.5);
    mouseLocker_->graphics().drawRect(0, 0, area.width(), area.height());
    mouseLocker_->graphics().endFill();
    mouseLocker_->setX(area.x());
    mouseLocker_->setY(area.y());
    mouseLocker_->setAlpha(0);
    mouseLocker_->setVisible(false);
    scrollerMask_ = platform::display::make<Shape>();
    scrollerMask_->setName(QStringLiteral("scrollerMask"));
    horizontal_.cursel = platform::display::make<Shape>();
    horizontal_.cursel->setName(QStringLiteral("curselLeftRight"));
    vertical_.cursel = platform::display::make<Shape>();
    vertical_.cursel->setName(QStringLiteral("curselTopDown"));
    drawCursel(horizontal_, false);
    drawCursel(vertical_, false);
}

// A solid rectangle; with soft edges, the scrolling axis fades over
// fadeDimension at both ends (the vertical one when both are free).
void ScrollVQ::setMask()
{
    double edgeX = 0;
    double edgeY = 0;
    if (fadeEdges && vertical_.freeScroll)
        edgeY = fadeDimension;
    else if (fadeEdges && horizontal_.freeScroll)
        edgeX = fadeDimension;
    const QRectF area = maskRect();
    const double w = area.width();
    const double h = area.height();
    Graphics& graphics = scrollerMask_->graphics();
    graphics.clear();
    graphics.beginFill(0x000000, 1);
    graphics.drawRect(edgeX, edgeY, w - 2 * edgeX, h - 2 * edgeY);
    graphics.endFill();
    if (edgeY > 0) {
        fadeStrip(graphics, QRectF(0, 0, w, edgeY), QPointF(0, edgeY), QPointF(0, 0));
        fadeStrip(graphics, QRectF(0, h - edgeY, w, edgeY), QPointF(0, h - edgeY), QPointF(0, h));
    }
    if (edgeX > 0) {
        fadeStrip(graphics, QRectF(0, 0, edgeX, h), QPointF(edgeX, 0), QPointF(0, 0));
        fadeStrip(graphics, QRectF(w - edgeX, 0, edgeX, h), QPointF(w - edgeX, 0), QPointF(w, 0));
    }
    scrollerMask_->setX(area.x());
    scrollerMask_->setY(area.y());
    targ->parent()->addChild(scrollerMask_);
    // Soft edges need the alpha mask, which the renderer draws through a layer.
    targ->setMask(scrollerMask_.get(), fadeEdges ? MaskMode::Alpha : MaskMode::Hard);
}

// A bar as long as the mask's share of the content. Built beside the mask's
// right edge when the mask is narrower than the design (reaching past it);
// a redraw, for a new content size, always sets it inside.
void ScrollVQ::drawCursel(Axis& axis, bool redraw)
{
    const double mask = axis.mask.size;
    const double length = mask / axis.target.size * mask;
    // Content of no size gives no bar rather than one of endless length.
    const bool drawn = std::isfinite(length) && length > 0;
    axis.currselArea = drawn ? mask - length - 2 * currselMargin - 2 * currselW : 0;
    Graphics& graphics = axis.cursel->graphics();
    graphics.clear();
    if (drawn) {
        graphics.beginFill(cursolCollor, cursolAlpha);
        if (axis.horizontal)
            graphics.drawRoundRect(0, 0, length, currselW, currselRound, currselRound);
        else
            graphics.drawRoundRect(0, 0, currselW, length, currselRound, currselRound);
        graphics.endFill();
    }
    const QRectF area = maskRect();
    if (axis.horizontal) {
        axis.cursel->setX(area.x() + currselMargin + currselW);
        axis.cursel->setY(area.y() + currselMargin);
    } else {
        const bool narrow = !redraw && area.width() < platform::display::Stage::DESIGN_WIDTH;
        axis.cursel->setX(area.right() - currselMargin - (narrow ? 0 : currselW));
        axis.cursel->setY(area.y() + currselMargin + currselW);
    }
    if (redraw) {
        axis.lastSize = axis.target.size;
        TamriskLogger::log("These lines was increase performance");
    }
}

void ScrollVQ::setCursols(Axis& axis)
{
    const double along = axis.currselArea * axis.precent + axis.mask.start + currselMargin + currselW;
    if (axis.horizontal)
        axis.cursel->setX(along);
    else
        axis.cursel->setY(along);
}

void ScrollVQ::fadeCursel(Axis& axis, bool in)
{
    const double alpha = axis.cursel->alpha();
    if (in && alpha < 1)
        axis.cursel->setAlpha(alpha + fadeInSpeed);
    else if (!in && alpha > 0)
        axis.cursel->setAlpha(alpha - fadeOutSpeed);
}

void ScrollVQ::setCurselsAlpha(double alpha)
{
    horizontal_.cursel->setAlpha(alpha);
    vertical_.cursel->setAlpha(alpha);
}

void ScrollVQ::addCursels()
{
    for (Axis* axis : {&horizontal_, &vertical_})
        if (axis->unLocked)
            targParent->addChild(axis->cursel);
}

void ScrollVQ::removeCursels()
{
    for (Axis* axis : {&horizontal_, &vertical_})
        if (axis->unLocked)
            removeFromParent(axis->cursel.get());
}

void ScrollVQ::removeFromParent(DisplayObject* part)
{
    if (part != nullptr && part->parent() != nullptr)
        part->parent()->removeChild(part);
}
