/*
 * Recolours a premultiplied image in place: each pixel is unpremultiplied, changed channel by
 * channel and premultiplied again. An identity transform returns before any pixel is touched,
 * which also spares them the rounding of that round trip.
 */
#include "platform/graphics/ColorTransform.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace platform::graphics {

namespace {

int channel(int value, double multiplier, double offset)
{
    // Rounded first, then clamped: 200 x 1.5 gives 300 and ends at 255, while 100 - 150 ends at 0.
    return std::clamp(int(std::lround(value * multiplier + offset)), 0, 255);
}

}  // namespace

bool ColorTransform::isIdentity() const
{
    return *this == ColorTransform{};
}

void ColorTransform::apply(QImage& image) const
{
    if (isIdentity())
        return;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = qUnpremultiply(line[x]);
            line[x] = qPremultiply(qRgba(channel(qRed(p), redMultiplier, redOffset),
                                         channel(qGreen(p), greenMultiplier, greenOffset),
                                         channel(qBlue(p), blueMultiplier, blueOffset),
                                         channel(qAlpha(p), alphaMultiplier, alphaOffset)));
        }
    }
}

}  // namespace platform::graphics
