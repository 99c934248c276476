#pragma once

#include "platform/display/Stage.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

class QPainter;

namespace platform::render {

// Draws the display tree with QPainter: each node with its transform and its
// alpha times its ancestors', hard masks as clips, hidden nodes and masks
// skipped. A node with filters or an alpha mask is drawn into a layer of its
// own first, filtered or cut there, and laid on at its alpha.
class Renderer {
public:
    // The stage (background and tree) through `base`, which maps stage
    // coordinates to the painter's device. Nothing is clipped to the stage's
    // area: a window paints its bars afterwards.
    static void renderStage(QPainter& painter, const display::Stage& stage, const QTransform& base = {});
    // One node and its children, as if `base` were its parent's transform.
    static void renderNode(QPainter& painter, const display::DisplayObject& node, const QTransform& base,
                           double parentAlpha = 1.0);
    // One node and its children in the node's own coordinates mapped by
    // `matrix`, as a snapshot takes it: its own position, scale, rotation,
    // alpha, visibility and filters are left out, its mask is not.
    static void renderContent(QPainter& painter, const display::DisplayObject& node, const QTransform& matrix);
    // The stage at its own size times `scale`.
    static QImage renderToImage(const display::Stage& stage, double scale = 1.0);
};

// The largest uniform scale of the stage that fits the window, centred, with
// bars on the two other sides (letterboxing).
QTransform letterbox(QSizeF stage, QSizeF window);
// Stage coordinates to the pixels of the stage's view: letterboxed when the
// stage fits, one to one from the top left when it is unscaled.
QTransform viewTransform(const display::Stage& stage);

}  // namespace platform::render
