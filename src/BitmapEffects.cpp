/*
 * Scales, turns, filters and encodes bitmaps, drawing with Qt. The operations that make a new
 * picture first ask released whether there are pixels to read, then canvasSize whether the result
 * has a possible size, and only then take memory. Scaling ends either in scaledToCover, when the
 * picture fills the canvas, or in canvas plus drawSmoothly, when it leaves bands or runs over the
 * edge. Failures are logged where they are found and come back as an empty optional, so callers
 * pass them on without logging again.
 */
#include "BitmapEffects.h"

#include "TamriskLogger.h"
#include "com/Base64.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/workers/Worker.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>

#include <cmath>
#include <numbers>

using platform::graphics::Bitmap;

namespace {

// Workers have no logger of the application: they trace to the console.
void report(const QString& text)
{
    const QCoreApplication* application = QCoreApplication::instance();
    // Without an application object there is no main thread to compare with, so the text goes to
    // the console too.
    if (application && QThread::currentThread() == application->thread())
        TamriskLogger::log(text);
    else
        platform::workers::Worker::debugLog(text);
}

// Sizes are cut to whole pixels; a size that is whole but for the error of
// the division that made it (767.9999999999999) keeps its last pixel.
int wholePixels(double size) { return int(std::floor(size + 1e-6)); }

std::optional<QSize> canvasSize(double width, double height)
{
    const auto fits = [](double side) { return side >= 1 && side <= BitmapEffects::largestSide; };
    // NaN and infinity have no int value, so they become 0 here, which fits then refuses. A side
    // of 0.5 is cut to 0 and refused as well.
    const double w = std::isfinite(width) ? wholePixels(width) : 0;
    const double h = std::isfinite(height) ? wholePixels(height) : 0;
    if (fits(w) && fits(h))
        return QSize(int(w), int(h));
    report(QStringLiteral("A bitmap of %1 x %2 cannot be made").arg(width).arg(height));
    return std::nullopt;
}

void reportNoMemory(const QSize& size)
{
    report(QStringLiteral("No memory for a bitmap of %1 x %2").arg(size.width()).arg(size.height()));
}

std::optional<QImage> canvas(const QSize& size, QImage::Format format, quint32 fill)
{
    QImage image(size, format);
    if (image.isNull()) {
        reportNoMemory(size);
        return std::nullopt;
    }
    // An integer fill is written as the raw pixel value, so the colour must already be
    // premultiplied as the canvas format expects: 0x80FFFFFF is stored as 0x80808080. Opaque
    // colours stay as they are.
    image.fill(qPremultiply(fill));
    return image;
}

bool released(const Bitmap& bitmap)
{
    if (bitmap.isDisposed())
        report(QStringLiteral("The bitmap was released"));
    return bitmap.isDisposed();
}

// A canvas that the scaled picture covers exactly is made by Qt's
// area-averaging scale, so a photo shrunk several times over keeps its
// detail instead of the sampling noise of a bilinear draw.
std::optional<Bitmap> scaledToCover(const QImage& picture, const QSize& size)
{
    // The caller has already worked the ratio into the size, so Qt must not fit the picture a
    // second time and return other sides.
    QImage scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) {
        reportNoMemory(size);
        return std::nullopt;
    }
    scaled = std::move(scaled).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // DestinationOver lays the fill beneath the pixels already there, so it shows only through
    // transparent parts. A fill of alpha 0 would change nothing and is skipped.
    if (qAlpha(BitmapEffects::backGroundColor) != 0) {
        QPainter painter(&scaled);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter.fillRect(scaled.rect(), QColor::fromRgba(BitmapEffects::backGroundColor));
    }
    return Bitmap::fromImage(scaled);
}

// Maps picture pixels to canvas pixels by `placing` and blends them over the fill. The painter
// ends with this function, so the caller can read the canvas straight afterwards.
void drawSmoothly(QImage& target, const QImage& picture, const QTransform& placing)
{
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(placing);
    painter.drawImage(0, 0, picture);
}

} // namespace

Bitmap& BitmapEffects::setGrayScale(Bitmap& obj, double RedPercent, double GreenPercent, double BluePercent)
{
    obj.applyFilter(platform::graphics::ColorMatrixFilter::greyscale(RedPercent, GreenPercent, BluePercent));
    return obj;
}

std::optional<Bitmap> BitmapEffects::changeSize(const Bitmap& bitmapData, double newWidth, double newHeight,
                                                bool keepRatio, bool keepAllImageInFrame, bool changePhotoDymention)
{
    if (released(bitmapData))
        return std::nullopt;
    const double w = bitmapData.width();
    const double h = bitmapData.height();
    double sx = newWidth / w;
    double sy = newHeight / h;
    double dx = 0;
    double dy = 0;
    if (keepRatio) {
        // For 400 x 300 into 200 x 200 the scales are 0.5 and 0.667. The smaller gives 200 x 150
        // with dx 0 and dy 25, an empty band above and below; the larger gives 266.7 x 200 with dx
        // -33.3, cut off left and right.
        sx = sy = keepAllImageInFrame ? std::min(sx, sy) : std::max(sx, sy);
        dx = (newWidth - w * sx) / 2;
        dy = (newHeight - h * sy) / 2;
    }
    if (!changePhotoDymention) {
        report(QStringLiteral("Change image size to : ") + TamriskLogger::text(sx));
        // The canvas is the scaled picture itself, so dx and dy play no part: 266.7 x 200 becomes
        // 266 x 200.
        const std::optional<QSize> size = canvasSize(w * sx, h * sy);
        return size ? scaledToCover(bitmapData.image(), *size) : std::nullopt;
    }
    const std::optional<QSize> size = canvasSize(newWidth, newHeight);
    if (!size)
        return std::nullopt;
    // Dividing and multiplying back can leave a tiny remainder where the offset should be 0.
    // Without this tolerance such a picture would miss the averaging scale and be drawn
    // bilinearly. Without keepRatio both offsets are exactly 0.
    constexpr double offCentre = 1e-6;
    if (std::abs(dx) < offCentre && std::abs(dy) < offCentre)
        return scaledToCover(bitmapData.image(), *size);
    std::optional<QImage> image = canvas(*size, QImage::Format_ARGB32_Premultiplied, backGroundColor);
    if (!image)
        return std::nullopt;
    drawSmoothly(*image, bitmapData.image(), QTransform(sx, 0, 0, sy, dx, dy));
    return Bitmap::fromImage(*image);
}

void BitmapEffects::blur(Bitmap& bitmapData, double blurLevel, int quality)
{
    bitmapData.applyFilter(platform::graphics::BlurFilter{blurLevel, blurLevel, quality});
}

std::optional<Bitmap> BitmapEffects::rotateBitmapData(const Bitmap& bitmapData, double rad)
{
    if (released(bitmapData))
        return std::nullopt;
    const double w = bitmapData.width();
    const double h = bitmapData.height();
    // The angle arrives in degrees, despite the parameter's name.
    const double r = rad / 180 * std::numbers::pi;
    const double s = std::sin(r);
    const double c = std::cos(r);
    // The sides of the box around the turned picture: 400 x 300 at 30 degrees needs 346.4 + 150 by
    // 200 + 259.8, cut to 496 x 459. An angle that is not finite makes these NaN and ends here.
    // Quarter turns pass this check too, though they don't use the size.
    const std::optional<QSize> size = canvasSize(std::abs(w * c) + std::abs(h * s), std::abs(w * s) + std::abs(h * c));
    if (!size)
        return std::nullopt;
    const bool transparent = bitmapData.transparent();
    // A quarter turn moves whole pixels: Qt's exact rotation, in one copy.
    if (std::fmod(rad, 90) == 0)
        return Bitmap::fromImage(bitmapData.image().transformed(QTransform().rotate(rad)), transparent);
    std::optional<QImage> image = canvas(*size, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32,
                                         transparent ? 0x00FFFFFF : 0xFFFFFFFF);
    if (!image)
        return std::nullopt;
    // Turning about the top left corner moves parts of the picture to negative coordinates; tx and
    // ty bring the box back to 0,0. At 30 degrees only tx is needed, 0.5 * 300 = 150. At 120
    // degrees the cosine is negative as well, so tx is 259.8 + 200 and ty is 150.
    double tx = s > 0 ? s * h : 0;
    double ty = s > 0 ? 0 : std::abs(s * w);
    if (c < 0) {
        tx += std::abs(c * w);
        ty += std::abs(c * h);
    }
    drawSmoothly(*image, bitmapData.image(), QTransform(c, s, -s, c, tx, ty));
    return Bitmap::fromImage(*image, transparent);
}

QByteArray BitmapEffects::createJPG(const Bitmap& bitmapData, int quality)
{
    return released(bitmapData) ? QByteArray() : platform::graphics::encodeJpeg(bitmapData.image(), quality);
}

QByteArray BitmapEffects::createPNG(const Bitmap& bitmapData)
{
    return released(bitmapData) ? QByteArray() : platform::graphics::encodePng(bitmapData.image(), true);
}

QString BitmapEffects::createBase64(const Bitmap& bitmapData, int quality)
{
    const QByteArray jpeg = createJPG(bitmapData, quality);
    // Empty bytes from createJPG stay an empty text here, so callers have one test for failure.
    return jpeg.isEmpty() ? QString() : com::Base64::EncodeByte(jpeg);
}
