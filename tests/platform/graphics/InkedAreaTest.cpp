/*
 * Checks inkedArea, which bounds the pixels of a picture whose alpha is not zero, in two ways:
 * against rectangles written out by hand for chosen edge cases, and against a plain pixel-by-pixel
 * search on random sparse pictures. Both tests build their pictures with the same helper, and in
 * both a picture without ink must give the one-pixel rectangle at the origin, not an empty one.
 */
#include "platform/graphics/DevicePixels.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <utility>
#include <vector>

using platform::graphics::inkedArea;

namespace {

// A picture of that size, empty but for the pixels given (x, y, ARGB).
QImage pictureWith(int width, int height, const std::vector<std::pair<QPoint, QRgb>>& inked)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // A point given twice keeps its last value. The tests use black with varying alpha, which is
    // valid premultiplied as it stands.
    for (const auto& [at, pixel] : inked)
        picture.setPixel(at, pixel);
    return picture;
}

// Every pixel looked at.
QRect inkedAreaOneByOne(const QImage& picture)
{
    // A default QRect is null and adds nothing to a union, so the first inked pixel sets the area.
    QRect area;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                area |= QRect(x, y, 1, 1);
    return area.isNull() ? QRect(0, 0, 1, 1) : area;
}

} // namespace

TEST(InkedArea, HoldsEveryPixelWithAlphaWhereverItLies)
{
    struct Case {
        const char* name;
        int width;
        int height;
        std::vector<std::pair<QPoint, QRgb>> inked;
        QRect expected;
    };
    const std::vector<Case> cases{
        {"empty", 37, 5, {}, QRect(0, 0, 1, 1)},
        {"last pixel, width off the scan's blocks", 157, 5, {{QPoint(156, 4), 0xFF000000}}, QRect(156, 4, 1, 1)},
        {"first pixel", 40, 3, {{QPoint(0, 0), 0x01000000}}, QRect(0, 0, 1, 1)},
        // Later rows widen the span on both sides and move the bottom, also
        // from inside the span after empty rows; empty rows below do not.
        {"span grown by later rows",
         300,
         9,
         {{QPoint(150, 1), 0x80000000},
          {QPoint(160, 1), 0x80000000},
          {QPoint(3, 2), 0x10000000},
          {QPoint(297, 3), 0x10000000},
          {QPoint(155, 6), 0x10000000}},
         QRect(QPoint(3, 1), QPoint(297, 6))},
        {"one pixel a row, narrowing", 33, 4, {{QPoint(0, 0), 0xFF000000}, {QPoint(32, 3), 0xFF000000}},
         QRect(0, 0, 33, 4)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inkedArea(pictureWith(c.width, c.height, c.inked)), c.expected) << c.name;
}

TEST(InkedArea, AgreesWithLookingAtEveryPixelOnScatteredInk)
{
    // The fixed seed gives the same pictures on each run, so the round number in a failure leads
    // back to its picture.
    QRandomGenerator random(33);
    for (int round = 0; round < 200; ++round) {
        const int width = random.bounded(1, 300);
        const int height = random.bounded(1, 12);
        std::vector<std::pair<QPoint, QRgb>> inked;
        // The upper bound is exclusive: 0 to 5 dots, so some rounds may have no ink. Alpha runs
        // from 1 to 255, so each dot counts and a repeated point cannot erase one.
        for (int dots = random.bounded(0, 6); dots > 0; --dots)
            inked.push_back({QPoint(random.bounded(width), random.bounded(height)),
                             QRgb(random.bounded(1, 256)) << 24});
        const QImage picture = pictureWith(width, height, inked);
        EXPECT_EQ(inkedArea(picture), inkedAreaOneByOne(picture)) << "round " << round;
    }
}
