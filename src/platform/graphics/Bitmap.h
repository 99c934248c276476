#pragma once

#include "platform/graphics/ColorTransform.h"
#include "platform/graphics/Filters.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QTransform>

#include <functional>
#include <optional>

class QPainter;

namespace platform::graphics {

// Bitmap data: a picture whose pixels are read and written as ARGB values,
// unpremultiplied, whether or not it has transparency. An opaque bitmap keeps
// every pixel at alpha 255. After dispose it is empty and every operation does
// nothing.
class Bitmap {
public:
    // `fill` is 0xAARRGGBB; an opaque bitmap ignores its alpha.
    Bitmap(int width, int height, bool transparent = true, quint32 fill = 0xFFFFFFFF);
    // A bitmap holding a decoded or rendered picture.
    static Bitmap fromImage(const QImage& image, bool transparent = true);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QRect rect() const { return image_.rect(); }
    bool transparent() const { return transparent_; }
    bool isDisposed() const { return image_.isNull(); }
    const QImage& image() const { return image_; }

    quint32 pixel(int x, int y) const;  // 0 outside the bitmap
    void setPixel(int x, int y, quint32 argb);
    // Four bytes A, R, G, B per pixel, rows from the top, of the part of `area`
    // inside the bitmap.
    QByteArray readPixels(const QRect& area) const;
    // Writes such bytes into `area`, row by row; returns false, writing what
    // there is, when the bytes run out.
    bool writePixels(const QRect& area, const QByteArray& bytes);
    void fillRect(const QRect& area, quint32 argb);
    // Replaces the pixels at `to` with those of `area` in `source`.
    void copyPixels(const Bitmap& source, const QRect& area, const QPoint& to);
    Bitmap clone() const { return *this; }
    void dispose();

    void applyFilter(const Filter& filter);

    // Draws whatever `paint` draws through `matrix`, tinted by `colors`, over
    // the bitmap. A paint that throws leaves the bitmap as it was and gives false.
    using Paint = std::function<void(QPainter&)>;
    bool draw(const Paint& paint, const QTransform& matrix = {}, const ColorTransform& colors = {},
              bool smoothing = false, const std::optional<QRectF>& clip = std::nullopt);

private:
    Bitmap(const QImage& image, bool transparent);
    quint32 stored(quint32 argb) const;

    QImage image_;
    bool transparent_;
    // Every pixel still transparent black, as made: nothing drawn or written yet.
    bool blank_ = false;
};

}  // namespace platform::graphics
