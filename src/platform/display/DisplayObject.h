#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/graphics/Filters.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <array>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class QPainter;

namespace platform::display {

class Container;
class Stage;

// Display objects are shared: a container holds its children, code may hold
// them too, and an object lives as long as anyone holds it.
template <class T>
using Ref = std::shared_ptr<T>;

class DisplayObject;

// Tells the next display object to be constructed which class it is being
// made as, so that its base constructors can build it from the symbol linked
// to that class (a base constructor cannot ask for the most derived class),
// or, when a symbol is named, from that symbol.
void announceConstruction(const QMetaObject* meta, const QString& symbol = {});
// The symbol announced for the display object constructed last; taken once,
// by the clip constructor.
QString takeAnnouncedSymbol();

template <class T, class... A>
Ref<T> make(A&&... args)
{
    if constexpr (std::is_base_of_v<DisplayObject, T>)
        announceConstruction(&T::staticMetaObject);
    return std::make_shared<T>(std::forward<A>(args)...);
}

// How a mask cuts: by the area of its fills, or softly by its drawn alpha.
enum class MaskMode { Hard, Alpha };

// How an object is laid over what is drawn beneath it: normally, or erasing
// it (what the object draws clears what lies beneath, by its alpha; best
// drawn into a layer of its own, such as a snapshot of its parent).
enum class BlendMode { Normal, Erase };

// Anything in the display tree: a position, scale, rotation (degrees), alpha,
// visibility and an optional mask, inside at most one container.
class DisplayObject : public events::EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
    Q_OBJECT
public:
    Q_INVOKABLE DisplayObject();
    ~DisplayObject() override;

    // The instance name; unnamed instances are "instance1", "instance2" and so on.
    const QString& name() const;
    void setName(const QString& name)
    {
        name_ = name;
        unnamed_ = 0;
    }

    double x() const { return x_; }
    void setX(double v) { movePart(x_, v); }
    double y() const { return y_; }
    void setY(double v) { movePart(y_, v); }
    double scaleX() const { return scaleX_; }
    void setScaleX(double v) { movePart(scaleX_, v); }
    double scaleY() const { return scaleY_; }
    void setScaleY(double v) { movePart(scaleY_, v); }
    // Degrees clockwise, kept between -180 and 180.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    // Opacity, 1 opaque, 0 transparent; kept as set, drawn clamped to 0..1.
    double alpha() const { return alpha_; }
    void setAlpha(double v) { lookPart(alpha_, v); }
    bool visible() const { return visible_; }
    void setVisible(bool v) { lookPart(visible_, v); }

    // The mask: only the parts of this object inside the mask's fills are drawn
    // and hit; an alpha mask lets each part show as much as the mask's alpha
    // there (hits still follow its fills). The mask itself is not drawn.
    // A mask that holds this object (is it, contains it, or is masked by
    // something that does) would keep both alive for ever: it throws
    // std::invalid_argument and nothing changes.
    DisplayObject* mask() const { return mask_.get(); }
    void setMask(DisplayObject* mask, MaskMode mode = MaskMode::Hard);
    MaskMode maskMode() const { return maskMode_; }
    // True while this object is some object's mask.
    bool isMask() const { return maskOf_ != nullptr; }

    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { lookPart(blendMode_, mode); }

    // Filters the renderer applies, in order, to the drawn object and its children.
    const std::vector<graphics::Filter>& filters() const { return filters_; }
    void setFilters(std::vector<graphics::Filter> filters);

    Container* parent() const { return parent_; }
    // The stage when this object is on the display, else none.
    virtual Stage* stage() const;
    // The top of the chain of parents (this object when it has no parent).
    const DisplayObject* root() const;

    // The drawn size in the parent's coordinates, including alpha-0 fills and
    // hidden children. Setting it scales the object.
    double width() const;
    virtual void setWidth(double w);
    double height() const;
    virtual void setHeight(double h);

    // The bounds of the drawn content in the coordinates of `space` (none: this
    // object's own coordinates). An object with no content has empty bounds at
    // its origin.
    QRectF getBounds(const DisplayObject* space) const;

    // Bounds kept between frames, for what asks them often: the renderer tests
    // them against the view to skip what lies outside it, a scroller measures
    // its content by them.
    //
    // cachedBounds() is the area of this object's content and of everything
    // inside it (hidden children and masks included, as getBounds counts
    // them) in this object's own coordinates, or none when nothing inside
    // draws. Each child counts with the upright rectangle around its own
    // cached bounds in this object's coordinates, so under rotation they can
    // be larger than getBounds(this), never smaller. They are worked out when
    // first asked and kept until the content changes (a drawing command, a new
    // picture, text or size of a field), a child comes or goes, or a child
    // moves, scales or rotates (the child's own are kept then); asking again
    // in between costs nothing, and a change works out again only the objects
    // on its way up.
    const std::optional<QRectF>& cachedBounds() const;
    // The cached bounds mapped by `t`: the upright rectangle around them.
    std::optional<QRectF> cachedBoundsThrough(const QTransform& t) const;
    // Whether something inside this object (not the object itself) has
    // filters, which draw past the bounds; kept with the bounds.
    bool filteredInside() const;
    // For content that changes other than through this object's own setters:
    // the cached bounds of this object and of the containers above it are
    // worked out again when next asked, and their drawing counts as changed.
    void invalidateBounds();

    // A stamp of what this object and everything inside it draw in its own
    // coordinates: it grows whenever that may have changed (content, children
    // coming, going, reordered, moved or faded, masks, filters, blend modes),
    // and stays while nothing did. Its own place, alpha and visibility count
    // for its parent, not for itself. What keeps a drawing of the object (the
    // renderer's layers) keeps the stamp with it and draws again when it grew.
    quint64 drawingStamp() const;
    // For drawing that changes without changing bounds: the stamps of this
    // object and of the containers above it grow.
    void drawingChanged();

    // From this object's coordinates to the top of its tree and back.
    QPointF localToGlobal(QPointF point) const;
    QPointF globalToLocal(QPointF point) const;
    // Whether a point at the top of the tree lies in this object's bounds or,
    // with `shape`, on what it draws (hidden parts and masked-off parts not).
    bool hitTestPoint(QPointF point, bool shape = false) const;

    // Position, rotation and scale as one matrix (points map local to parent).
    QTransform localTransform() const;
    // Local to the top of the tree.
    QTransform concatenatedTransform() const;

    // The shared owner of this object (it must have been made with make<T>()).
    Ref<DisplayObject> ref() { return shared_from_this(); }

    // The class this object was announced as when it was made (by make<T>()
    // or the class registry), or none.
    const QMetaObject* builtAs() const { return builtAs_; }

    // Whether this object draws anything itself (besides its children).
    virtual bool hasContent() const { return false; }
    // Content of this object alone, in its own coordinates.
    virtual void paintContent(QPainter& painter) const;
    // Bounds of the content of this object and its descendants, mapped by `t`.
    virtual std::optional<QRectF> boundsThrough(const QTransform& t) const;
    // Whether the point (own coordinates) lies on this object's own content.
    virtual bool hitsContent(QPointF localPoint) const;
    // The filled area of this object and its descendants mapped by `t`, as used
    // when this object is a mask.
    virtual QPainterPath fillArea(const QTransform& t) const;

    events::EventDispatcher* eventParent() const override;

protected:
    // The content's bounds and the flag of filters inside, afresh: the
    // content alone by default; a container adds its children's cached ones.
    virtual std::optional<QRectF> freshBounds(bool& filteredInside) const;

private:
    friend class Container;

    // Sets a part of the object's place in its parent, which changes the parent's bounds.
    void movePart(double& part, double v)
    {
        if (part == v)
            return;
        part = v;
        placeChanged();
    }
    void placeChanged();
    // Sets a part of how the object is laid on its parent (alpha, visibility,
    // blending): its parent's drawing changes, no bounds do.
    template <class T>
    void lookPart(T& part, T v)
    {
        if (part == v)
            return;
        part = v;
        lookChanged();
    }
    void lookChanged();

    // The default name is written out when first asked for: most objects are
    // named by their layout straight after they are made.
    mutable QString name_;
    mutable unsigned unnamed_ = 0;
    const QMetaObject* builtAs_;
    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    Ref<DisplayObject> mask_;
    MaskMode maskMode_ = MaskMode::Hard;
    BlendMode blendMode_ = BlendMode::Normal;
    std::vector<graphics::Filter> filters_;
    DisplayObject* maskOf_ = nullptr;
    Container* parent_ = nullptr;
    mutable std::optional<QRectF> bounds_;
    mutable bool boundsKept_ = false;
    mutable bool filteredInside_ = false;
    quint64 drawingStamp_ = 0;
    // The drawn size in the parent's coordinates, with the drawing stamp and
    // the place it was measured at: a list measures each row several times
    // while it lays them out, and nothing inside changes in between.
    struct PlacedSize {
        QSizeF size;
        quint64 stamp;
        std::array<double, 5> place;
    };
    mutable std::optional<PlacedSize> placedSize_;
    QSizeF placedSize() const;
};

// A display object that can take touches.
class InteractiveObject : public DisplayObject {
    Q_OBJECT
public:
    Q_INVOKABLE InteractiveObject();

    // Whether touches reach this object; when off, they pass to what lies below.
    bool touchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool v) { touchEnabled_ = v; }
    // Whether the desktop pointer shows a hand over this object.
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool v) { handCursor_ = v; }

private:
    bool touchEnabled_ = true;
    bool handCursor_ = false;
};

}  // namespace platform::display
