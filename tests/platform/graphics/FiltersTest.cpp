/*
 * Checks the filters and the alpha mask on small images made in code. Blur is compared pixel for
 * pixel with a slow, direct box filter written here, while glow and shadow are probed at a few
 * chosen points inside, near and far from a white square. The images are premultiplied, and for
 * that format QImage's pixel and setPixel pass the stored value through unconverted, so expected
 * values are premultiplied too.
 */
#include "platform/graphics/AlphaMask.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Filters.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

using namespace platform::graphics;

namespace {

// A fixed pattern with sharp edges and partial alpha, premultiplied.
QImage pattern(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The remainder makes alpha jump where it wraps: along the top row it climbs to 222 at
            // x = 6 and falls to 3 at x = 7.
            const int a = (x * 37 + y * 91) % 256;
            image.setPixel(x, y, qPremultiply(qRgba((x * 53) % 256, (y * 29) % 256, ((x + y) * 17) % 256, a)));
        }
    return image;
}

// The mean of the width x height box around each pixel, taken directly in two
// dimensions; an even size reaches one further right or down, and beyond the
// edges counts as transparent.
QImage directBoxBlur(const QImage& in, int width, int height)
{
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            // Integer division sets the reach: a size of 5 runs from -2 to 2, and a size of 4 from
            // -1 to 2.
            for (int dy = -(height - 1) / 2; dy <= height / 2; ++dy)
                for (int dx = -(width - 1) / 2; dx <= width / 2; ++dx) {
                    if (!in.valid(x + dx, y + dy))
                        continue;
                    const QRgb p = in.pixel(x + dx, y + dy);
                    sum[0] += qAlpha(p);
                    sum[1] += qRed(p);
                    sum[2] += qGreen(p);
                    sum[3] += qBlue(p);
                }
            // Divides by the whole box even at the border, which is how pixels beyond the edge
            // count as transparent.
            const int n = width * height;
            // Adding half the divisor rounds to nearest: with 25 pixels a sum of 12 gives 0 and a
            // sum of 13 gives 1.
            const auto mean = [&](int s) { return (s + n / 2) / n; };
            out.setPixel(x, y, qRgba(mean(sum[1]), mean(sum[2]), mean(sum[3]), mean(sum[0])));
        }
    return out;
}

}  // namespace

TEST(Filters, BlurMatchesADirectBoxFilterPassForPass)
{
    struct Case {
        int imageWidth, imageHeight, width, height, passes;
    };
    const Case cases[] = {
        {23, 17, 5, 5, 2},  // odd, square
        {23, 17, 4, 6, 1},  // even sizes reach one further right and down
        {30, 9, 12, 1, 2},  // one axis only
        {6, 5, 15, 11, 1},  // a box larger than the image
        {1, 40, 3, 8, 3},   // one column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.imageWidth << "x" << c.imageHeight << " box " << c.width << "x" << c.height
                                        << " passes " << c.passes);
        QImage image = pattern(c.imageWidth, c.imageHeight);
        QImage expected = image.copy();
        // Each pass is rounded to whole bytes before the next begins. The filter must round at the
        // same points, because the comparison below allows no difference.
        for (int i = 0; i < c.passes; ++i)
            expected = directBoxBlur(expected, c.width, c.height);
        applyFilter(image, BlurFilter{double(c.width), double(c.height), c.passes});
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    }
}

TEST(Filters, BlurOfOneOrLessChangesNothing)
{
    QImage image = pattern(8, 8);
    const QImage before = image.copy();
    // Width 1 and height 0.4 leave both axes alone, and three passes must not add up to a change.
    applyFilter(image, BlurFilter{1, 0.4, 3});
    EXPECT_EQ(image, before);
}

TEST(Filters, GreyscaleMatrixUsesTheScreensWeights)
{
    Bitmap bitmap(1, 1, true, 0xFF804020);
    bitmap.applyFilter(ColorMatrixFilter::greyscale());
    // 28.48 + 45.88 + 1.94 = 76.30, rounded once at the end to 76, so the pixel becomes
    // 0xFF4C4C4C. Rounding each product first could give another result.
    const int grey = int(std::lround(0.2225 * 0x80 + 0.7169 * 0x40 + 0.0606 * 0x20));
    EXPECT_EQ(bitmap.pixel(0, 0), 0xFF000000u | quint32(grey) << 16 | quint32(grey) << 8 | quint32(grey));
}

namespace {

// A transparent 40 x 40 image with an opaque white square in the middle.
QImage square()
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 15; y < 25; ++y)
        for (int x = 15; x < 25; ++x)
            image.setPixel(x, y, 0xFFFFFFFF);
    return image;
}

}  // namespace

TEST(Filters, GlowSurroundsTheShapeAndKnockoutRemovesIt)
{
    QImage glow = square();
    // The square spans 15 to 24 both ways. Pixel (13, 20) lies two left of it, within the reach of
    // a blur of 6, and (2, 2) far outside. Red equal to alpha, with no green, is pure red in
    // premultiplied form.
    applyFilter(glow, GlowFilter{0xFF0000, 1, 6, 6, 2, 1, false, false});
    EXPECT_EQ(glow.pixel(20, 20), 0xFFFFFFFFu);
    EXPECT_GT(qAlpha(glow.pixel(13, 20)), 0);
    EXPECT_EQ(qRed(glow.pixel(13, 20)), qAlpha(glow.pixel(13, 20)));
    EXPECT_EQ(qGreen(glow.pixel(13, 20)), 0);
    EXPECT_EQ(glow.pixel(2, 2), 0u);

    QImage knocked = square();
    // The last flag is the knockout: the square itself disappears and the glow around it stays.
    applyFilter(knocked, GlowFilter{0xFF0000, 1, 6, 6, 2, 1, false, true});
    EXPECT_EQ(qAlpha(knocked.pixel(20, 20)), 0);
    EXPECT_GT(qAlpha(knocked.pixel(13, 20)), 0);

    QImage inner = square();
    // The flag before it turns the glow inwards. Outside stays empty, the edge is tinted, and the
    // centre, five pixels in, is out of reach and stays white.
    applyFilter(inner, GlowFilter{0xFF0000, 1, 6, 6, 2, 1, true, false});
    EXPECT_EQ(qAlpha(inner.pixel(13, 20)), 0);
    EXPECT_LT(qGreen(inner.pixel(15, 20)), 255);  // reddened at the inner edge
    EXPECT_EQ(inner.pixel(20, 20), 0xFFFFFFFFu);
}

TEST(Filters, DropShadowFallsAlongItsAngle)
{
    QImage image = square();
    DropShadowFilter shadow;
    shadow.distance = 6;
    shadow.angle = 45;
    shadow.shadow.blurX = shadow.shadow.blurY = 2;
    applyFilter(image, shadow);
    // A distance of 6 at 45 degrees is about 4.24 right and as much down, so the shadow lies
    // roughly between 19 and 29. The point (12, 12) is on the side it moves away from.
    EXPECT_GT(qAlpha(image.pixel(28, 28)), 0);
    EXPECT_EQ(qAlpha(image.pixel(12, 12)), 0);
    EXPECT_EQ(image.pixel(16, 16), 0xFFFFFFFFu);

    QImage hidden = square();
    shadow.hideObject = true;
    applyFilter(hidden, shadow);
    // With the object hidden, (16, 16) shows neither the white square nor the shadow, which starts
    // further down and right.
    EXPECT_EQ(qRed(hidden.pixel(16, 16)), 0);
    // The margins are left, top, right and bottom. The shadow moves right and down, so those sides
    // need 6 pixels and the others 1.
    EXPECT_EQ(filterOutset(shadow), QMargins(1, 1, 6, 6));
}

TEST(Filters, SoftMaskKeepsTheMasksAlpha)
{
    QImage content(4, 1, QImage::Format_ARGB32_Premultiplied);
    content.fill(Qt::red);
    QImage mask(2, 1, QImage::Format_ARGB32_Premultiplied);
    mask.setPixel(0, 0, qPremultiply(qRgba(0, 0, 0, 255)));
    mask.setPixel(1, 0, qPremultiply(qRgba(0, 0, 0, 64)));
    // The mask's left edge sits at x = 1, so content pixels 1 and 2 take alpha 255 and 64. Only
    // the mask's alpha counts: its black does not darken the red.
    applyAlphaMask(content, mask, QPoint(1, 0));
    EXPECT_EQ(qAlpha(content.pixel(0, 0)), 0);  // outside the mask
    EXPECT_EQ(qAlpha(content.pixel(1, 0)), 255);
    EXPECT_EQ(qAlpha(content.pixel(2, 0)), 64);
    EXPECT_EQ(qAlpha(content.pixel(3, 0)), 0);
}
