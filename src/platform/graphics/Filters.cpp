/*
 * Applies one filter to an image in place and tells how much room its result needs around the
 * content. A blur goes straight to the box blur, and a colour matrix works pixel by pixel. Glow
 * and drop shadow share one path: the content's alpha becomes a one-colour shape, which is
 * blurred, strengthened, shifted, masked if needed and joined to the content. Drawing and margins
 * use the same box sizes and offset, so a change to either helper affects both.
 */
#include "platform/graphics/Filters.h"

#include "platform/graphics/BoxBlur.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform::graphics {

namespace {

// Never below 1, the size that leaves an axis unblurred: 0.3 gives 1, 4.4 gives 4 and 4.5 gives 5.
int boxSize(double amount)
{
    return std::max(1, int(std::lround(amount)));
}

int clampByte(double value)
{
    return std::clamp(int(std::lround(value)), 0, 255);
}

void applyColorMatrix(QImage& image, const std::array<double, 20>& m)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = qUnpremultiply(line[x]);
            const double in[4] = {double(qRed(p)), double(qGreen(p)), double(qBlue(p)), double(qAlpha(p))};
            int out[4];
            for (int row = 0; row < 4; ++row) {
                // A row is four weights and an offset, so the alpha row starts at index 15 and its
                // offset is at 19. The rows read `in`, never a channel already changed.
                const double* r = &m[size_t(row) * 5];
                out[row] = clampByte(r[0] * in[0] + r[1] * in[1] + r[2] * in[2] + r[3] * in[3] + r[4]);
            }
            line[x] = qPremultiply(qRgba(out[0], out[1], out[2], out[3]));
        }
    }
}

// The content's alpha (or, for an inner shadow, its inverse) in one colour:
// the shape that glow and drop shadow blur.
// The colour premultiplied by each of the 256 alphas, looked up per pixel.
QImage shadowOf(const QImage& image, quint32 color, bool inner)
{
    std::array<QRgb, 256> byAlpha;
    for (int a = 0; a < 256; ++a)
        byAlpha[size_t(a)] =
            qPremultiply(qRgba(int((color >> 16) & 0xFF), int((color >> 8) & 0xFF), int(color & 0xFF), a));
    QImage shadow(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out[x] = byAlpha[size_t(inner ? 255 - qAlpha(in[x]) : qAlpha(in[x]))];
    }
    return shadow;
}

void strengthen(QImage& shadow, double alpha, double strength)
{
    // The new alpha of each old one, rounded once per value, not per pixel.
    std::array<int, 256> scaled;
    // A strength above 1 steepens the blurred edge until it clamps: with strength 2 and alpha 1,
    // 100 becomes 200 and 128 becomes 255. This has to follow the blur, which would soften the
    // edge again.
    for (int a = 0; a < 256; ++a)
        scaled[size_t(a)] = clampByte(a * strength * alpha);
    for (int y = 0; y < shadow.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < shadow.width(); ++x) {
            const QRgb p = qUnpremultiply(line[x]);
            line[x] = qPremultiply(qRgba(qRed(p), qGreen(p), qBlue(p), scaled[size_t(qAlpha(p))]));
        }
    }
}

// The content stays untouched until the shadow is finished, because its alpha first gives the
// shape and later serves as the mask.
void applyShadow(QImage& image, const GlowFilter& s, const QPointF& offset, bool hideObject)
{
    QImage shadow = shadowOf(image, s.color, s.inner);
    boxBlur(shadow, boxSize(s.blurX), boxSize(s.blurY), s.quality);
    strengthen(shadow, s.alpha, s.strength);
    QImage moved(image.size(), QImage::Format_ARGB32_Premultiplied);
    moved.fill(Qt::transparent);
    {
        // The enclosing block ends this painter before `moved` is assigned or drawn from.
        QPainter p(&moved);
        p.drawImage(offset, shadow);
        if (s.inner || s.knockout) {
            // Inner shadows show only over the content; knocked-out outer ones only beside it.
            p.setCompositionMode(s.inner ? QPainter::CompositionMode_DestinationIn
                                         : QPainter::CompositionMode_DestinationOut);
            p.drawImage(0, 0, image);
        }
    }
    if (s.knockout || hideObject) {
        image = moved;
        return;
    }
    QPainter p(&image);
    // SourceAtop keeps the content's own alpha, so an inner shadow cannot spill outside it.
    // DestinationOver puts an outer shadow behind, where it shows only through pixels that are not
    // opaque.
    p.setCompositionMode(s.inner ? QPainter::CompositionMode_SourceAtop : QPainter::CompositionMode_DestinationOver);
    p.drawImage(0, 0, moved);
}

QPointF shadowOffset(const DropShadowFilter& f)
{
    const double radians = f.angle * std::numbers::pi / 180;
    return {f.distance * std::cos(radians), f.distance * std::sin(radians)};
}

QMargins blurOutset(double blurX, double blurY, int quality)
{
    // Each pass spreads the content by up to half a box, halved as an integer before multiplying:
    // sizes 4 and 5 both give 2, or 6 after three passes. An even box spreads one pixel less on
    // one side, but both sides get the larger margin.
    const int x = boxSize(blurX) / 2 * std::max(1, quality);
    const int y = boxSize(blurY) / 2 * std::max(1, quality);
    return {x, y, x, y};
}

}  // namespace

ColorMatrixFilter ColorMatrixFilter::greyscale(double red, double green, double blue)
{
    // The weights add up to 1, so with the factors at 1 white stays 255, while pure red becomes 57
    // (255 x 0.2225 = 56.7).
    constexpr double r = 0.2225, g = 0.7169, b = 0.0606;
    return {{red * r, red * g, red * b, 0, 0,  green * r, green * g, green * b, 0, 0,
             blue * r, blue * g, blue * b, 0, 0,  0, 0, 0, 1, 0}};
}

void applyFilter(QImage& image, const Filter& filter)
{
    // The steps below read scan lines as premultiplied QRgb values, so pixels in another format
    // would be misread.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    std::visit(
        [&](const auto& f) {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, BlurFilter>)
                boxBlur(image, boxSize(f.blurX), boxSize(f.blurY), f.quality);
            else if constexpr (std::is_same_v<F, ColorMatrixFilter>)
                applyColorMatrix(image, f.matrix);
            else if constexpr (std::is_same_v<F, GlowFilter>)
                applyShadow(image, f, QPointF(), false);
            else
                applyShadow(image, f.shadow, shadowOffset(f), f.hideObject);
        },
        filter);
}

QMargins filterOutset(const Filter& filter)
{
    return std::visit(
        [](const auto& f) -> QMargins {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, ColorMatrixFilter>)
                return {};
            else if constexpr (std::is_same_v<F, DropShadowFilter>) {
                const QMargins blur = blurOutset(f.shadow.blurX, f.shadow.blurY, f.shadow.quality);
                const QPointF d = shadowOffset(f);
                // Rounded up, and added only on the side the shadow moves to. The default shadow
                // moves 2.83 right and down, which makes 3; with a blur margin of 2 the result is
                // 2 left and top, 5 right and bottom.
                const int dx = int(std::ceil(std::abs(d.x()))), dy = int(std::ceil(std::abs(d.y())));
                return blur + QMargins(d.x() < 0 ? dx : 0, d.y() < 0 ? dy : 0, d.x() > 0 ? dx : 0, d.y() > 0 ? dy : 0);
            } else
                return blurOutset(f.blurX, f.blurY, f.quality);
        },
        filter);
}

}  // namespace platform::graphics
