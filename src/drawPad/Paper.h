#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/graphics/Bitmap.h"
#include "platform/runtime/Clock.h"

#include <QPointF>
#include <QRectF>

#include <optional>

namespace drawPad {

// A drawing surface over a background picture: strokes follow the finger
// through a damped spring, on a pen layer or an eraser layer painted with
// the picture, and are flattened into one stored bitmap some time after a
// stroke ends. Exports the drawing with or without the picture.
class Paper : public platform::display::Container
{
    Q_OBJECT
public:
    using Bitmap = platform::graphics::Bitmap;

    static constexpr double Fu = 30;
    static constexpr double Mu = 0.7;
    static constexpr int resolutions = 10;
    static constexpr double minPointsDelta = 1;
    static constexpr double drawingMargin = 2;
    static constexpr double autoCaptureResolution = 2;
    static constexpr qint64 captureDilay = 200;
    // The spring steps that stopDraw runs at once (20 frames' worth).
    static constexpr int stepsAtStop = 20 * resolutions;

    explicit Paper(std::optional<Bitmap> defaultImage = std::nullopt, std::optional<Bitmap> firstDrawnImage = std::nullopt,
                   std::optional<QRectF> backAlignRect = std::nullopt);
    ~Paper() override;

    void startDraw(unsigned color, double thickness, double X, double Y, const Bitmap* bitmapData = nullptr,
                   bool isRubber = false);
    void lineTo(double X, double Y);
    void stopDraw();
    void clear();
    // A smoothed view of the surface at `resolution` pixels per unit (0: the
    // picture's own pixels), scaled back by 1 / resolution and placed at the
    // captured area's top-left; none when nothing can be captured.
    platform::display::Ref<platform::display::Bitmap> exportBitmap(bool exportMinArea, bool withBackGround,
                                                                   double resolution = 1);

    bool backVisible() const { return back_ && back_->visible(); }
    void setBackVisible(bool on);
    void importBitmap(const Bitmap& bitmap);
    void canselCurrentOpenDraw();
    bool rewind() const { return false; }

    bool drawing() const { return drawing_; }
    bool flatteningWaits() const;
    double backScale() const { return back_ ? back_->scaleX() : 1; }
    // The layers, bottom to top, for looking at them.
    const platform::display::Bitmap& cashedPlace() const { return *cashedPlace_; }
    const platform::display::Shape& penPlace() const { return *penPlace_; }
    const platform::display::Shape& rubberPlace() const { return *rubberPlace_; }

private:
    void step();
    void frame();
    void flatten();
    void stopTimer();
    platform::runtime::Clock* clock() const;

    platform::display::Ref<platform::display::Bitmap> back_;
    platform::display::Ref<platform::display::Container> drawing_layers;
    platform::display::Ref<platform::display::Bitmap> cashedPlace_;
    platform::display::Ref<platform::display::Shape> penPlace_;
    platform::display::Ref<platform::display::Shape> rubberPlace_;
    platform::display::Shape* current_ = nullptr;
    QPointF target_;
    QPointF point_;
    QPointF lastDrawn_;
    QPointF velocity_;
    bool drawing_ = false;
    platform::runtime::Clock::TimerId timer_ = 0;
};

}  // namespace drawPad
