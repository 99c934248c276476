/*
 * Snapshots of a display object are checked for size, position and content, using a plain red box
 * inside a clip. One group replaces the box with named slices and later restores it; the other
 * returns a bitmap and leaves the box's own transform alone.
 */
#include "CaptueBitmap.h"
#include "support/ManualRuntime.h"

#include "platform/display/Clip.h"
#include "platform/display/Shape.h"

#include <QImage>

using platform::display::Bitmap;
using platform::display::Clip;
using platform::display::make;
using platform::display::Ref;
using platform::display::Shape;

namespace {

// A red box 40 x 30 at (10, 20) in a clip at (100, 50) on the stage.
class CaptueBitmapTest : public ManualRuntimeTest
{
protected:
    CaptueBitmapTest()
    {
        box->graphics().beginFill(0xFF0000);
        box->graphics().drawRect(0, 0, 40, 30);
        box->graphics().endFill();
        box->setName(QStringLiteral("box"));
        box->setX(10);
        box->setY(20);
        clip->setX(100);
        clip->setY(50);
        clip->addChild(box);
        stage().addChild(clip);
    }

    // Members are initialised before the constructor body runs, so it can already use both
    // objects; each test gets a new pair.
    Ref<Clip> clip = make<Clip>();
    Ref<Shape> box = make<Shape>();
};

} // namespace

TEST_F(CaptueBitmapTest, SlicesShowTheContainerWithoutItsMask)
{
    auto mask = make<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, 5, 5);
    mask->graphics().endFill();
    clip->addChild(mask);
    clip->setMask(mask.get());

    // The mask covers only (0, 0) to (5, 5) of the clip while the box starts at (10, 20), so a
    // capture through the mask would be empty. It has to be lifted for the drawing and be back
    // afterwards.
    const Ref<Bitmap> last = CaptueBitmap::captureBigTextFields(*box, 2);
    ASSERT_TRUE(last);
    EXPECT_EQ(clip->mask(), mask.get());
    EXPECT_FALSE(box->visible());
    EXPECT_EQ(last->name(), QStringLiteral("addedImage_havetoremove_box1"));
    // The 40 x 30 box at scale 2.
    EXPECT_EQ(last->image().size(), QSize(80, 60));
    EXPECT_EQ(last->x(), 10);
    EXPECT_EQ(last->y(), 20);
    // Drawn from the box's corner, where the mask did not reach.
    EXPECT_EQ(QColor(last->image().pixel(40, 30)).red(), 255);

    // Undoes the capture: the slice is found by its name and removed, and the box is shown again.
    CaptueBitmap::deleteCapturedBigText(*box);
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(clip->getChildByName(QStringLiteral("addedImage_havetoremove_box1")), nullptr);
}

TEST_F(CaptueBitmapTest, AFieldOutsideAnyContainerIsNotCaptured)
{
    auto alone = make<Shape>();
    EXPECT_FALSE(CaptueBitmap::captureBigTextFields(*alone));
    EXPECT_TRUE(alone->visible());
}

TEST_F(CaptueBitmapTest, SnapshotsOfOneObject)
{
    box->setRotation(30);
    box->setScaleX(2);

    // The box's rotation and stretch do not enter the picture: 40 x 30 at scale 2 is 80 x 60, and
    // a scale of 0.5 brings it back to its own size.
    const Ref<Bitmap> own = CaptueBitmap::capture(*box, 2);
    EXPECT_EQ(own->image().size(), QSize(80, 60));
    EXPECT_EQ(own->scaleX(), 0.5);
    EXPECT_EQ(qAlpha(own->image().pixel(40, 30)), 255);

    const Ref<Bitmap> roomy = CaptueBitmap::capture3(*box, 1, 6);
    // A margin of 6 is added once to each side length, giving 46 x 36; the pixel at (43, 33) lies
    // in that empty strip.
    EXPECT_EQ(roomy->image().size(), QSize(46, 36));
    EXPECT_EQ(qAlpha(roomy->image().pixel(43, 33)), 0);
    EXPECT_EQ(box->rotation(), 30);

    box->setRotation(0);
    box->setScaleX(1);
    const Ref<Bitmap> onStage = CaptueBitmap::capture2(*box);
    EXPECT_EQ(onStage->image().size(), QSize(40, 30));
    // The position is in the clip's coordinates; on the stage the box lies at (110, 70).
    EXPECT_EQ(onStage->x(), 10);
    EXPECT_EQ(onStage->y(), 20);
    EXPECT_EQ(QColor(onStage->image().pixel(20, 15)).red(), 255);
    EXPECT_EQ(qAlpha(onStage->image().pixel(0, 0)), 255);
}
