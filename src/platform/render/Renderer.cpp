#include "platform/render/Renderer.h"

#include "platform/graphics/AlphaMask.h"
#include "platform/render/LayerCache.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace platform::render {

using display::DisplayObject;

namespace {

// The rectangle that a path is, when it is one upright rectangle.
std::optional<QRectF> asRect(const QPainterPath& path)
{
    if (path.elementCount() != 5)
        return std::nullopt;
    for (int i = 1; i < 5; ++i) {
        const QPainterPath::Element a = path.elementAt(i - 1);
        const QPainterPath::Element b = path.elementAt(i);
        if (!b.isLineTo() || (a.x != b.x && a.y != b.y))
            return std::nullopt;
    }
    const QPainterPath::Element first = path.elementAt(0);
    const QPainterPath::Element last = path.elementAt(4);
    if (first.x != last.x || first.y != last.y)
        return std::nullopt;
    return path.boundingRect();
}

void drawPlain(QPainter& painter, const DisplayObject& node, const QTransform& t, const QTransform& top,
               double alpha);
void drawLayered(QPainter& painter, const DisplayObject& node, const QTransform& t, const QTransform& top,
                 double alpha, bool withFilters);

// A layer being drawn: it can be kept only if every mask drawn into it moves
// with it. Its own mask is part of its look; a mask elsewhere in the tree
// could move without the node's drawing stamp growing.
struct LayerBuild {
    const DisplayObject* node;
    bool keepable = true;
};
std::vector<LayerBuild*> building;

bool inside(const DisplayObject* object, const DisplayObject* node)
{
    for (const DisplayObject* d = object; d != nullptr; d = d->parent())
        if (d == node)
            return true;
    return false;
}

// `owner` draws through `mask`: the layers being drawn that hold the owner
// but not the mask can't be kept.
void noteMask(const DisplayObject* mask, const DisplayObject& owner)
{
    if (mask == nullptr)
        return;
    for (LayerBuild* b : building)
        if (b->node != &owner && !inside(mask, b->node))
            b->keepable = false;
}

// Whether the node is drawn apart first, to be filtered or softly masked.
bool needsLayer(const DisplayObject& node)
{
    return !node.filters().empty() || (node.mask() != nullptr && node.maskMode() == display::MaskMode::Alpha);
}

// Whether nothing the node and its children draw through `t` can reach the
// painter's device: their cached bounds, grown by a pixel for antialiased
// edges and by the reach of the node's filters, miss it. What has filters
// inside is looked at child by child, each with its own filters' reach.
bool outsideDevice(const QPainter& painter, const DisplayObject& node, const QTransform& t)
{
    const QPaintDevice* device = painter.device();
    if (device == nullptr || node.filteredInside())
        return false;
    const std::optional<QRectF> bounds = node.cachedBoundsThrough(t);
    if (!bounds)
        return true;
    QRectF reach = bounds->adjusted(-1, -1, 1, 1);
    for (const graphics::Filter& f : node.filters())
        reach = reach.marginsAdded(QMarginsF(graphics::filterOutset(f)));
    return !reach.intersects(QRectF(0, 0, device->width(), device->height()));
}

// `parent` maps the node's parent to the device, `top` the top of its tree.
void draw(QPainter& painter, const DisplayObject& node, const QTransform& parent, const QTransform& top,
          double parentAlpha)
{
    if (!node.visible() || node.isMask())
        return;
    const double alpha = parentAlpha * std::clamp(node.alpha(), 0.0, 1.0);
    if (alpha <= 0)
        return;
    const QTransform t = node.localTransform() * parent;
    if (outsideDevice(painter, node, t))
        return;
    const bool erase = node.blendMode() == display::BlendMode::Erase;
    if (erase) {
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    }
    if (needsLayer(node))
        drawLayered(painter, node, t, top, alpha, true);
    else
        drawPlain(painter, node, t, top, alpha);
    if (erase)
        painter.restore();
}

void clipToMask(QPainter& painter, const DisplayObject& mask, const QTransform& top)
{
    // The mask's fills where the mask stands in the tree; a rectangle on an
    // upright stage clips the quick way.
    painter.setTransform(top);
    const QPainterPath area = mask.fillArea(mask.concatenatedTransform());
    const std::optional<QRectF> rect = asRect(area);
    if (rect && top.type() <= QTransform::TxScale)
        painter.setClipRect(*rect, Qt::IntersectClip);
    else
        painter.setClipPath(area, Qt::IntersectClip);
}

// The node's content and children through `t`, inside its hard mask.
void drawPlain(QPainter& painter, const DisplayObject& node, const QTransform& t, const QTransform& top,
               double alpha)
{
    const DisplayObject* mask = node.maskMode() == display::MaskMode::Hard ? node.mask() : nullptr;
    if (mask != nullptr) {
        noteMask(mask, node);
        painter.save();
        clipToMask(painter, *mask, top);
    }
    if (node.hasContent()) {
        painter.setTransform(t);
        if (painter.opacity() != alpha)
            painter.setOpacity(alpha);
        node.paintContent(painter);
    }
    if (auto* container = qobject_cast<const display::Container*>(&node))
        for (const auto& child : container->children())
            draw(painter, *child, t, top, alpha);
    if (mask != nullptr)
        painter.restore();
}

// The node's drawing plus the filters' reach, on the device.
QRect layerArea(const DisplayObject& node, const QTransform& t, bool withFilters)
{
    const std::optional<QRectF> drawn = node.boundsThrough(t);
    if (!drawn)
        return {};
    QRect area = drawn->toAlignedRect();
    if (withFilters)
        for (const graphics::Filter& f : node.filters())
            area = area.marginsAdded(graphics::filterOutset(f));
    return area;
}

QRect deviceRect(const QPainter& painter, const QRect& otherwise)
{
    const QPaintDevice* device = painter.device();
    return device != nullptr ? QRect(0, 0, device->width(), device->height()) : otherwise;
}

// A layer is drawn whole, to be laid again where a scroll takes it, unless
// it is larger than the device: then only what falls on the device.
bool drawnWhole(const QRect& area, const QRect& device)
{
    return qint64(area.width()) * area.height() <= qint64(device.width()) * device.height();
}

LayerLook lookOf(const QPainter& painter, const DisplayObject& node, const QTransform& t, bool withFilters)
{
    LayerLook look;
    look.stamp = node.drawingStamp();
    look.place = t;
    if (const QPaintDevice* device = painter.device())
        look.device = QSize(device->width(), device->height());
    look.hints = int(painter.renderHints());
    look.withFilters = withFilters;
    look.mask = node.mask();
    if (look.mask != nullptr) {
        look.maskStamp = look.mask->drawingStamp();
        look.maskPlace = look.mask->concatenatedTransform() * node.concatenatedTransform().inverted();
    }
    return look;
}

// The node drawn, filtered and cut by its alpha mask into a layer over `area`.
QImage drawLayer(const QPainter& painter, const DisplayObject& node, const QTransform& t, const QTransform& top,
                 const QRect& area, bool withFilters)
{
    const QTransform shift = QTransform::fromTranslate(-area.x(), -area.y());
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHints(painter.renderHints());
        drawPlain(lp, node, t * shift, top * shift, 1.0);
    }
    if (withFilters)
        for (const graphics::Filter& f : node.filters())
            graphics::applyFilter(layer, f);
    const DisplayObject* mask = node.mask();
    if (mask != nullptr && node.maskMode() == display::MaskMode::Alpha) {
        QImage cut(area.size(), QImage::Format_ARGB32_Premultiplied);
        cut.fill(Qt::transparent);
        QPainter mp(&cut);
        mp.setRenderHints(painter.renderHints());
        drawPlain(mp, *mask, mask->concatenatedTransform() * top * shift, top * shift, 1.0);
        mp.end();
        graphics::applyAlphaMask(layer, cut);
    }
    return layer;
}

void layOn(QPainter& painter, const QImage& layer, QPoint at, double alpha)
{
    painter.save();
    painter.resetTransform();
    painter.setOpacity(alpha);
    painter.drawImage(at, layer);
    painter.restore();
}

// `t` moved by less than half a pixel, so that the node's origin lands on a
// whole pixel of the device.
QTransform onWholePixels(const QTransform& t)
{
    if (!t.isAffine())
        return t;
    return QTransform(t.m11(), t.m12(), t.m21(), t.m22(), std::round(t.dx()), std::round(t.dy()));
}

// The node's own alpha is laid on with the layer, so a fade draws nothing again.
// The layer, and all that is drawn into it, lands on whole device pixels: a
// scroll by any fraction of a pixel then only moves a kept layer by whole ones,
// and the node's content keeps its place against its filters and mask.
void drawLayered(QPainter& painter, const DisplayObject& node, const QTransform& exact, const QTransform& exactTop,
                 double alpha, bool withFilters)
{
    const QTransform t = onWholePixels(exact);
    const QTransform top = exactTop * QTransform::fromTranslate(t.dx() - exact.dx(), t.dy() - exact.dy());
    // The layers around this one depend on its mask as well.
    noteMask(node.mask(), node);
    const LayerLook look = lookOf(painter, node, t, withFilters);
    if (const std::optional<LayerCache::Found> kept = LayerCache::find(node, look)) {
        layOn(painter, *kept->image, kept->at, alpha);
        return;
    }
    const QRect full = layerArea(node, t, withFilters);
    const QRect device = deviceRect(painter, full);
    const bool whole = drawnWhole(full, device);
    const QRect area = whole ? full : full.intersected(device);
    if (area.isEmpty())
        return;
    LayerBuild build{&node};
    building.push_back(&build);
    QImage layer = drawLayer(painter, node, t, top, area, withFilters);
    building.pop_back();
    layOn(painter, layer, area.topLeft(), alpha);
    if (build.keepable)
        LayerCache::keep(node, look, std::move(layer), area.topLeft(), whole);
}

}  // namespace

void Renderer::renderNode(QPainter& painter, const DisplayObject& node, const QTransform& base, double parentAlpha)
{
    const QTransform top =
        node.parent() != nullptr ? node.parent()->concatenatedTransform().inverted() * base : base;
    painter.save();
    draw(painter, node, base, top, parentAlpha);
    painter.restore();
}

void Renderer::renderContent(QPainter& painter, const DisplayObject& node, const QTransform& matrix)
{
    // The top of the node's tree placed so that the node lands on `matrix`,
    // for a mask that stands elsewhere in the tree.
    const QTransform top = node.concatenatedTransform().inverted() * matrix;
    painter.save();
    if (node.mask() != nullptr && node.maskMode() == display::MaskMode::Alpha)
        drawLayered(painter, node, matrix, top, 1.0, false);
    else
        drawPlain(painter, node, matrix, top, 1.0);
    painter.restore();
}

void Renderer::renderStage(QPainter& painter, const display::Stage& stage, const QTransform& base)
{
    painter.save();
    painter.setTransform(base);
    painter.fillRect(QRectF(QPointF(0, 0), stage.stageSize()), QColor(QRgb(stage.color())));
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const auto& child : stage.children())
        draw(painter, *child, base, base, 1.0);
    painter.restore();
    LayerCache::endFrame();
}

QImage Renderer::renderToImage(const display::Stage& stage, double scale)
{
    const QSize size = (stage.stageSize() * scale).toSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    renderStage(painter, stage, QTransform::fromScale(scale, scale));
    painter.end();
    return image;
}

QTransform letterbox(QSizeF stage, QSizeF window)
{
    if (stage.isEmpty() || window.isEmpty())
        return {};
    const double s = std::min(window.width() / stage.width(), window.height() / stage.height());
    const double dx = (window.width() - stage.width() * s) / 2;
    const double dy = (window.height() - stage.height() * s) / 2;
    return QTransform(s, 0, 0, s, dx, dy);
}

QTransform viewTransform(const display::Stage& stage)
{
    if (stage.scaleMode() == display::ScaleMode::NoScale)
        return {};
    return letterbox(stage.stageSize(), stage.viewSize());
}

}  // namespace platform::render
