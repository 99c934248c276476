/*
 * Resizing, turning, recolouring, blurring and encoding are checked on a picture of four coloured
 * stripes, where a single pixel tells which part of the source landed there. Operations that need
 * a new canvas return an optional, empty with one log line when the canvas cannot be made. Grey
 * scale and blur change the bitmap they are given, and the encoders return empty data for a
 * released one.
 */
#include "BitmapEffects.h"

#include "LogCapture.h"
#include "com/Base64.h"
#include "platform/graphics/ImageCodec.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>

using platform::graphics::Bitmap;

namespace {

// 400 x 200 in four upright stripes of 100 pixels: red, green, blue, yellow.
constexpr quint32 stripes[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};

// Widths here are multiples of four, so the integer division leaves no uncovered column: 40 gives
// four stripes of 10 pixels.
Bitmap striped(int width = 400, int height = 200, bool transparent = true)
{
    Bitmap bitmap(width, height, transparent, 0);
    for (int i = 0; i < 4; ++i)
        bitmap.fillRect(QRect(i * width / 4, 0, width / 4, height), stripes[i]);
    return bitmap;
}

// The colour of a stripe, told from a pixel whatever the smoothing did.
int stripeOf(quint32 argb)
{
    // Only an exact colour matches. A pixel blended across two stripes gives -1, so the probes in
    // the tests keep away from the seams.
    for (int i = 0; i < 4; ++i)
        if (argb == stripes[i])
            return i;
    return -1;
}

} // namespace

TEST(BitmapEffects, ChangeSizeFitsFillsAndStretches)
{
    const Bitmap source = striped();
    LogCapture log;

    // Fit: 0.25, the picture 100 x 50 at (0, 25), transparent bands.
    const std::optional<Bitmap> fit = BitmapEffects::changeSize(source, 100, 100, true, true);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->rect(), QRect(0, 0, 100, 100));
    EXPECT_TRUE(fit->transparent());
    EXPECT_EQ(fit->pixel(50, 20) >> 24, 0u);
    EXPECT_EQ(fit->pixel(50, 80) >> 24, 0u);
    // The picture covers rows 25 to 74. Column 10 comes from source column 40, in the red stripe,
    // and column 90 from 360, in the yellow one.
    EXPECT_EQ(stripeOf(fit->pixel(10, 26)), 0);
    EXPECT_EQ(stripeOf(fit->pixel(90, 73)), 3);

    // Fill: 0.5, the picture 200 x 100 at (-50, 0): the middle two stripes.
    const std::optional<Bitmap> fill = BitmapEffects::changeSize(source, 100, 100);
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->rect(), QRect(0, 0, 100, 100));
    // Column 0 shows source column (0 + 50) / 0.5 = 100, the first green one, and column 99 shows
    // 298, still blue. The seam lies at 50, hence the probes at 48 and 52.
    EXPECT_EQ(stripeOf(fill->pixel(0, 0)), 1);
    EXPECT_EQ(stripeOf(fill->pixel(48, 99)), 1);
    EXPECT_EQ(stripeOf(fill->pixel(52, 0)), 2);
    EXPECT_EQ(stripeOf(fill->pixel(99, 50)), 2);

    // The fit's scale alone: the canvas is the scaled picture.
    EXPECT_TRUE(log.captured().filter(QStringLiteral("Change image size to")).isEmpty());
    // The last argument drops the 100 x 100 box. The check before it shows that the two boxed
    // calls logged no scale, so the line found below comes from this call.
    const std::optional<Bitmap> scaled = BitmapEffects::changeSize(source, 100, 100, true, true, false);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->rect(), QRect(0, 0, 100, 50));
    EXPECT_EQ(stripeOf(scaled->pixel(0, 0)), 0);
    EXPECT_EQ(stripeOf(scaled->pixel(99, 49)), 3);
    EXPECT_TRUE(log.contains(QStringLiteral("Change image size to : 0.25")));

    // Stretched: 0.25 across, 0.5 down, the whole box covered.
    const std::optional<Bitmap> stretched = BitmapEffects::changeSize(source, 100, 100, false);
    ASSERT_TRUE(stretched);
    EXPECT_EQ(stretched->rect(), QRect(0, 0, 100, 100));
    for (int i = 0; i < 4; ++i) {
        // Each stripe is 25 pixels wide here, so the probes at 12, 37, 62 and 87 fall in the
        // middle of theirs.
        EXPECT_EQ(stripeOf(stretched->pixel(i * 25 + 12, 0)), i);
        EXPECT_EQ(stripeOf(stretched->pixel(i * 25 + 12, 99)), i);
    }

    // Fractions of a pixel are cut off, not rounded: 100.9 becomes 100 and 50.5 becomes 50.
    const std::optional<Bitmap> cut = BitmapEffects::changeSize(source, 100.9, 50.5);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->rect(), QRect(0, 0, 100, 50));
    EXPECT_EQ(source.rect(), QRect(0, 0, 400, 200)); // the source is left as it was
}

TEST(BitmapEffects, AScaleThatLandsJustBelowAWholeSizeKeepsTheLastPixel)
{
    // 768 / 47 * 47 comes out as 767.9999999999999.
    const std::optional<Bitmap> fitted = BitmapEffects::changeSize(striped(40, 47), 2000, 768, true, true, false);
    ASSERT_TRUE(fitted);
    // Height decides the fit, as 768 / 47 is about 16.3 and 2000 / 40 is 50. Plainly cutting
    // 767.999... would give 767 rows.
    EXPECT_EQ(fitted->height(), 768);
    // The last row must also be covered by the picture, not just exist.
    EXPECT_EQ(fitted->pixel(0, 767) >> 24, 255u);
}

TEST(BitmapEffects, ChangeSizeAShrunkPhotoAveragesInsteadOfSampling)
{
    // One-pixel checks shrunk five times over come out as an even grey.
    Bitmap checks(500, 500, false);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x)
            checks.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
    const std::optional<Bitmap> small = BitmapEffects::changeSize(checks, 100, 100, true, true, false);
    ASSERT_TRUE(small);
    // Each result pixel covers 5 x 5 checks, 13 of one colour and 12 of the other, so its mean is
    // about 122 or 133, within 8 of 128. Sampling one check would give 0 or 255.
    for (int y = 5; y < 95; y += 7)
        for (int x = 5; x < 95; x += 7)
            EXPECT_NEAR(int(small->pixel(x, y) >> 16 & 0xFF), 128, 8) << x << "," << y;
}

TEST(BitmapEffects, CanvasesThatCannotBeMadeGiveNoneAndALogLine)
{
    // Kept outside the table because two cases capture it by reference and the encoder checks
    // below use it again.
    Bitmap released = striped();
    released.dispose();
    const double nan = std::nan("");
    // The less obvious sizes: 20000 x 20000 scales the stripes by 50 to 20000 x 10000, past the
    // limit of 16384; 400 x 3 fitted into 100 x 100 is only 0.75 pixels high; and a quarter turn
    // makes the width of 16400 the height.
    const struct {
        const char* name;
        std::function<std::optional<Bitmap>()> make;
    } cases[] = {
        {"zero wide", [] { return BitmapEffects::changeSize(striped(), 0, 100); }},
        {"below one pixel", [] { return BitmapEffects::changeSize(striped(), 100, 0.5, false); }},
        {"negative", [] { return BitmapEffects::changeSize(striped(), -10, 100); }},
        {"not a number", [nan] { return BitmapEffects::changeSize(striped(), nan, 100); }},
        {"wider than the largest", [] { return BitmapEffects::changeSize(striped(), 16385, 10, false); }},
        {"scaled picture beyond the largest", [] { return BitmapEffects::changeSize(striped(), 20000, 20000, true, true, false); }},
        {"scaled picture under a pixel", [] { return BitmapEffects::changeSize(striped(400, 3), 100, 100, true, true, false); }},
        {"turned beyond the largest", [] { return BitmapEffects::rotateBitmapData(striped(16400, 4), 90); }},
        {"released, resized", [&released] { return BitmapEffects::changeSize(released, 10, 10); }},
        {"released, turned", [&released] { return BitmapEffects::rotateBitmapData(released); }},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps earlier lines out of the count.
        LogCapture log;
        EXPECT_FALSE(c.make()) << c.name;
        // The two counts are added because a case fails for one reason or the other; a sum of 1
        // also rules out reporting the same failure twice.
        EXPECT_EQ(log.captured().filter(QStringLiteral("cannot be made")).size()
                      + log.captured().filter(QStringLiteral("was released")).size(),
                  1)
            << c.name;
    }
    // The encoders have no optional to leave empty, so a released bitmap gives them an empty
    // result.
    EXPECT_TRUE(BitmapEffects::createJPG(released).isEmpty());
    EXPECT_TRUE(BitmapEffects::createPNG(released).isEmpty());
    EXPECT_TRUE(BitmapEffects::createBase64(released).isEmpty());

    // The limit itself is allowed: 16384 succeeds where 16385 failed above.
    const std::optional<Bitmap> largest = BitmapEffects::changeSize(striped(), 16384, 1, false);
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->width(), 16384);
}

TEST(BitmapEffects, QuarterTurnsMoveTheTopLeftPixelToTheirCorner)
{
    Bitmap source = striped();
    // A colour found in no stripe marks the corner, so it can be followed through each turn.
    source.setPixel(0, 0, 0xFF123456);
    // Positive angles turn clockwise. At 90 degrees the corner goes to column 200 - 1 = 199 of the
    // top row; -90 and 270 must agree.
    const struct {
        double angle;
        QSize size;
        QPoint corner;
    } cases[] = {
        {90, {200, 400}, {199, 0}},
        {-90, {200, 400}, {0, 399}},
        {180, {400, 200}, {399, 199}},
        {270, {200, 400}, {0, 399}},
        {0, {400, 200}, {0, 0}},
    };
    for (const auto& c : cases) {
        const std::optional<Bitmap> turned = BitmapEffects::rotateBitmapData(source, c.angle);
        ASSERT_TRUE(turned) << c.angle;
        EXPECT_EQ(turned->rect().size(), c.size) << c.angle;
        EXPECT_EQ(turned->pixel(c.corner.x(), c.corner.y()), 0xFF123456u) << c.angle;
    }
    // 90: (x, y) lands at (h - y, x), so the stripes run down the turned picture.
    const std::optional<Bitmap> right = BitmapEffects::rotateBitmapData(source);
    ASSERT_TRUE(right);
    // Row 350 of the turned picture is column 350 of the source, inside the yellow stripe that
    // begins at 300.
    EXPECT_EQ(stripeOf(right->pixel(100, 350)), 3);
    EXPECT_EQ(source.pixel(0, 0), 0xFF123456u);
}

TEST(BitmapEffects, OtherAnglesFillTheCornersWithWhiteAtAlphaZero)
{
    for (const bool transparent : {true, false}) {
        const std::optional<Bitmap> turned = BitmapEffects::rotateBitmapData(striped(400, 200, transparent), 45);
        ASSERT_TRUE(turned);
        // |400 cos 45| + |200 sin 45| = 424.26 both ways.
        EXPECT_EQ(turned->rect().size(), QSize(424, 424));
        EXPECT_EQ(turned->transparent(), transparent);
        // The same corner reads as 0 where the bitmap has alpha, and as solid white where it has
        // none.
        EXPECT_EQ(turned->pixel(2, 2), transparent ? 0u : 0xFFFFFFFFu);
        EXPECT_EQ(turned->pixel(421, 421), transparent ? 0u : 0xFFFFFFFFu);
        EXPECT_EQ(turned->pixel(212, 212) >> 24, 255u); // the centre is picture
    }
}

TEST(BitmapEffects, GreyScaleAndBlurWorkInPlace)
{
    Bitmap bitmap(3, 1, true, 0);
    bitmap.setPixel(0, 0, 0xFF204080);
    bitmap.setPixel(1, 0, 0xFFFFFFFF);
    bitmap.setPixel(2, 0, 0x80C00000);
    // constBits does not detach the shared image data, so comparing this address later shows
    // whether the effect worked in the same buffer.
    const uchar* pixels = bitmap.image().constBits();
    // The three numbers scale the grey value separately for red, green and blue; 1, 0, 0 leaves it
    // in red alone.
    Bitmap& same = BitmapEffects::setGrayScale(bitmap, 1, 0, 0);
    EXPECT_EQ(&same, &bitmap);
    EXPECT_EQ(bitmap.image().constBits(), pixels);
    // 0.2225 x 32 + 0.7169 x 64 + 0.0606 x 128 = 60.7; white clamps at 255.
    EXPECT_EQ(bitmap.pixel(0, 0), 0xFF3D0000u);
    EXPECT_EQ(bitmap.pixel(1, 0), 0xFFFF0000u);
    const quint32 half = bitmap.pixel(2, 0);
    EXPECT_EQ(half >> 24, 0x80u);
    // Alpha stays at 0x80, and the tolerance leaves room for rounding in a half-transparent pixel.
    EXPECT_NEAR(int(half >> 16 & 0xFF), 43, 2); // 0.2225 x 192
    EXPECT_EQ(half & 0xFFFF, 0u);

    // This works on the result of the first call: 255 red weighs 56.7, giving 113 (0x71), 28
    // (0x1C) and 57 (0x39).
    BitmapEffects::setGrayScale(bitmap, 2, 0.5, 1);
    EXPECT_EQ(bitmap.pixel(1, 0), 0xFF711C39u); // red 255 alone: 56.7 times 2, 0.5 and 1

    Bitmap once = striped(40, 20);
    Bitmap twice = striped(40, 20);
    pixels = twice.image().constBits();
    BitmapEffects::blur(once, 4);
    BitmapEffects::blur(once, 4);
    // The third argument is the number of passes, so one call with 2 must match two single calls
    // pixel for pixel.
    BitmapEffects::blur(twice, 4, 2);
    EXPECT_EQ(twice.image().constBits(), pixels);
    EXPECT_EQ(twice.readPixels(twice.rect()), once.readPixels(once.rect()));
    // Column 10 is the first green one beside the red stripe, where the blur mixes both colours.
    EXPECT_NE(twice.pixel(10, 10), stripes[1]); // the stripe's edge ran
}

TEST(BitmapEffects, EncodersGiveJpegPngAndOneLineOfBase64)
{
    const Bitmap picture = striped(64, 48);
    const QByteArray jpeg = BitmapEffects::createJPG(picture, 80);
    const QString text = BitmapEffects::createBase64(picture, 80);
    // Base64 writes 4 characters for each 3 bytes begun: 100 bytes make 34 groups and 136
    // characters.
    EXPECT_EQ(text.size(), 4 * ((jpeg.size() + 2) / 3));
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    EXPECT_EQ(com::Base64::DecodeToByte(text), jpeg);
    EXPECT_LT(BitmapEffects::createJPG(picture, 10).size(), BitmapEffects::createJPG(picture).size());

    const QByteArray png = BitmapEffects::createPNG(picture);
    EXPECT_GT(png.size(), platform::graphics::encodePng(picture.image()).size()); // the fast level
    const auto decoded = platform::graphics::decodeImage(png);
    ASSERT_TRUE(decoded);
    // PNG loses nothing, so the decoded pixels must equal the source exactly, whatever the
    // compression level.
    EXPECT_EQ(Bitmap::fromImage(decoded->image).readPixels(picture.rect()), picture.readPixels(picture.rect()));
}
