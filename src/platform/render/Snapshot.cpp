/*
 * Draws a node or the whole stage into a bitmap by handing Bitmap::draw a callback that calls the
 * Renderer, and reduces a stage area to one colour along the same path.
 */
#include "platform/render/Snapshot.h"

#include "platform/render/Renderer.h"

#include <QPainter>

namespace platform::render {

bool drawNode(graphics::Bitmap& target, const display::DisplayObject& node, const QTransform& matrix,
              const graphics::ColorTransform& colors, bool smoothing, const std::optional<QRectF>& clip)
{
    return target.draw([&node](QPainter& p) { Renderer::renderContent(p, node, p.transform()); }, matrix, colors,
                       smoothing, clip);
}

bool drawStage(graphics::Bitmap& target, const display::Stage& stage, const QTransform& matrix, bool smoothing)
{
    return target.draw([&stage](QPainter& p) { Renderer::renderStage(p, stage, p.transform()); }, matrix, {},
                       smoothing);
}

quint32 stageColorAt(const display::Stage& stage, const QRectF& area)
{
    // An empty area has no colour to average and would make the scales below divide by zero.
    if (area.isEmpty())
        return stage.color();
    graphics::Bitmap pixel(1, 1, false, 0xFF000000 | stage.color());
    // Maps the area onto the unit square, so that the one pixel covers it: with x 10 and width 200
    // the scale is 1/200 and the offset -0.05, taking 10 to 0 and 210 to 1.
    const QTransform onto(1 / area.width(), 0, 0, 1 / area.height(), -area.x() / area.width(),
                          -area.y() / area.height());
    drawStage(pixel, stage, onto, true);
    return pixel.pixel(0, 0) & 0xFFFFFF;
}

MaskLift::MaskLift(display::DisplayObject& node)
    : node_(node), mask_(node.mask() != nullptr ? node.mask()->ref() : nullptr), mode_(node.maskMode())
{
    // The initialisers have already stored the mask and its mode. The node is held by plain
    // reference and must outlive this object.
    node_.setMask(nullptr);
}

MaskLift::~MaskLift()
{
    node_.setMask(mask_.get(), mode_);
}

}  // namespace platform::render
