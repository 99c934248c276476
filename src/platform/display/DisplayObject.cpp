#include "platform/display/DisplayObject.h"

#include "platform/display/Container.h"
#include "platform/display/Stage.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform::display {

namespace {
unsigned instanceCount = 0;
// The stamp a change made now gives; it moves on once a stamp equal to it has
// been read, so a change after the reading gives a larger one.
quint64 drawingClock = 1;
const QMetaObject* announced = nullptr;
QString announcedSymbol;
// The symbol of the object whose constructor took the announcement last.
QString claimedSymbol;

const QMetaObject* takeAnnounced()
{
    claimedSymbol = std::exchange(announcedSymbol, QString());
    return std::exchange(announced, nullptr);
}

// Whether `from` keeps `target` alive through the children and masks it holds.
bool holds(const DisplayObject* from, const DisplayObject* target)
{
    std::vector<const DisplayObject*> pending{from};
    while (!pending.empty()) {
        const DisplayObject* d = pending.back();
        pending.pop_back();
        if (d == target)
            return true;
        if (d->mask() != nullptr)
            pending.push_back(d->mask());
        if (const auto* c = qobject_cast<const Container*>(d))
            for (const auto& child : c->children())
                pending.push_back(child.get());
    }
    return false;
}
}  // namespace

QString takeAnnouncedSymbol()
{
    return std::exchange(claimedSymbol, QString());
}

void announceConstruction(const QMetaObject* meta, const QString& symbol)
{
    announced = meta;
    announcedSymbol = symbol;
}

// The first display object constructed after an announcement is the one the
// announcement was for: this constructor runs before any other of its class.
DisplayObject::DisplayObject() : unnamed_(++instanceCount), builtAs_(takeAnnounced())
{
}

const QString& DisplayObject::name() const
{
    if (unnamed_ != 0) {
        name_ = QStringLiteral("instance") + QString::number(unnamed_);
        unnamed_ = 0;
    }
    return name_;
}

DisplayObject::~DisplayObject()
{
    if (mask_)
        mask_->maskOf_ = nullptr;
}

void DisplayObject::setRotation(double degrees)
{
    double r = std::fmod(degrees, 360.0);
    if (r > 180)
        r -= 360;
    else if (r < -180)
        r += 360;
    movePart(rotation_, r);
}

void DisplayObject::setFilters(std::vector<graphics::Filter> filters)
{
    filters_ = std::move(filters);
    drawingChanged();
    placeChanged();
}

void DisplayObject::placeChanged()
{
    if (parent_ != nullptr)
        parent_->invalidateBounds();
}

void DisplayObject::lookChanged()
{
    if (parent_ != nullptr)
        parent_->drawingChanged();
}

// An object whose bounds are not kept has none kept above it either, so the
// walk up ends at the first such object.
void DisplayObject::invalidateBounds()
{
    for (const DisplayObject* d = this; d != nullptr && d->boundsKept_; d = d->parent_)
        d->boundsKept_ = false;
    drawingChanged();
}

// The stamps never shrink on the way up, so the walk ends at the first object
// already stamped with the clock: everything above it is too.
void DisplayObject::drawingChanged()
{
    for (DisplayObject* d = this; d != nullptr && d->drawingStamp_ != drawingClock; d = d->parent_)
        d->drawingStamp_ = drawingClock;
}

quint64 DisplayObject::drawingStamp() const
{
    if (drawingStamp_ == drawingClock)
        ++drawingClock;
    return drawingStamp_;
}

const std::optional<QRectF>& DisplayObject::cachedBounds() const
{
    if (!boundsKept_) {
        bool filtered = false;
        bounds_ = freshBounds(filtered);
        filteredInside_ = filtered;
        boundsKept_ = true;
    }
    return bounds_;
}

std::optional<QRectF> DisplayObject::cachedBoundsThrough(const QTransform& t) const
{
    const std::optional<QRectF>& b = cachedBounds();
    if (!b)
        return std::nullopt;
    return t.mapRect(*b);
}

bool DisplayObject::filteredInside() const
{
    cachedBounds();
    return filteredInside_;
}

std::optional<QRectF> DisplayObject::freshBounds(bool&) const
{
    return boundsThrough(QTransform());
}

void DisplayObject::setMask(DisplayObject* mask, MaskMode mode)
{
    if (mask != nullptr && holds(mask, this))
        throw std::invalid_argument("setMask: a mask cannot hold the object it masks");
    maskMode_ = mode;
    if (mask_)
        mask_->maskOf_ = nullptr;
    // A mask masks one object at a time: it leaves the one it had.
    if (mask != nullptr && mask->maskOf_ != nullptr && mask->maskOf_ != this)
        mask->maskOf_->mask_.reset();
    mask_ = mask ? mask->ref() : nullptr;
    if (mask_)
        mask_->maskOf_ = this;
    drawingChanged();
}

Stage* DisplayObject::stage() const
{
    return parent_ ? parent_->stage() : nullptr;
}

const DisplayObject* DisplayObject::root() const
{
    const DisplayObject* d = this;
    while (d->parent_ != nullptr)
        d = d->parent_;
    return d;
}

QTransform DisplayObject::localTransform() const
{
    QTransform t;
    t.translate(x_, y_);
    if (rotation_ != 0)
        t.rotate(rotation_);
    if (scaleX_ != 1 || scaleY_ != 1)
        t.scale(scaleX_, scaleY_);
    return t;
}

QTransform DisplayObject::concatenatedTransform() const
{
    QTransform t = localTransform();
    for (const DisplayObject* p = parent_; p != nullptr; p = p->parent_)
        t *= p->localTransform();
    return t;
}

QPointF DisplayObject::localToGlobal(QPointF point) const
{
    return concatenatedTransform().map(point);
}

QPointF DisplayObject::globalToLocal(QPointF point) const
{
    return concatenatedTransform().inverted().map(point);
}

bool DisplayObject::hitTestPoint(QPointF point, bool shape) const
{
    const QTransform toTop = concatenatedTransform();
    if (!shape) {
        const std::optional<QRectF> b = boundsThrough(toTop);
        return b && b->contains(point);
    }
    bool invertible = false;
    const QPointF local = toTop.inverted(&invertible).map(point);
    if (invertible && hitsContent(local))
        return true;
    auto* container = qobject_cast<const Container*>(this);
    return container != nullptr && !container->hitList(point).empty();
}

QRectF DisplayObject::getBounds(const DisplayObject* space) const
{
    QTransform t;
    if (space != nullptr && space != this)
        t = concatenatedTransform() * space->concatenatedTransform().inverted();
    std::optional<QRectF> b = boundsThrough(t);
    if (b)
        return *b;
    return QRectF(t.map(QPointF(0, 0)), QSizeF(0, 0));
}

double DisplayObject::width() const
{
    return placedSize().width();
}

double DisplayObject::height() const
{
    return placedSize().height();
}

// Whatever changes the bounds inside also moves the drawing stamp on.
QSizeF DisplayObject::placedSize() const
{
    const quint64 stamp = drawingStamp();
    const std::array<double, 5> place{x_, y_, scaleX_, scaleY_, rotation_};
    if (!placedSize_ || placedSize_->stamp != stamp || placedSize_->place != place) {
        const std::optional<QRectF> b = boundsThrough(localTransform());
        placedSize_ = PlacedSize{b ? b->size() : QSizeF(0, 0), stamp, place};
    }
    return placedSize_->size;
}

void DisplayObject::setWidth(double w)
{
    QTransform unscaled;
    unscaled.rotate(rotation_);
    std::optional<QRectF> b = boundsThrough(unscaled);
    if (!b || b->width() == 0)
        return;
    setScaleX(std::copysign(w / b->width(), scaleX_));
}

void DisplayObject::setHeight(double h)
{
    QTransform unscaled;
    unscaled.rotate(rotation_);
    std::optional<QRectF> b = boundsThrough(unscaled);
    if (!b || b->height() == 0)
        return;
    setScaleY(std::copysign(h / b->height(), scaleY_));
}

void DisplayObject::paintContent(QPainter&) const {}

std::optional<QRectF> DisplayObject::boundsThrough(const QTransform&) const
{
    return std::nullopt;
}

bool DisplayObject::hitsContent(QPointF) const
{
    return false;
}

QPainterPath DisplayObject::fillArea(const QTransform&) const
{
    return {};
}

events::EventDispatcher* DisplayObject::eventParent() const
{
    return parent_;
}

InteractiveObject::InteractiveObject() = default;

}  // namespace platform::display
