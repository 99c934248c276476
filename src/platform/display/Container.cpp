/*
 * Keeps a container's ordered child list in step with each child's parent pointer, and answers
 * bounds and hit questions by walking the tree below it. Placing a new child goes through
 * addChildAt, which takes it out of its old container and hands it to attach; removal ends in
 * removeChild. Both dispatch events in mid-change, so listeners can alter the tree and the code
 * checks the parent again afterwards. Changes to content drop the kept bounds upwards, while
 * changes of order only mark the drawing as changed. Hit testing relies on those kept bounds to
 * skip whole branches.
 */
#include "platform/display/Container.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace platform::display {

Container::Container() = default;

// Children can outlive the container through references held elsewhere, so their parent pointers
// are cleared here; no REMOVED events are sent.
Container::~Container()
{
    for (auto& c : children_)
        c->parent_ = nullptr;
}

DisplayObject* Container::addChild(const Ref<DisplayObject>& child)
{
    // A child already here can only move to an existing index, a new one is appended: with three
    // children, the first gives 2, the second 3.
    const int top = child->parent_ == this ? numChildren() - 1 : numChildren();
    return addChildAt(child, top);
}

DisplayObject* Container::addChildAt(const Ref<DisplayObject>& child, int index)
{
    if (!child)
        throw std::invalid_argument("addChild: no child");
    // contains walks up from this container, so this catches a child that is one of its ancestors.
    // Such a cycle would make every walk along the parents endless.
    if (child.get() == this ||
        (dynamic_cast<Container*>(child.get()) && static_cast<Container*>(child.get())->contains(this)))
        throw std::invalid_argument("addChild: a container cannot hold itself or an ancestor");
    // A child already here is only reordered, without events, and numChildren() is then out of
    // range as an index.
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return child.get();
    }
    // Checked before the child leaves its old container, so a bad index changes nothing.
    if (index < 0 || index > numChildren())
        throw std::out_of_range("addChildAt: index out of range");
    if (child->parent_ != nullptr) {
        child->parent_->removeChild(child.get());
        // Listeners to the removal may have shortened this list, so the index is brought back
        // within it.
        index = std::min(index, numChildren());
    }
    attach(child, index);
    return child.get();
}

// The child is in the list with its parent set before ADDED goes out, because the event bubbles
// along the parent pointers. A listener may take the child out again, hence the second look at the
// parent before the stage event.
void Container::attach(const Ref<DisplayObject>& child, int index)
{
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    invalidateBounds();
    child->dispatchEvent(events::Event(events::Event::ADDED, true));
    if (child->parent_ == this && stage() != nullptr)
        sendStageEvent(child.get(), events::Event::ADDED_TO_STAGE);
}

Ref<DisplayObject> Container::removeChild(DisplayObject* child)
{
    if (child == nullptr || child->parent_ != this)
        throw std::invalid_argument("removeChild: not a child of this container");
    // This reference keeps the child alive through its listeners and the erase, and is then handed
    // to the caller.
    Ref<DisplayObject> keep = child->ref();
    child->dispatchEvent(events::Event(events::Event::REMOVED, true));
    if (child->parent_ == this && stage() != nullptr)
        sendStageEvent(child, events::Event::REMOVED_FROM_STAGE);
    // A listener may already have moved it elsewhere.
    if (child->parent_ == this) {
        // The position is looked up only now, since listeners may have reordered the children.
        children_.erase(std::find(children_.begin(), children_.end(), keep));
        child->parent_ = nullptr;
        invalidateBounds();
    }
    return keep;
}

Ref<DisplayObject> Container::removeChildAt(int index)
{
    return removeChild(getChildAt(index));
}

void Container::removeChildren()
{
    // The list is read afresh on each turn, so changes made by listeners do no harm; a child they
    // add is removed as well.
    while (!children_.empty())
        removeChild(children_.back().get());
}

DisplayObject* Container::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("getChildAt: index out of range");
    return children_[index].get();
}

int Container::getChildIndex(const DisplayObject* child) const
{
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child)
            return i;
    return -1;
}

// The index counts in the list after the child is taken out: moving A to 2 in A, B, C gives B, C,
// A. Order does not affect the joined bounds, so those stay kept.
void Container::setChildIndex(DisplayObject* child, int index)
{
    const int from = getChildIndex(child);
    if (from < 0)
        throw std::invalid_argument("setChildIndex: not a child of this container");
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("setChildIndex: index out of range");
    Ref<DisplayObject> keep = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    drawingChanged();
}

void Container::swapChildren(DisplayObject* a, DisplayObject* b)
{
    const int ia = getChildIndex(a);
    const int ib = getChildIndex(b);
    if (ia < 0 || ib < 0)
        throw std::invalid_argument("swapChildren: not a child of this container");
    std::swap(children_[ia], children_[ib]);
    drawingChanged();
}

DisplayObject* Container::getChildByName(const QString& name) const
{
    for (const auto& c : children_)
        if (c->name() == name)
            return c.get();
    return nullptr;
}

bool Container::contains(const DisplayObject* object) const
{
    for (const DisplayObject* d = object; d != nullptr; d = d->parent_)
        if (d == this)
            return true;
    return false;
}

Graphics& Container::graphics()
{
    // Made on first use, so containers without vector drawing carry none. Later changes to the
    // drawing drop the kept bounds through the callback.
    if (!graphics_) {
        graphics_ = std::make_unique<Graphics>();
        graphics_->onChange([this] { invalidateBounds(); });
    }
    return *graphics_;
}

void Container::paintContent(QPainter& painter) const
{
    if (graphics_)
        graphics_->paint(painter);
}

bool Container::hitsContent(QPointF localPoint) const
{
    return graphics_ && graphics_->hits(localPoint);
}

std::optional<QRectF> Container::boundsThrough(const QTransform& t) const
{
    std::optional<QRectF> result;
    if (graphics_)
        result = graphics_->bounds(t);
    for (const auto& c : children_) {
        // The child's own transform comes first, then the way outwards. A child that draws nothing
        // gives no rectangle and so doesn't stretch the result.
        std::optional<QRectF> b = c->boundsThrough(c->localTransform() * t);
        if (b)
            result = result ? result->united(*b) : *b;
    }
    return result;
}

// Works in the container's own coordinates from the children's kept bounds, so only branches that
// changed are measured again. Mapping a kept rectangle through a rotation gives the box around it,
// which can be larger than what boundsThrough finds.
std::optional<QRectF> Container::freshBounds(bool& filteredInside) const
{
    std::optional<QRectF> result;
    if (graphics_)
        result = graphics_->bounds(QTransform());
    for (const auto& c : children_) {
        filteredInside = filteredInside || !c->filters().empty() || c->filteredInside();
        if (const std::optional<QRectF> b = c->cachedBoundsThrough(c->localTransform()))
            result = result ? result->united(*b) : *b;
    }
    return result;
}

QPainterPath Container::fillArea(const QTransform& t) const
{
    QPainterPath area = graphics_ ? graphics_->fillArea(t) : QPainterPath();
    for (const auto& c : children_)
        area.addPath(c->fillArea(c->localTransform() * t));
    return area;
}

// The nearest interactive object is the first candidate, and each later match in the second loop
// replaces it. With touchChildren off on both a row and the page around it, a shape in the row
// gives the page. Touches disabled on the final owner mean no target; they don't pass on to its
// parent.
InteractiveObject* touchTargetOf(DisplayObject* node)
{
    InteractiveObject* owner = nullptr;
    for (DisplayObject* d = node; d != nullptr && owner == nullptr; d = d->parent())
        owner = qobject_cast<InteractiveObject*>(d);
    // The outermost container that keeps touches from its children takes them.
    for (Container* c = node->parent(); c != nullptr; c = c->parent())
        if (!c->touchChildren())
            owner = c;
    return owner != nullptr && owner->touchEnabled() ? owner : nullptr;
}

void Container::collectHits(QPointF stagePoint, const QTransform& toStage, std::vector<Hit>& hits) const
{
    for (const auto& c : children_) {
        if (!c->visible() || c->isMask())
            continue;
        const QTransform t = c->localTransform() * toStage;
        // Nothing in a branch that draws nowhere near the point can be hit: a
        // press on a long page tests the few rows around it, not all of them.
        const std::optional<QRectF> area = c->cachedBoundsThrough(t);
        if (!area || !area->contains(stagePoint))
            continue;
        if (DisplayObject* m = c->mask()) {
            // The mask is placed by its own ancestors, not by the object it masks. A point outside
            // it drops the object with everything inside.
            if (!m->fillArea(m->concatenatedTransform()).contains(stagePoint))
                continue;
        }
        bool invertible = false;
        const QPointF local = t.inverted(&invertible).map(stagePoint);
        // A container's own drawing is recorded before its children's, which keeps the hits in
        // drawing order.
        if (invertible && c->hitsContent(local))
            hits.push_back({c.get(), touchTargetOf(c.get())});
        if (auto* container = qobject_cast<Container*>(c.get()))
            container->collectHits(stagePoint, t, hits);
    }
}

std::vector<Hit> Container::hitList(QPointF stagePoint, bool touchableOnly) const
{
    std::vector<Hit> hits;
    // Starts from the children, so this container's own drawing never appears in the list.
    collectHits(stagePoint, concatenatedTransform(), hits);
    if (touchableOnly)
        hits.erase(std::remove_if(hits.begin(), hits.end(), [](const Hit& h) { return h.touchTarget == nullptr; }),
                   hits.end());
    return hits;
}

InteractiveObject* Container::touchTargetAt(QPointF stagePoint) const
{
    const std::vector<Hit> hits = hitList(stagePoint, true);
    // The last hit is the topmost. Nodes without a target were left out, so they don't block a
    // touchable one beneath them.
    return hits.empty() ? nullptr : hits.back().touchTarget;
}

void sendStageEvent(DisplayObject* node, const QString& type)
{
    Ref<DisplayObject> keep = node->ref();
    node->dispatchEvent(events::Event(type));
    if (auto* container = qobject_cast<Container*>(node)) {
        // A copy, because listeners may add or remove children while the loop runs.
        const std::vector<Ref<DisplayObject>> children = container->children();
        for (const auto& c : children)
            sendStageEvent(c.get(), type);
    }
}

}  // namespace platform::display
