#pragma once

class QImage;

namespace platform::graphics {

// Each channel becomes channel x multiplier + offset, on unpremultiplied
// values from 0 to 255, then is clamped.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    bool isIdentity() const;
    // `image` is ARGB32 premultiplied.
    void apply(QImage& image) const;
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace platform::graphics
