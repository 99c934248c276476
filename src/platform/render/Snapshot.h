#pragma once

#include "platform/display/Stage.h"
#include "platform/graphics/Bitmap.h"

#include <QRectF>
#include <QTransform>

#include <optional>

namespace platform::render {

// Snapshots: the display drawn into bitmap data.

// Draws `node` and its children over `target`, the node's own coordinates
// mapped by `matrix`, tinted by `colors`. As with any snapshot the node's own
// position, scale, rotation, alpha, visibility and filters are left out (its
// children keep theirs), its mask is not. False, and the bitmap unchanged,
// when drawing fails.
bool drawNode(graphics::Bitmap& target, const display::DisplayObject& node, const QTransform& matrix = {},
              const graphics::ColorTransform& colors = {}, bool smoothing = false,
              const std::optional<QRectF>& clip = std::nullopt);

// Draws the stage, background and tree, over `target`, stage coordinates
// mapped by `matrix`.
bool drawStage(graphics::Bitmap& target, const display::Stage& stage, const QTransform& matrix = {},
               bool smoothing = false);

// The colour (0xRRGGBB) of a rectangle of the stage: the stage rendered into
// one opaque pixel of its background colour.
quint32 stageColorAt(const display::Stage& stage, const QRectF& area);

// Takes a node's mask away for as long as it lives (a capture that must show
// the whole node) and puts the same mask back, in the same mode, afterwards.
class MaskLift {
public:
    explicit MaskLift(display::DisplayObject& node);
    ~MaskLift();
    MaskLift(const MaskLift&) = delete;
    MaskLift& operator=(const MaskLift&) = delete;

private:
    display::DisplayObject& node_;
    display::Ref<display::DisplayObject> mask_;
    display::MaskMode mode_;
};

}  // namespace platform::render
