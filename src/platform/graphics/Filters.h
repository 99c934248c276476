#pragma once

#include <QMargins>
#include <QtGlobal>

#include <array>
#include <variant>

class QImage;

namespace platform::graphics {

// Box blur of blurX by blurY pixels, `quality` passes.
struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;
};

// Four rows of five: each of red, green, blue and alpha becomes the weighted
// sum of the unpremultiplied channels plus an offset in 0..255.
struct ColorMatrixFilter {
    std::array<double, 20> matrix = {1, 0, 0, 0, 0,  0, 1, 0, 0, 0,  0, 0, 1, 0, 0,  0, 0, 0, 1, 0};
    // Red, green and blue each become their factor times the luminance
    // 0.2225 R + 0.7169 G + 0.0606 B; alpha stays. With the factors at 1, the
    // grey the screens use for disabled and pending items.
    static ColorMatrixFilter greyscale(double red = 1, double green = 1, double blue = 1);
};

// The content's outline in one colour, blurred: around it, or inside it when
// `inner`; with `knockout` the content itself is taken away.
struct GlowFilter {
    quint32 color = 0xFF0000;  // 0xRRGGBB
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
};

// A glow moved `distance` pixels along `angle`; `hideObject` keeps only the shadow.
struct DropShadowFilter {
    double distance = 4;
    double angle = 45;  // degrees, clockwise from the right
    GlowFilter shadow{0x000000, 1, 4, 4, 1, 1, false, false};
    bool hideObject = false;
};

using Filter = std::variant<BlurFilter, ColorMatrixFilter, GlowFilter, DropShadowFilter>;

// Applies a filter in place to an ARGB32 premultiplied image; what would spill
// over its edges is cut off, so give it room first (filterOutset).
void applyFilter(QImage& image, const Filter& filter);
// How far a filter's result reaches beyond the drawn content.
QMargins filterOutset(const Filter& filter);

}  // namespace platform::graphics
