#pragma once

#include "platform/graphics/Bitmap.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The system's pixel operations on bitmaps, one implementation for the
// application's thread and the background workers alike. Nothing is kept
// between calls but the fill colour, which each thread has for itself.
//
// A canvas cannot be made with a side of 0 pixels or of more than
// largestSide, nor from a released bitmap: the operations that make one then
// log why and give none (empty bytes or text for the encoders), and every
// caller checks.
class BitmapEffects
{
public:
    using Bitmap = platform::graphics::Bitmap;

    BitmapEffects() = delete;

    static constexpr int largestSide = 16384;

    // The fill of the canvases changeSize makes, 0xAARRGGBB; no part of the
    // system changes it.
    static inline thread_local quint32 backGroundColor = 0;

    // Red, green and blue each become their factor times the luminance
    // 0.2225 R + 0.7169 G + 0.0606 B, clamped; alpha stays. In place.
    static Bitmap& setGrayScale(Bitmap& obj, double RedPercent = 1, double GreenPercent = 1,
                                double BluePercent = 1);

    // The picture scaled by sx = newWidth / width and sy = newHeight / height
    // onto a new transparent canvas filled with backGroundColor. keepRatio
    // uses one scale for both: the smaller (the whole picture in the box,
    // centred, with empty bands) with keepAllImageInFrame, else the larger
    // (the box covered and centred, the overflow cut off). The canvas is
    // newWidth x newHeight, or with changePhotoDymention false the scaled
    // picture itself (fractions cut off either way).
    static std::optional<Bitmap> changeSize(const Bitmap& bitmapData, double newWidth, double newHeight,
                                            bool keepRatio = true, bool keepAllImageInFrame = false,
                                            bool changePhotoDymention = true);

    // A box blur of blurLevel pixels both ways, `quality` passes, in place.
    static void blur(Bitmap& bitmapData, double blurLevel = 4, int quality = 1);

    // A new bitmap with the picture turned by `rad` degrees, clockwise on the
    // screen, in the bounding box of the turned picture; the corners that
    // other angles leave are white at alpha 0 (white on an opaque bitmap).
    static std::optional<Bitmap> rotateBitmapData(const Bitmap& bitmapData, double rad = 90);

    // Quality 1 to 100.
    static QByteArray createJPG(const Bitmap& bitmapData, int quality = 100);
    // With the encoder's fast compression.
    static QByteArray createPNG(const Bitmap& bitmapData);
    // The JPEG as Base64 text, standard alphabet, "=" padding, no line break.
    static QString createBase64(const Bitmap& bitmapData, int quality = 100);
};
