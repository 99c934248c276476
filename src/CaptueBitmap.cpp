#include "CaptueBitmap.h"

#include "TamriskLogger.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/graphics/Bitmap.h"
#include "platform/render/Snapshot.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

using platform::display::Bitmap;
using platform::display::Container;
using platform::display::DisplayObject;
using platform::display::Ref;

namespace {

using Slices = std::vector<std::weak_ptr<DisplayObject>>;

// The slices made of each field, so that refreshing one field never takes
// away another's, whatever their names.
std::map<std::weak_ptr<DisplayObject>, Slices, std::owner_less<>>& slicesOfFields()
{
    static std::map<std::weak_ptr<DisplayObject>, Slices, std::owner_less<>> slices;
    return slices;
}

void forgetGoneFields()
{
    auto& slices = slicesOfFields();
    std::erase_if(slices, [](const auto& entry) { return entry.first.expired(); });
}

double usable(double resolution)
{
    return resolution > 0 ? resolution : 1;
}

int pixels(double units, double resolution)
{
    return std::max(1, int(std::ceil(units * resolution)));
}

// Whether anything of the container besides the field draws in the area.
bool othersDrawIn(const Container& container, const DisplayObject& field, const QRectF& area)
{
    if (container.hasContent() || !container.filters().empty())
        return true;
    for (const auto& child : container.children()) {
        if (child.get() == &field || !child->visible())
            continue;
        const std::optional<QRectF> drawn = child->boundsThrough(child->localTransform());
        if (drawn && drawn->intersects(area))
            return true;
    }
    return false;
}

// Where along one axis the pixels of [start, start + extent) need to begin
// and end for ink in [inkStart, inkEnd) from its start, with a unit around
// the ink for the rounding of the field's place. A snapshot whose pixels do
// not come to whole units is shown steadily from a copy scaled by a little
// more or less than the resolution: cut short, its copy would be scaled
// differently, so it is kept whole along that axis.
std::pair<double, double> neededSpan(double start, double extent, double inkStart, double inkEnd, double resolution)
{
    const int pixels = int(std::ceil(extent * resolution));
    if (pixels % int(resolution) != 0)
        return {start, start + extent};
    return {start + std::max(0.0, std::floor(inkStart) - 1), std::min(start + extent, start + std::ceil(inkEnd) + 1)};
}

// Whether nothing but the field, drawn upright, unscaled and as it is, draws
// in the area: then the area shows only the field's own picture.
bool standsAlone(const platform::display::TextField& field, const QRectF& area, double resolution)
{
    const Container* container = field.parent();
    return container && resolution == std::floor(resolution) && field.filters().empty() &&
           field.localTransform().type() <= QTransform::TxTranslate && !othersDrawIn(*container, field, area);
}

// Whether a place in pixels rounds the same however its last bits fall.
bool roundsClearly(double place)
{
    return std::abs(place - std::floor(place) - 0.5) > 1e-6;
}

// The pixels of `needed` (of the field's container) at `resolution`, taken
// from the field's own picture where the field alone draws there: what
// drawing the container would give, since the field lays its picture on
// whole pixels and over nothing it stays as it is. None where the field
// would be drawn otherwise (hidden, faded, blended, masked or a mask, in a
// masked container, its picture too large, or its place half way between
// two pixels).
std::optional<QImage> copiedPicture(const platform::display::TextField& field, const QRectF& needed,
                                    double resolution)
{
    const platform::text::TextEngine& engine = field.engine();
    if (!field.visible() || field.alpha() != 1 || field.blendMode() != platform::display::BlendMode::Normal ||
        field.mask() != nullptr || field.isMask() || field.parent()->mask() != nullptr || !engine.inkedBox(resolution))
        return std::nullopt;
    QTransform matrix;
    matrix.scale(resolution, resolution);
    matrix.translate(-needed.x(), -needed.y());
    const QPointF start = (field.localTransform() * matrix).map(engine.bounds().topLeft());
    if (!roundsClearly(start.x()) || !roundsClearly(start.y()))
        return std::nullopt;
    const QPoint at(int(std::floor(start.x() + 0.5)), int(std::floor(start.y() + 0.5)));
    return engine.picture(resolution).copy(
        QRect(-at, QSize(pixels(needed.width(), resolution), pixels(needed.height(), resolution))));
}

// The pixels of `needed` shown over the whole area at its place.
Ref<Bitmap> shownOver(const QImage& pixelsOfNeeded, const QRectF& area, const QRectF& needed, double resolution)
{
    auto shown = platform::display::make<Bitmap>();
    const QPoint at(qRound((needed.x() - area.x()) * resolution), qRound((needed.y() - area.y()) * resolution));
    shown->setImage(pixelsOfNeeded, at, QSize(pixels(area.width(), resolution), pixels(area.height(), resolution)));
    shown->setScaleX(1 / resolution);
    shown->setScaleY(1 / resolution);
    shown->setX(area.x());
    shown->setY(area.y());
    return shown;
}

} // namespace

Ref<Bitmap> CaptueBitmap::drawArea(const DisplayObject& source, const QRectF& area, double resolution)
{
    return drawArea(source, area, resolution, area);
}

Ref<Bitmap> CaptueBitmap::drawArea(const DisplayObject& source, const QRectF& area, double resolution,
                                   const QRectF& needed)
{
    resolution = usable(resolution);
    platform::graphics::Bitmap picture(pixels(needed.width(), resolution), pixels(needed.height(), resolution), true,
                                       0x00000000);
    QTransform matrix;
    matrix.scale(resolution, resolution);
    matrix.translate(-needed.x(), -needed.y());
    platform::render::drawNode(picture, source, matrix, {}, true);
    return shownOver(picture.image(), area, needed, resolution);
}

QRectF CaptueBitmap::neededArea(const DisplayObject& field, const QRectF& area, double resolution)
{
    const auto* text = qobject_cast<const platform::display::TextField*>(&field);
    resolution = usable(resolution);
    if (!text || !standsAlone(*text, area, resolution))
        return area;
    const std::optional<QRectF> ink = text->engine().inkedBox(resolution);
    if (!ink)
        return area;
    const QRectF inked = ink->translated(field.x() - area.x(), field.y() - area.y());
    const auto [left, right] = neededSpan(area.x(), area.width(), inked.left(), inked.right(), resolution);
    const auto [top, bottom] = neededSpan(area.y(), area.height(), inked.top(), inked.bottom(), resolution);
    if (right <= left || bottom <= top)
        return area;
    return QRectF(left, top, right - left, bottom - top);
}

Ref<Bitmap> CaptueBitmap::drawField(const DisplayObject& field, const QRectF& area, double resolution)
{
    const Container& container = *field.parent();
    const QRectF needed = neededArea(field, area, resolution);
    const auto* text = qobject_cast<const platform::display::TextField*>(&field);
    const std::optional<QImage> copied =
        text && needed != area ? copiedPicture(*text, needed, usable(resolution)) : std::nullopt;
    if (!copied)
        return drawArea(container, area, resolution, needed);
    return shownOver(*copied, area, needed, usable(resolution));
}

void CaptueBitmap::freePixelsOffStage(Bitmap& bitmap)
{
    bitmap.addEventListener(platform::events::Event::REMOVED_FROM_STAGE,
                            platform::events::Callback([&bitmap] { bitmap.setImage(QImage()); }));
}

Ref<Bitmap> CaptueBitmap::captureBigTextFields(DisplayObject& CapturableArea, double resolution)
{
    Container* container = CapturableArea.parent();
    if (!container) {
        TamriskLogger::log(QStringLiteral("A field outside any container cannot be captured: ") +
                           CapturableArea.name());
        return nullptr;
    }
    resolution = usable(resolution);
    const platform::render::MaskLift unmasked(*container);
    deleteCapturedBigText(CapturableArea);

    const double left = CapturableArea.x();
    const double top = CapturableArea.y();
    const double width = CapturableArea.width();
    const double height = CapturableArea.height();
    const double sliceHeight = maxSlicePixels / resolution;
    Slices& made = slicesOfFields()[CapturableArea.ref()];
    Ref<Bitmap> slice;
    double y = 0;
    do {
        const double h = std::ceil(std::min(height - y, sliceHeight));
        const QRectF area(left, top + y, width, h);
        // A field taken in one slice is drawn only where it can ink.
        const bool whole = y == 0 && h >= height;
        slice = whole ? drawField(CapturableArea, area, resolution) : drawArea(*container, area, resolution);
        slice->setName(slicePrefix + CapturableArea.name() + QString::number(made.size() + 1));
        container->addChild(slice);
        made.push_back(slice);
        y += std::max(h, 1.0);
    } while (y < height);
    CapturableArea.setVisible(false);
    return slice;
}

void CaptueBitmap::deleteCapturedBigText(DisplayObject& displayedObject)
{
    forgetGoneFields();
    auto& slices = slicesOfFields();
    const auto found = slices.find(displayedObject.ref());
    if (found != slices.end()) {
        for (auto slice = found->second.rbegin(); slice != found->second.rend(); ++slice) {
            const Ref<DisplayObject> shown = slice->lock();
            if (shown && shown->parent())
                shown->parent()->removeChild(shown.get());
        }
        slices.erase(found);
    }
    displayedObject.setVisible(true);
}

Ref<Bitmap> CaptueBitmap::capture(DisplayObject& target, double resolution)
{
    return drawArea(target, target.getBounds(&target), resolution);
}

Ref<Bitmap> CaptueBitmap::capture2(DisplayObject& target, double resolution)
{
    resolution = usable(resolution);
    const QRectF onStage = target.getBounds(target.root());
    platform::graphics::Bitmap picture(pixels(onStage.width(), resolution), pixels(onStage.height(), resolution),
                                       false, 0xFF000000);
    QTransform toPicture;
    toPicture.scale(resolution, resolution);
    toPicture.translate(-onStage.x(), -onStage.y());
    platform::render::drawNode(picture, target, target.concatenatedTransform() * toPicture, {}, true);
    auto shown = platform::display::make<Bitmap>(picture.image(), true);
    shown->setScaleX(1 / resolution);
    shown->setScaleY(1 / resolution);
    if (Container* container = target.parent()) {
        const QPointF corner = container->globalToLocal(onStage.topLeft());
        shown->setX(corner.x());
        shown->setY(corner.y());
    }
    return shown;
}

Ref<Bitmap> CaptueBitmap::capture3(DisplayObject& target, double resolution, double moreWidth)
{
    // A snapshot draws the target in its own coordinates: its rotation and
    // scale are left out without being touched.
    const QRectF bounds = target.getBounds(&target);
    return drawArea(target, bounds.adjusted(0, 0, moreWidth, moreWidth), resolution);
}
