/*
 * Turns pointer positions into smoothed strokes and folds finished strokes into one stored bitmap.
 * startDraw picks the pen or eraser layer, lineTo only moves the spring's target, and each frame
 * runs the steps that add line segments. stopDraw lets the spring settle, then flattens: at once
 * for the eraser, after a delay for the pen. Flattening goes through exportBitmap, which renders
 * the layers as they stand, and then empties them. current_ also tells exportBitmap whether to
 * erase, so it must not change before the capture is done.
 */
#include "drawPad/Paper.h"

#include "Obj.h"
#include "platform/render/Snapshot.h"
#include "platform/runtime/Runtime.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace drawPad {

using platform::display::BlendMode;
using platform::display::LineCaps;
using platform::display::LineJoints;
using platform::display::make;
using platform::display::Ref;
using platform::events::Event;

// The picture is scaled evenly to fit inside the rectangle: 800 by 1000 pixels in 400 by 300 gives
// min(0.5, 0.3) = 0.3. An endless height leaves the width alone to decide, and a width that is not
// finite leaves the picture unscaled.
Paper::Paper(std::optional<Bitmap> defaultImage, std::optional<Bitmap> firstDrawnImage,
             std::optional<QRectF> backAlignRect)
    : drawing_layers(make<platform::display::Container>()),
      cashedPlace_(make<platform::display::Bitmap>(QImage(), true)),
      penPlace_(make<platform::display::Shape>()),
      rubberPlace_(make<platform::display::Shape>())
{
    if (defaultImage) {
        back_ = make<platform::display::Bitmap>(defaultImage->image(), true);
        if (backAlignRect && std::isfinite(backAlignRect->width())) {
            double scale = backAlignRect->width() / back_->image().width();
            if (std::isfinite(backAlignRect->height()))
                scale = std::min(scale, backAlignRect->height() / back_->image().height());
            back_->setScaleX(scale);
            back_->setScaleY(scale);
        }
        addChild(back_);
    }
    // The earlier drawing takes the picture's scale, so that equal pixel sizes cover each other
    // exactly.
    if (firstDrawnImage) {
        cashedPlace_->setImage(firstDrawnImage->image());
        cashedPlace_->setScaleX(backScale());
        cashedPlace_->setScaleY(back_ ? back_->scaleY() : 1);
    }
    // Child order is paint order: the eraser layer has to come after the stored bitmap and the pen
    // strokes to act on both.
    drawing_layers->addChild(cashedPlace_);
    drawing_layers->addChild(penPlace_);
    drawing_layers->addChild(rubberPlace_);
    addChild(drawing_layers);
    current_ = penPlace_.get();
    Obj::addEventListener(this, Event::ENTER_FRAME, [this] { frame(); });
    addEventListener(Event::REMOVED_FROM_STAGE, [this] { stopTimer(); });
}

Paper::~Paper()
{
    // The scheduled callback holds this, so it must not outlive the object.
    stopTimer();
}

platform::runtime::Clock* Paper::clock() const
{
    platform::runtime::Runtime* runtime = platform::runtime::Runtime::current();
    return runtime != nullptr ? &runtime->clock() : nullptr;
}

void Paper::stopTimer()
{
    if (timer_ != 0)
        if (platform::runtime::Clock* c = clock())
            c->cancel(timer_);
    timer_ = 0;
}

bool Paper::flatteningWaits() const
{
    const platform::runtime::Clock* c = clock();
    return timer_ != 0 && c != nullptr && c->isScheduled(timer_);
}

void Paper::startDraw(unsigned color, double thickness, double X, double Y, const Bitmap* bitmapData, bool isRubber)
{
    // A waiting flattening takes these strokes with the next ones.
    stopTimer();
    current_ = isRubber ? rubberPlace_.get() : penPlace_.get();
    auto& g = current_->graphics();
    g.lineStyle(thickness, color, 1, LineCaps::Round, LineJoints::Round, 3);
    // The pattern is scaled like the background, so one of its pixels covers one picture pixel.
    if (bitmapData != nullptr)
        g.lineBitmapStyle(bitmapData->image(), QTransform::fromScale(backScale(), backScale()), true);
    g.moveTo(X, Y);
    lastDrawn_ = point_ = QPointF(X, Y);
    velocity_ = QPointF();
    drawing_ = true;
    // A tap without movement still leaves a dot.
    target_ = QPointF(X + 2, Y);
}

void Paper::lineTo(double X, double Y)
{
    // Nothing is drawn here. Of several calls between two frames only the last one counts.
    target_ = QPointF(X, Y);
}

void Paper::step()
{
    // With the target 30 units away and no speed, the first step moves (0 + 30/30) * 0.7 = 0.7,
    // too short to draw; the second moves about 1.17, and the segment to 1.87 is added.
    velocity_ = (velocity_ + (target_ - point_) / Fu) * Mu;
    point_ += velocity_;
    if (QLineF(lastDrawn_, point_).length() > minPointsDelta) {
        current_->graphics().lineTo(point_.x(), point_.y());
        lastDrawn_ = point_;
    }
}

void Paper::frame()
{
    if (!drawing_)
        return;
    // Per frame, not scaled by the frame rate.
    for (int i = 0; i < resolutions; ++i)
        step();
}

void Paper::stopDraw()
{
    if (!drawing_)
        return;
    // The point lags behind the target, so the remaining way is run now; no frame moves it once
    // drawing_ is false.
    for (int i = 0; i < stepsAtStop; ++i)
        step();
    drawing_ = false;
    if (current_ == rubberPlace_.get()) {
        flatten();
        return;
    }
    stopTimer();
    if (platform::runtime::Clock* c = clock())
        timer_ = c->schedule(captureDilay, 1, [this] {
            // This timer has fired, so its id is forgotten before flatten would cancel it.
            timer_ = 0;
            flatten();
        });
}

void Paper::flatten()
{
    // Must come before exportBitmap, which calls flatten again while a timer is waiting.
    stopTimer();
    Ref<platform::display::Bitmap> flat = exportBitmap(true, false, autoCaptureResolution);
    penPlace_->graphics().clear();
    rubberPlace_->graphics().clear();
    current_ = penPlace_.get();
    if (!flat)
        return;
    cashedPlace_->setImage(flat->image());
    // The capture has two pixels per unit and starts at the strokes' bounds, so its scale of 0.5
    // and its position must be taken over with the image.
    cashedPlace_->setScaleX(flat->scaleX());
    cashedPlace_->setScaleY(flat->scaleY());
    cashedPlace_->setX(flat->x());
    cashedPlace_->setY(flat->y());
}

Ref<platform::display::Bitmap> Paper::exportBitmap(bool exportMinArea, bool withBackGround, double resolution)
{
    // A picture shown at scale 0.5 is exported at resolution 2, which gives back its own pixel
    // size.
    if (resolution == 0)
        resolution = 1 / backScale();
    if (flatteningWaits())
        flatten();
    platform::display::DisplayObject& captured =
        withBackGround ? static_cast<platform::display::DisplayObject&>(*this) : *drawing_layers;
    platform::render::MaskLift lift(captured);
    QRectF area;
    if (exportMinArea || !back_) {
        area = captured.getBounds(captured.parent() != nullptr ? captured.parent() : &captured)
                   .adjusted(-drawingMargin, -drawingMargin, drawingMargin, drawingMargin);
    } else {
        const double s = backScale();
        area = QRectF(0, 0, back_->image().width() * s, back_->image().height() * s);
    }
    const int w = static_cast<int>(area.width() * resolution);
    const int h = static_cast<int>(area.height() * resolution);
    if (w < 1 || h < 1)
        return nullptr;
    // The eraser's strokes clear what lies beneath them in the drawing.
    const bool erase = current_ == rubberPlace_.get();
    if (erase)
        rubberPlace_->setBlendMode(BlendMode::Erase);
    Bitmap canvas(w, h, true, 0);
    // Moves the area's top-left to pixel 0,0: with x = -2 and resolution 2 the shift is 4, and -2
    // * 2 + 4 = 0.
    const QTransform matrix(resolution, 0, 0, resolution, -area.x() * resolution, -area.y() * resolution);
    platform::render::drawNode(canvas, captured, matrix, {}, true);
    rubberPlace_->setBlendMode(BlendMode::Normal);
    Ref<platform::display::Bitmap> view = make<platform::display::Bitmap>(canvas.image(), true);
    view->setScaleX(1 / resolution);
    view->setScaleY(1 / resolution);
    view->setX(area.x());
    view->setY(area.y());
    return view;
}

void Paper::clear()
{
    penPlace_->graphics().clear();
    rubberPlace_->graphics().clear();
    cashedPlace_->setImage(QImage());
    drawing_ = false;
}

void Paper::setBackVisible(bool on)
{
    if (back_)
        back_->setVisible(on);
}

void Paper::importBitmap(const Bitmap& bitmap)
{
    penPlace_->graphics().clear();
    rubberPlace_->graphics().clear();
    cashedPlace_->setImage(bitmap.image());
    cashedPlace_->setSmoothing(true);
    // An earlier flattening may have left the stored bitmap at another position and scale, so both
    // are set anew.
    cashedPlace_->setX(0);
    cashedPlace_->setY(0);
    cashedPlace_->setScaleX(backScale());
    cashedPlace_->setScaleY(back_ ? back_->scaleY() : 1);
}

void Paper::canselCurrentOpenDraw()
{
    // Strokes already flattened into the stored bitmap stay.
    current_->graphics().clear();
    drawing_ = false;
}

}  // namespace drawPad
