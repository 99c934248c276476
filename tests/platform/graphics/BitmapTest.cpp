/*
 * Checks the bitmap's pixel rules through its public calls. Colours go in and out as
 * unpremultiplied 0xAARRGGBB values, singly through pixel and setPixel or as byte blocks through
 * readPixels and writePixels, and both routes must agree. Drawing runs a callback on a QPainter,
 * and its result either lands whole or not at all. The last test ties these together: whatever
 * changed the pixels before, a later drawing must keep it.
 */
#include "platform/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <functional>
#include <stdexcept>
#include <vector>

using namespace platform::graphics;

TEST(Bitmap, TransparentStartsAtAlphaZeroAndOpaqueAtFull)
{
    const Bitmap clear(4, 3, true, 0x00000000);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(clear.pixel(x, y) >> 24, 0u);
    const Bitmap opaque(2, 2, false, 0x00123456);
    // A bitmap without transparency replaces the alpha it is given by FF, so the fill 0x00123456
    // reads back as 0xFF123456.
    EXPECT_EQ(opaque.pixel(1, 1), 0xFF123456u);
    EXPECT_EQ(opaque.pixel(5, 5), 0u);  // outside
}

TEST(Bitmap, PixelBlocksAreUnpremultipliedArgbRowsFromTheTop)
{
    Bitmap bitmap(3, 2, true, 0);
    bitmap.setPixel(0, 0, 0x80FF0000);
    bitmap.setPixel(2, 1, 0xFF00FF00);
    const QByteArray all = bitmap.readPixels(bitmap.rect());
    ASSERT_EQ(all.size(), 3 * 2 * 4);
    EXPECT_EQ(all.left(4), QByteArray("\x80\xFF\x00\x00", 4));
    // The last four bytes are pixel (2, 1), in the order alpha, red, green, blue whatever the
    // machine's byte order. The half-transparent red above likewise keeps its full FF red and is
    // not scaled by its alpha.
    EXPECT_EQ(all.right(4), QByteArray("\xFF\x00\xFF\x00", 4));

    Bitmap copy(3, 2, true, 0);
    EXPECT_TRUE(copy.writePixels(copy.rect(), all));
    EXPECT_EQ(copy.readPixels(copy.rect()), all);
    // An area reaching outside is cut to the bitmap; short bytes write what they can.
    EXPECT_EQ(bitmap.readPixels(QRect(2, 1, 10, 10)), all.right(4));
    // This area needs 2 x 2 x 4 = 16 bytes and gets 4, so one pixel is written and the call
    // returns false to report the shortfall.
    Bitmap partial(2, 2, true, 0);
    EXPECT_FALSE(partial.writePixels(partial.rect(), QByteArray("\xFF\x01\x02\x03", 4)));
    EXPECT_EQ(partial.pixel(0, 0), 0xFF010203u);
    EXPECT_EQ(partial.pixel(1, 0), 0u);
}

TEST(Bitmap, PixelBlocksAgreeWithSinglePixelsWithAndWithoutAlpha)
{
    // Half-transparent, clear, opaque and opaque black pixels, 2 x 2.
    const QByteArray block("\x80\x40\x20\x10\x00\x00\x00\x00\xFF\x12\x34\x56\xFF\x00\x00\x00", 16);
    const struct {
        const char* name;
        Bitmap bitmap;
    } cases[] = {
        {"transparent", Bitmap(2, 2, true, 0)},
        {"opaque", Bitmap(2, 2, false, 0)},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.bitmap.writePixels(c.bitmap.rect(), block));
        const QByteArray read = c.bitmap.readPixels(c.bitmap.rect());
        ASSERT_EQ(read.size(), 16);
        for (int i = 0; i < 4; ++i) {
            // Read as unsigned bytes, since a plain char may be signed and 0x80 or 0xFF would then
            // turn negative before the shift.
            const auto* p = reinterpret_cast<const uchar*>(read.constData()) + 4 * i;
            // Blocks run row by row, so pixel i lies at (i % 2, i / 2): the third one, i = 2, is
            // (0, 1).
            EXPECT_EQ(quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3],
                      c.bitmap.pixel(i % 2, i / 2));
        }
        EXPECT_EQ(c.bitmap.pixel(0, 1), 0xFF123456u);
    }
    EXPECT_EQ(cases[0].bitmap.pixel(1, 0) >> 24, 0u);
    EXPECT_EQ(cases[1].bitmap.pixel(1, 0), 0xFF000000u);
}

TEST(Bitmap, OpaqueBitmapsIgnoreWrittenAlpha)
{
    Bitmap bitmap(1, 1, false, 0xFFFFFFFF);
    bitmap.setPixel(0, 0, 0x10203040);
    // Alpha 10 is dropped without scaling the colour, which stays 203040.
    EXPECT_EQ(bitmap.pixel(0, 0), 0xFF203040u);
}

TEST(Bitmap, CloneCopyFillAndDispose)
{
    Bitmap a(4, 4, true, 0xFF0000FF);
    Bitmap b = a.clone();
    // The clone must own its pixels: this fill may show in b but not in a.
    b.fillRect(QRect(0, 0, 2, 2), 0x00000000);
    EXPECT_EQ(a.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(b.pixel(0, 0), 0u);
    // Moves the cleared 2 x 2 corner onto (2, 2) to (3, 3). Blending transparent pixels would have
    // left the blue there.
    a.copyPixels(b, QRect(0, 0, 2, 2), QPoint(2, 2));
    EXPECT_EQ(a.pixel(3, 3), 0u);  // copied, not blended
    EXPECT_EQ(a.pixel(1, 1), 0xFF0000FFu);
    a.dispose();
    EXPECT_TRUE(a.isDisposed());
    EXPECT_EQ(a.width(), 0);
    // Nothing to compare here: on a disposed bitmap the call just has to return without harm.
    a.setPixel(0, 0, 1);
    EXPECT_FALSE(a.draw([](QPainter&) {}));
}

TEST(Bitmap, DrawsThroughMatrixAndColourTransform)
{
    Bitmap bitmap(10, 10, true, 0);
    ColorTransform toBlue;
    toBlue.redMultiplier = 0;
    toBlue.blueOffset = 255;
    // The scale applies before the translation, so the 2 x 2 square covers x and y from 4 up to,
    // but not including, 8. The colour transform turns red 255 into 0 and blue 0 into 255. Pixel
    // (8, 8) stays 0: the blue offset must not colour what was not drawn.
    const bool drawn = bitmap.draw([](QPainter& p) { p.fillRect(QRectF(0, 0, 2, 2), Qt::red); },
                                   QTransform::fromTranslate(4, 4).scale(2, 2), toBlue);
    EXPECT_TRUE(drawn);
    EXPECT_EQ(bitmap.pixel(5, 5), 0xFF0000FFu);
    EXPECT_EQ(bitmap.pixel(8, 8), 0u);
    EXPECT_EQ(bitmap.pixel(3, 3), 0u);
}

TEST(Bitmap, FailedDrawLeavesTheBitmapAsItWas)
{
    Bitmap bitmap(4, 4, true, 0xFF112233);
    const QByteArray before = bitmap.readPixels(bitmap.rect());
    // The callback paints everything white before it throws. draw must catch the exception, return
    // false and let none of the white reach the bitmap.
    const bool drawn = bitmap.draw([](QPainter& p) {
        p.fillRect(QRectF(0, 0, 4, 4), Qt::white);
        throw std::runtime_error("broken subtree");
    });
    EXPECT_FALSE(drawn);
    EXPECT_EQ(bitmap.readPixels(bitmap.rect()), before);
}

// A new transparent bitmap takes its first drawing as it is; after any
// change of its pixels, a drawing is laid over them.
TEST(Bitmap, DrawingsAreLaidOverWhateverEarlierChangesLeft)
{
    struct Case {
        const char* name;
        std::function<void(Bitmap&)> before;
    };
    const auto paintRed = [](QPainter& p) { p.fillRect(QRectF(0, 0, 1, 1), Qt::red); };
    const std::vector<Case> cases{
        {"setPixel", [](Bitmap& b) { b.setPixel(1, 1, 0xFF00FF00); }},
        {"fillRect", [](Bitmap& b) { b.fillRect(QRect(1, 1, 1, 1), 0xFF00FF00); }},
        {"writePixels", [](Bitmap& b) { b.writePixels(QRect(1, 1, 1, 1), QByteArray("\xFF\x00\xFF\x00", 4)); }},
        {"copyPixels",
         [](Bitmap& b) {
             const Bitmap green(1, 1, true, 0xFF00FF00);
             b.copyPixels(green, QRect(0, 0, 1, 1), QPoint(1, 1));
         }},
        {"draw", [](Bitmap& b) { b.draw([](QPainter& p) { p.fillRect(QRectF(1, 1, 1, 1), Qt::green); }); }},
    };
    // Every case leaves green at (1, 1), and then red is drawn at (0, 0). A bitmap still taken for
    // blank would have its pixels replaced by the drawing, losing the green.
    for (const Case& c : cases) {
        Bitmap bitmap(3, 3, true, 0);
        c.before(bitmap);
        EXPECT_TRUE(bitmap.draw(paintRed)) << c.name;
        EXPECT_EQ(bitmap.pixel(0, 0), 0xFFFF0000u) << c.name;
        EXPECT_EQ(bitmap.pixel(1, 1), 0xFF00FF00u) << c.name;
        // The clone has to know that it already holds pixels, or its first drawing would wipe out
        // the copied green.
        Bitmap copy = bitmap.clone();
        EXPECT_TRUE(copy.draw([](QPainter& p) { p.fillRect(QRectF(2, 2, 1, 1), Qt::blue); })) << c.name;
        EXPECT_EQ(copy.pixel(1, 1), 0xFF00FF00u) << c.name;
    }
    // A drawing that failed changed nothing: the next one still starts blank.
    Bitmap blank(2, 2, true, 0);
    EXPECT_FALSE(blank.draw([](QPainter&) { throw std::runtime_error("broken subtree"); }));
    EXPECT_TRUE(blank.draw(paintRed));
    EXPECT_EQ(blank.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(blank.pixel(1, 1), 0u);
}
