/*
 * Keeps pixels premultiplied in a QImage and converts at the edges, so that callers pass and
 * receive plain ARGB colours. Direct pixel access goes through the scan lines, while fills, copies
 * and drawings use QPainter. The blank_ flag marks a transparent bitmap that nothing has written
 * to, which lets draw() take over its layer instead of blending it. Any new method that changes
 * pixels must clear that flag, or a later draw() would discard its work.
 */
#include "platform/graphics/Bitmap.h"

#include <QLoggingCategory>
#include <QtEndian>
#include <QPainter>

namespace platform::graphics {

Q_LOGGING_CATEGORY(bitmapLog, "platform.graphics.bitmap")

namespace {

QImage::Format formatFor(bool transparent)
{
    return transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

}  // namespace

// Negative sizes count as 0 and give a null image without a warning; the warning is for a real
// size that could not be allocated.
Bitmap::Bitmap(int width, int height, bool transparent, quint32 fill)
    : image_(std::max(0, width), std::max(0, height), formatFor(transparent)), transparent_(transparent),
      blank_(transparent && qAlpha(fill) == 0)
{
    if (image_.isNull() && width > 0 && height > 0)
        qCWarning(bitmapLog) << "cannot allocate a bitmap of" << width << "x" << height;
    // This overload of fill() writes the word as it is, so it must be premultiplied already:
    // 0x80FF0000 becomes 0x80800000.
    image_.fill(qPremultiply(stored(fill)));
}

Bitmap::Bitmap(const QImage& image, bool transparent) : image_(image), transparent_(transparent) {}

Bitmap Bitmap::fromImage(const QImage& image, bool transparent)
{
    return Bitmap(image.convertToFormat(formatFor(transparent)), transparent);
}

quint32 Bitmap::stored(quint32 argb) const
{
    // An opaque bitmap forces full alpha: 0x00123456 is kept as 0xFF123456.
    return transparent_ ? argb : argb | 0xFF000000;
}

quint32 Bitmap::pixel(int x, int y) const
{
    // Premultiplying rounds, so a faint colour may not come back as it was set: 0x01FF8040 is
    // stored as 0x01010100 and read as 0x01FFFF00.
    return image_.valid(x, y) ? qUnpremultiply(image_.pixel(x, y)) : 0;
}

void Bitmap::setPixel(int x, int y, quint32 argb)
{
    if (!image_.valid(x, y))
        return;
    blank_ = false;
    image_.setPixel(x, y, qPremultiply(stored(argb)));
}

namespace {

// Both formats of a bitmap hold one premultiplied 0xAARRGGBB word per pixel,
// so the block copies walk the rows; an opaque one has undefined alpha bits.
quint32 opaqueIn(const QImage& image) { return image.format() == QImage::Format_RGB32 ? 0xFF000000 : 0; }

}  // namespace

QByteArray Bitmap::readPixels(const QRect& area) const
{
    // The result covers just the part inside the bitmap: for a 10x10 bitmap, the area at (8, 8) of
    // size 4x4 gives 2x2 pixels, 16 bytes. An area wholly outside gives an empty array.
    const QRect inside = area & rect();
    QByteArray bytes(qsizetype(inside.width()) * inside.height() * 4, Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(bytes.data());
    const quint32 opaque = opaqueIn(image_);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // Without the OR, the undefined alpha of an opaque bitmap would distort the colours.
            // The bytes go out as A, R, G, B, whatever the machine's byte order.
            const quint32 p = qUnpremultiply(line[x] | opaque);
            *out++ = uchar(p >> 24);
            *out++ = uchar(p >> 16);
            *out++ = uchar(p >> 8);
            *out++ = uchar(p);
        }
    }
    return bytes;
}

bool Bitmap::writePixels(const QRect& area, const QByteArray& bytes)
{
    // Rows are taken from the bytes at the clipped width, matching what readPixels() returns for
    // the same area.
    const QRect inside = area & rect();
    blank_ = false;
    // Counts whole pixels; one to three spare bytes at the end are ignored.
    qsizetype left = bytes.size() / 4;
    const char* data = bytes.constData();
    const quint32 opaque = stored(0);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const qsizetype count = std::min<qsizetype>(inside.width(), left);
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y)) + inside.left();
        for (qsizetype x = 0; x < count; ++x) {
            const quint32 argb = qFromBigEndian<quint32>(data + 4 * x) | opaque;
            // Most pixels of a photo are opaque, and those premultiply to themselves.
            line[x] = qAlpha(argb) == 255 ? argb : qPremultiply(argb);
        }
        // What was available has been written by now. With a 3x2 area and 16 bytes, the first row
        // and one pixel of the second are set before this returns false.
        if (count < inside.width()) {
            qCWarning(bitmapLog) << "pixel bytes ended before the area was written";
            return false;
        }
        data += 4 * count;
        left -= count;
    }
    return true;
}

void Bitmap::fillRect(const QRect& area, quint32 argb)
{
    if (isDisposed())
        return;
    blank_ = false;
    QPainter painter(&image_);
    // Source mode replaces pixels instead of blending, so a transparent colour erases. The colour
    // is passed unpremultiplied, since the painter converts it itself.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, QColor::fromRgba(stored(argb)));
}

void Bitmap::copyPixels(const Bitmap& source, const QRect& area, const QPoint& to)
{
    if (isDisposed() || source.isDisposed())
        return;
    const QImage from = source.image_;  // a shared copy, so a bitmap can copy from itself
    blank_ = false;
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(to, from, area);
}

void Bitmap::dispose()
{
    image_ = QImage();
}

void Bitmap::applyFilter(const Filter& filter)
{
    if (isDisposed())
        return;
    blank_ = false;
    // Moved through, so the filter works on these very pixels, not a copy.
    QImage work = std::move(image_).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Qualified because the member of the same name hides the free function.
    graphics::applyFilter(work, filter);
    image_ = std::move(work).convertToFormat(formatFor(transparent_));
}

bool Bitmap::draw(const Paint& paint, const QTransform& matrix, const ColorTransform& colors, bool smoothing,
                  const std::optional<QRectF>& clip)
{
    if (isDisposed())
        return false;
    // Drawn apart first, so that a failure halfway leaves nothing behind.
    QImage layer(image_.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and whatever the drawing leaves uncovered must stay
    // transparent.
    layer.fill(Qt::transparent);
    try {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
        // Set before the transform, so the clip is in the bitmap's own pixels: with a matrix that
        // doubles sizes, a clip 10 wide still covers 10 pixels, not 20.
        if (clip)
            painter.setClipRect(*clip);
        painter.setTransform(matrix);
        paint(painter);
    } catch (const std::exception& e) {
        qCWarning(bitmapLog) << "drawing into a bitmap failed:" << e.what();
        return false;
    } catch (...) {
        qCWarning(bitmapLog) << "drawing into a bitmap failed";
        return false;
    }
    // Applied to the finished layer, so it changes only the new drawing and not the pixels already
    // in the bitmap.
    colors.apply(layer);
    // Laid over nothing, the drawing is the picture itself: a snapshot is
    // drawn into a new bitmap, and copying it over would cost as much again.
    if (blank_) {
        image_ = std::move(layer).convertToFormat(formatFor(transparent_));
        blank_ = false;
        return true;
    }
    // The default mode blends the layer over the existing pixels.
    QPainter painter(&image_);
    painter.drawImage(0, 0, layer);
    return true;
}

}  // namespace platform::graphics
