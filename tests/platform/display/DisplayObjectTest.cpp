/*
 * Checks the geometry the display objects share: size, bounds in any space, rotation, points
 * carried between spaces, and hit tests. Sizes come from what is drawn, so the tests draw simple
 * figures and compare the numbers that follow. Bitmaps get tests for their pixel size and for
 * standing in for part of a larger area. The mask tests also cover ownership, since an object
 * holds its mask and a ring of holders would never be freed.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>
#include <stdexcept>

using namespace platform::display;

namespace {
// The offset goes into the drawing, so the object itself stays at 0, 0 with scale 1.
Ref<Shape> box(double x, double y, double w, double h, double alpha = 1)
{
    Ref<Shape> s = make<Shape>();
    s->graphics().beginFill(0xFF0000, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}
}  // namespace

TEST(DisplayObject, SizeIncludesAlphaZeroFillsAndHiddenChildren)
{
    Ref<Container> c = make<Container>();
    c->addChild(box(0, 0, 100, 50));
    Ref<Shape> clear = box(0, 0, 300, 10, 0.0);  // a touch area, drawn with alpha 0
    c->addChild(clear);
    Ref<Shape> hidden = box(0, 0, 10, 200);
    hidden->setVisible(false);
    c->addChild(hidden);
    // The width comes from the transparent bar and the height from the hidden one; the visible box
    // alone would give 100 by 50.
    EXPECT_DOUBLE_EQ(c->width(), 300);
    EXPECT_DOUBLE_EQ(c->height(), 200);
}

TEST(DisplayObject, WritingTheSizeScales)
{
    Ref<Shape> s = box(0, 0, 100, 50);
    // The scale is the wanted size over the drawn one: 200 / 100 gives 2, and below 25 / 50 gives
    // 0.5.
    s->setWidth(200);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2);
    EXPECT_DOUBLE_EQ(s->width(), 200);
    s->setHeight(25);
    EXPECT_DOUBLE_EQ(s->scaleY(), 0.5);
    // A quarter turn swaps the sides, so 200 by 25 becomes 25 by 200. The comparison allows a
    // small error because the sine and cosine of the angle are rounded.
    s->setRotation(90);
    EXPECT_NEAR(s->width(), 25, 1e-9);
    EXPECT_NEAR(s->height(), 200, 1e-9);
}

TEST(DisplayObject, BoundsInAnySpaceAndPointsBetweenSpaces)
{
    Ref<Container> outer = make<Container>();
    outer->setX(100);
    outer->setY(50);
    outer->setScaleX(2);
    outer->setScaleY(2);
    Ref<Shape> s = box(0, 0, 10, 10);
    s->setX(5);
    outer->addChild(s);
    EXPECT_EQ(s->getBounds(s.get()), QRectF(0, 0, 10, 10));
    EXPECT_EQ(s->getBounds(outer.get()), QRectF(5, 0, 10, 10));
    // Without a target space the bounds are given in the object's own.
    EXPECT_EQ(s->getBounds(nullptr), QRectF(0, 0, 10, 10));
    // The top of the tree: outer's parent space.
    const QPointF global = s->localToGlobal(QPointF(1, 1));
    // From the inside out: the shape's shift makes x 6, the outer scale doubles it to 12 and the
    // outer shift gives 112; y goes from 1 to 2 to 52.
    EXPECT_EQ(global, QPointF(100 + 2 * (5 + 1), 50 + 2 * 1));
    EXPECT_EQ(s->globalToLocal(global), QPointF(1, 1));
    Ref<Container> other = make<Container>();
    outer->addChild(other);
    other->setY(100);
    // Both are children of outer, so its scale cancels out and only the sibling's shift of 100
    // counts, with its sign turned.
    EXPECT_EQ(s->getBounds(other.get()), QRectF(5, -100, 10, 10));
    // Empty objects have empty bounds at their origin.
    EXPECT_EQ(other->getBounds(outer.get()), QRectF(0, 100, 0, 0));
}

TEST(DisplayObject, LinesCountInTheSize)
{
    Ref<Shape> s = make<Shape>();
    s->graphics().lineStyle(4, 0);
    s->graphics().moveTo(0, 0);
    s->graphics().lineTo(100, 0);
    EXPECT_DOUBLE_EQ(s->width(), 104);
    EXPECT_DOUBLE_EQ(s->height(), 4);
}

TEST(DisplayObject, AFadeOfTwentyStepsEndsAtOrBelowZero)
{
    Ref<Shape> s = box(0, 0, 1, 1);
    // 0.05 has no exact binary form, so the steps need not meet 0 exactly; a loop that fades until
    // alpha is no longer above 0 needs the last step not to fall short.
    for (int i = 0; i < 20; ++i)
        s->setAlpha(s->alpha() - 0.05);
    EXPECT_LE(s->alpha(), 0.0);
}

TEST(DisplayObject, RotationStaysBetweenMinusAndPlus180)
{
    Ref<Shape> s = make<Shape>();
    // Whole turns are taken off or added: 270 - 360 gives -90 and -190 + 360 gives 170, while 180
    // stays as it is.
    s->setRotation(270);
    EXPECT_DOUBLE_EQ(s->rotation(), -90);
    s->setRotation(-190);
    EXPECT_DOUBLE_EQ(s->rotation(), 170);
    s->setRotation(180);
    EXPECT_DOUBLE_EQ(s->rotation(), 180);
}

TEST(DisplayObject, BitmapsHaveTheirPixelSize)
{
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    Ref<Bitmap> b = make<Bitmap>(image);
    EXPECT_DOUBLE_EQ(b->width(), 40);
    EXPECT_DOUBLE_EQ(b->height(), 30);
}

// A picture of part of an area covers the whole area: its bounds, hits and
// fill are the area's, and its pixels are drawn where they stand in it.
TEST(DisplayObject, ABitmapOfPartOfAnAreaCoversTheWholeArea)
{
    QImage image(4, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::blue);
    Ref<Bitmap> b = make<Bitmap>();
    // The 4 by 2 pixels stand at (6, 3) in an area of 20 by 10, so they fill columns 6 to 9 and
    // rows 3 to 4. The hits at (1, 1) and (19.5, 9.5) lie outside them but inside the area.
    b->setImage(image, QPoint(6, 3), QSize(20, 10));
    EXPECT_EQ(b->getBounds(b.get()), QRectF(0, 0, 20, 10));
    EXPECT_TRUE(b->hitsContent(QPointF(1, 1)));
    EXPECT_TRUE(b->hitsContent(QPointF(19.5, 9.5)));
    EXPECT_FALSE(b->hitsContent(QPointF(20.5, 5)));
    EXPECT_EQ(b->fillArea(QTransform()).boundingRect(), QRectF(0, 0, 20, 10));

    QImage drawn(20, 10, QImage::Format_ARGB32_Premultiplied);
    // Starting fully transparent, a pixel can have alpha afterwards only where the bitmap has
    // painted.
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    b->paintContent(painter);
    // The painter must come back with the transform it had, or whatever is drawn next would be
    // shifted.
    EXPECT_TRUE(painter.worldTransform().isIdentity());
    painter.end();
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(qAlpha(drawn.pixel(x, y)) != 0, x >= 6 && x < 10 && y >= 3 && y < 5) << x << ", " << y;

    // A new picture alone is all the bitmap covers again.
    b->setImage(image);
    EXPECT_EQ(b->getBounds(b.get()), QRectF(0, 0, 4, 2));
}

TEST(DisplayObject, AMaskIsMarkedAndReleased)
{
    Ref<Shape> content = box(0, 0, 10, 10);
    Ref<Shape> mask = box(0, 0, 5, 5);
    content->setMask(mask.get());
    EXPECT_EQ(content->mask(), mask.get());
    EXPECT_TRUE(mask->isMask());
    content->setMask(nullptr);
    EXPECT_FALSE(mask->isMask());
}

// An object holds its mask: a mask that holds the object in turn, itself or
// through its children or masks, would keep both alive for ever.
TEST(DisplayObject, AMaskThatWouldHoldItsObjectIsRefusedAndBothAreFreed)
{
    // Weak pointers hold nothing themselves, so after the scope ends they show whether any ring of
    // references kept an object alive.
    std::weak_ptr<DisplayObject> gone[3];
    {
        Ref<Shape> a = box(0, 0, 10, 10);
        Ref<Shape> b = box(0, 0, 5, 5);
        Ref<Clip> holder = make<Clip>();
        Ref<Shape> inner = box(0, 0, 5, 5);
        holder->addChild(inner);
        EXPECT_THROW(a->setMask(a.get()), std::invalid_argument);
        a->setMask(b.get());
        EXPECT_THROW(b->setMask(a.get()), std::invalid_argument);
        EXPECT_EQ(b->mask(), nullptr) << "a refused mask changes nothing";
        EXPECT_EQ(a->mask(), b.get());
        EXPECT_THROW(inner->setMask(holder.get()), std::invalid_argument) << "a container holds its child";
        holder->setMask(inner.get());  // masked by its own child: nothing is held twice over
        EXPECT_EQ(holder->mask(), inner.get());
        gone[0] = a;
        gone[1] = b;
        gone[2] = holder;
    }
    for (const auto& g : gone)
        EXPECT_TRUE(g.expired());
}

TEST(DisplayObject, HitTestsFollowTheDrawnShapeOrTheBounds)
{
    Ref<Clip> clip = make<Clip>();
    Ref<Shape> disc = make<Shape>();
    disc->graphics().beginFill(0xFF0000);
    disc->graphics().drawCircle(50, 50, 50);
    clip->addChild(disc);
    clip->setX(100);
    // In the clip's space this is (5, 5): inside the square around the disc, but about 64 from its
    // centre at (50, 50), and so beyond the radius of 50. Only the test by shape misses it.
    EXPECT_TRUE(clip->hitTestPoint({105, 5}));
    EXPECT_FALSE(clip->hitTestPoint({105, 5}, true));
    EXPECT_TRUE(clip->hitTestPoint({150, 50}, true));
    // The bounds end at 100 + 100, so 250 is outside them.
    EXPECT_FALSE(clip->hitTestPoint({250, 50}));
}
