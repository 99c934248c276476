#pragma once

#include "platform/display/DisplayObject.h"

#include <QImage>
#include <QRect>
#include <QTransform>

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>

namespace platform::render {

// What a layer of a node was drawn from: the stamp of the node's drawing,
// where it lay on the device, and the stamp and place of the node's mask.
struct LayerLook {
    quint64 stamp = 0;
    QTransform place;  // node to device
    QSize device;  // the painter's device
    int hints = 0;
    bool withFilters = true;
    const display::DisplayObject* mask = nullptr;
    quint64 maskStamp = 0;
    QTransform maskPlace;  // mask to node
};

// The finished layers of filtered or softly masked nodes, kept between frames
// so that a node at rest, or only moved by whole device pixels (a scroll), is
// not drawn and filtered again. A layer is found again only for the same
// drawing under the same scale and rotation, with its mask unchanged; a move
// by a fraction of a pixel would antialias differently, so it draws afresh
// (the renderer lands its layers on whole device pixels, so it asks for none).
//
// Layers of nodes that are gone, or not shown for a while, are let go at the
// end of a frame, and the layers kept never hold more than a budget of pixels
// (the least recently shown go first).
class LayerCache {
public:
    // A kept layer that fits `look`, and where it goes on the device.
    struct Found {
        const QImage* image;
        QPoint at;
    };
    static std::optional<Found> find(const display::DisplayObject& node, const LayerLook& look);
    // `whole`: the layer holds all the node draws, not only what fell on the
    // device, so it can be laid elsewhere.
    static void keep(const display::DisplayObject& node, const LayerLook& look, QImage image, QPoint at, bool whole);
    // Ages the layers and lets go of what is gone, unseen or over the budget.
    static void endFrame();

    // Off: every layer is drawn afresh, as a reference to compare with; what
    // is kept stays for when it is on again.
    static void setEnabled(bool on);
    static bool enabled();
    static std::size_t count();
    static std::size_t bytes();
    static void clear();

    // Frames a layer may go unshown before it is let go.
    static constexpr int unseenFrames = 120;
    // Bytes of pixels all kept layers may hold together.
    static constexpr std::size_t budget = std::size_t(64) << 20;

private:
    struct Entry {
        std::weak_ptr<const display::DisplayObject> owner;
        LayerLook look;
        QImage image;
        QPoint at;
        bool whole = false;
        quint64 shownAt = 0;
    };
    static std::unordered_map<const display::DisplayObject*, Entry>& entries();
};

}  // namespace platform::render
