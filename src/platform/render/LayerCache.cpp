/*
 * Keeps drawn layers in one process-wide map keyed by node address, along with a frame counter and
 * an on/off switch. The renderer asks for a layer first, draws and hands one in when none fits,
 * and closes each stage frame, which evicts entries and advances the counter. No lock guards this
 * state, so calls must not overlap across threads.
 */
#include "platform/render/LayerCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::render {

namespace {

bool enabledNow = true;
quint64 frame = 0;

// Compares everything but the translation, which wholeShift judges separately. Equality is exact,
// so the slightest change of scale or rotation means a new layer.
bool sameLinear(const QTransform& a, const QTransform& b)
{
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22() &&
           a.m13() == b.m13() && a.m23() == b.m23() && a.m33() == b.m33();
}

// How far a layer moved on the device, when by whole pixels only. The
// tolerance is far below what the rasteriser resolves (1/256 of a pixel)
// and only absorbs the rounding of the sums that place the node.
std::optional<QPoint> wholeShift(const QTransform& from, const QTransform& to)
{
    constexpr double tolerance = 1e-6;
    const double dx = to.dx() - from.dx();
    const double dy = to.dy() - from.dy();
    const double rx = std::round(dx);
    const double ry = std::round(dy);
    if (std::abs(dx - rx) > tolerance || std::abs(dy - ry) > tolerance)
        return std::nullopt;
    return QPoint(int(rx), int(ry));
}

// The mask's place is relative to the node, so any shift changes the cut, even one by whole
// pixels; only a zero shift passes. The mask pointers are compared but never followed.
bool sameMask(const LayerLook& a, const LayerLook& b)
{
    if (a.mask != b.mask)
        return false;
    if (a.mask == nullptr)
        return true;
    const std::optional<QPoint> moved = wholeShift(a.maskPlace, b.maskPlace);
    return a.maskStamp == b.maskStamp && sameLinear(a.maskPlace, b.maskPlace) && moved && moved->isNull();
}

std::size_t bytesOf(const QImage& image)
{
    return std::size_t(image.sizeInBytes());
}

}  // namespace

std::unordered_map<const display::DisplayObject*, LayerCache::Entry>& LayerCache::entries()
{
    static std::unordered_map<const display::DisplayObject*, Entry> kept;
    return kept;
}

std::optional<LayerCache::Found> LayerCache::find(const display::DisplayObject& node, const LayerLook& look)
{
    if (!enabledNow)
        return std::nullopt;
    const auto it = entries().find(&node);
    if (it == entries().end())
        return std::nullopt;
    Entry& e = it->second;
    // The weak owner guards against a new object at a freed node's address picking up the old
    // layer.
    if (e.owner.expired() || e.look.stamp != look.stamp || e.look.hints != look.hints ||
        e.look.withFilters != look.withFilters || !sameLinear(e.look.place, look.place) || !sameMask(e.look, look))
        return std::nullopt;
    const std::optional<QPoint> moved = wholeShift(e.look.place, look.place);
    // A layer cut to the device holds only what fell on that device there.
    if (!moved || (!e.whole && (!moved->isNull() || e.look.device != look.device)))
        return std::nullopt;
    e.shownAt = frame;
    // The look stays as first drawn, so shifts don't accumulate rounding: a layer kept at (10, 20)
    // with dy 5 goes to (10, 12) when dy is -3. The image pointer holds only until this entry is
    // replaced or erased.
    return Found{&e.image, e.at + *moved};
}

void LayerCache::keep(const display::DisplayObject& node, const LayerLook& look, QImage image, QPoint at, bool whole)
{
    std::weak_ptr<const display::DisplayObject> owner = node.weak_from_this();
    // An object no one shares can go without its layer noticing.
    if (!enabledNow || owner.expired())
        return;
    entries()[&node] = Entry{std::move(owner), look, std::move(image), at, whole, frame};
}

void LayerCache::endFrame()
{
    auto& kept = entries();
    std::size_t total = 0;
    for (auto it = kept.begin(); it != kept.end();) {
        // A layer last shown in frame 100 survives the end of frame 220 and goes at the end of
        // 221.
        if (it->second.owner.expired() || frame - it->second.shownAt > unseenFrames) {
            it = kept.erase(it);
        } else {
            total += bytesOf(it->second.image);
            ++it;
        }
    }
    if (total > budget) {
        std::vector<std::pair<quint64, const display::DisplayObject*>> byAge;
        for (const auto& [node, e] : kept)
            byAge.emplace_back(e.shownAt, node);
        // Oldest first, with ties in address order.
        std::sort(byAge.begin(), byAge.end());
        for (const auto& [shownAt, node] : byAge) {
            if (total <= budget)
                break;
            const auto it = kept.find(node);
            total -= bytesOf(it->second.image);
            kept.erase(it);
        }
    }
    // Advanced last, so layers shown in the frame just ended count as age zero above.
    ++frame;
}

void LayerCache::setEnabled(bool on)
{
    enabledNow = on;
}

bool LayerCache::enabled()
{
    return enabledNow;
}

std::size_t LayerCache::count()
{
    return entries().size();
}

std::size_t LayerCache::bytes()
{
    std::size_t total = 0;
    for (const auto& [node, e] : entries())
        total += bytesOf(e.image);
    return total;
}

void LayerCache::clear()
{
    entries().clear();
}

}  // namespace platform::render
