/*
 * Checks how strokes and the erase blend mode come out in pixels. The nodes are built off the
 * stage and passed to the drawn helper, which renders them through drawNode into a transparent
 * bitmap. Since nothing lies behind them, alpha alone tells whether a point was covered. Colour is
 * read only where a picture or a sibling layer has to be told apart.
 */
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/render/Snapshot.h"
#include "Squares.h"
#include "support/ManualRuntime.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace platform::display;
using platform::graphics::Bitmap;
using platform::render::drawNode;

namespace {

quint32 alphaAt(const Bitmap& b, int x, int y)
{
    return b.pixel(x, y) >> 24;
}

Bitmap drawn(const DisplayObject& node, int w = 100, int h = 100)
{
    Bitmap canvas(w, h, true, 0);
    drawNode(canvas, node, {}, {}, true);
    return canvas;
}

}  // namespace

class LineStyleTest : public ManualRuntimeTest {};

TEST_F(LineStyleTest, CapsReachPastTheEndsOnlyWhenRound)
{
    struct Case {
        LineCaps caps;
        bool pastTheEnd;
    };
    // The stroke is 20 wide and starts at x = 30, so a round cap of radius 10 reaches back to x =
    // 20 and covers x = 25. Without a cap the stroke stops at 30.
    for (const Case c : {Case{LineCaps::None, false}, Case{LineCaps::Round, true}}) {
        Ref<Shape> s = make<Shape>();
        s->graphics().lineStyle(20, 0xFF0000, 1, c.caps);
        s->graphics().moveTo(30, 50);
        s->graphics().lineTo(70, 50);
        const Bitmap b = drawn(*s);
        EXPECT_EQ(alphaAt(b, 50, 50), 255u);
        EXPECT_EQ(alphaAt(b, 25, 50) > 200, c.pastTheEnd) << int(c.caps);
    }
}

TEST_F(LineStyleTest, MitredJoinsMakeSquareCornersAndRoundOnesDoNot)
{
    // Pixel (21, 21) has its centre 8.5 units out on both axes, about 12 from the corner at (30,
    // 30): inside a mitre, but beyond a round join's radius of 10. Pixel (30, 22) lies on the top
    // edge and is covered with either join.
    for (const LineJoints joints : {LineJoints::Miter, LineJoints::Round}) {
        Ref<Shape> s = make<Shape>();
        s->graphics().lineStyle(20, 0x000000, 1, LineCaps::None, joints);
        s->graphics().drawRect(30, 30, 40, 40);
        const Bitmap b = drawn(*s);
        // The outer corner of the frame, 9 units out on both axes.
        EXPECT_EQ(alphaAt(b, 21, 21) > 200, joints == LineJoints::Miter);
        EXPECT_EQ(alphaAt(b, 30, 22), 255u);
    }
}

TEST_F(LineStyleTest, ABitmapLineShowsThePictureOnceThroughItsMatrix)
{
    // A 10 x 10 picture, left half green, right half blue, scaled by 2 to (0, 0, 20, 20).
    QImage picture(10, 10, QImage::Format_ARGB32);
    picture.fill(0xFF00FF00);
    for (int y = 0; y < 10; ++y)
        for (int x = 5; x < 10; ++x)
            picture.setPixel(x, y, 0xFF0000FF);
    Ref<Shape> s = make<Shape>();
    s->graphics().lineStyle(6, 0xFF0000, 1, LineCaps::None);
    s->graphics().lineBitmapStyle(picture, QTransform::fromScale(2, 2), false);
    s->graphics().moveTo(0, 10);
    s->graphics().lineTo(60, 10);
    const Bitmap b = drawn(*s);
    // Under the doubled matrix the colours meet at x = 10, so x = 4 falls in the green half and x
    // = 15 in the blue.
    EXPECT_EQ(b.pixel(4, 10), 0xFF00FF00u);
    EXPECT_EQ(b.pixel(15, 10), 0xFF0000FFu);
    // Not repeated: beyond the picture the line leaves nothing.
    EXPECT_EQ(alphaAt(b, 25, 10), 0u);
    EXPECT_EQ(alphaAt(b, 45, 10), 0u);
}

TEST_F(LineStyleTest, AnErasingChildClearsWhatItsSiblingsDrewBeneathIt)
{
    Ref<Container> layers = make<Container>();
    layers->addChild(square(0xFF0000, 0, 0, 100));
    Ref<Shape> rubber = make<Shape>();
    rubber->graphics().lineStyle(20, 0x000000);
    rubber->graphics().moveTo(10, 50);
    rubber->graphics().lineTo(90, 50);
    layers->addChild(rubber);

    EXPECT_EQ(drawn(*layers).pixel(50, 50), 0xFF000000u) << "a normal layer covers";
    // The line's own colour no longer matters, only its coverage: y = 50 is cleared, while y = 20
    // lies outside its 40 to 60 band and stays red.
    rubber->setBlendMode(BlendMode::Erase);
    const Bitmap b = drawn(*layers);
    EXPECT_EQ(alphaAt(b, 50, 50), 0u);
    EXPECT_EQ(b.pixel(50, 20), 0xFFFF0000u);
}
