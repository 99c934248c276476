#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

#include <memory>

#include <vector>

namespace platform::display {

// One entry of a hit list: a node under the point and the interactive object
// that a touch there would reach (none when touches are off on its way).
struct Hit {
    DisplayObject* node;
    InteractiveObject* touchTarget;
};

// A display object with children, drawn in child order (the last on top).
//
// Adding a child sends ADDED (bubbling) from it and, when the container is on
// the stage, ADDED_TO_STAGE to the child and to every node inside it. Removing
// sends REMOVED (bubbling) and REMOVED_FROM_STAGE the same way, while the
// child is still in place. A child added to another container first leaves its
// old one; it stays the same object.
class Container : public InteractiveObject {
    Q_OBJECT
public:
    Q_INVOKABLE Container();
    ~Container() override;

    DisplayObject* addChild(const Ref<DisplayObject>& child);
    DisplayObject* addChild(DisplayObject* child) { return addChild(child->ref()); }
    // Index 0 is the bottom; numChildren() appends. Out of range throws std::out_of_range.
    DisplayObject* addChildAt(const Ref<DisplayObject>& child, int index);
    DisplayObject* addChildAt(DisplayObject* child, int index) { return addChildAt(child->ref(), index); }
    // Throws std::invalid_argument when the object is not a child.
    Ref<DisplayObject> removeChild(DisplayObject* child);
    Ref<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    // -1 when the object is not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    DisplayObject* getChildByName(const QString& name) const;
    // True for this container and everything inside it.
    bool contains(const DisplayObject* object) const;
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }

    // Whether touches on the children reach them; when off, this container
    // takes them as one piece.
    bool touchChildren() const { return touchChildren_; }
    void setTouchChildren(bool v) { touchChildren_ = v; }

    // Every node whose own drawing lies under a point of the stage (shapes,
    // bitmaps, native-view placeholders, containers with vector drawing), in
    // drawing order, bottom first. Hidden nodes, masks and points outside a
    // mask don't count. With touchableOnly, nodes that no touch would reach
    // are skipped.
    std::vector<Hit> hitList(QPointF stagePoint, bool touchableOnly = false) const;
    // The interactive object that a touch at a stage point reaches, or none.
    InteractiveObject* touchTargetAt(QPointF stagePoint) const;

    // Vector drawing of the container itself, beneath its children.
    Graphics& graphics();

    bool hasContent() const override { return graphics_ && !graphics_->empty(); }
    void paintContent(QPainter& painter) const override;
    std::optional<QRectF> boundsThrough(const QTransform& t) const override;
    bool hitsContent(QPointF localPoint) const override;
    QPainterPath fillArea(const QTransform& t) const override;

protected:
    std::optional<QRectF> freshBounds(bool& filteredInside) const override;

private:
    void attach(const Ref<DisplayObject>& child, int index);
    void collectHits(QPointF stagePoint, const QTransform& toStage, std::vector<Hit>& hits) const;

    std::vector<Ref<DisplayObject>> children_;
    bool touchChildren_ = true;
    std::unique_ptr<Graphics> graphics_;
};

// The interactive object that a touch on `node` reaches, following the touch
// flags of its ancestors, or none.
InteractiveObject* touchTargetOf(DisplayObject* node);

// Sends ADDED_TO_STAGE or REMOVED_FROM_STAGE to a node and every node inside it.
void sendStageEvent(DisplayObject* node, const QString& type);

}  // namespace platform::display
