/*
 * Draws strokes on a Paper and checks how far the line has got, how the background is scaled and
 * what an export holds. A stroke runs through startDraw, lineTo and stopDraw, while the tests step
 * the frames or advance the clock themselves.
 */
#include "drawPad/Paper.h"
#include "support/ManualRuntime.h"

using drawPad::Paper;
using platform::graphics::Bitmap;

class PaperTest : public ManualRuntimeTest
{
protected:
    // How far right the stroke has got: its drawn bounds less half the width.
    static double reach(const Paper& paper)
    {
        // The 1 is half of the width 2 that the callers pass to startDraw; a stroke 10 wide would
        // need 5.
        return paper.penPlace().getBounds(&paper.penPlace()).right() - 1;
    }
};

TEST_F(PaperTest, TheSpringTakesHalfTheWayInAFrameAtAnyFrameRate)
{
    for (const double fps : {24.0, 30.0, 60.0}) {
        stage().setFrameRate(fps);
        auto paper = platform::display::make<Paper>(Bitmap(100, 100), std::nullopt, QRectF(0, 0, 100, 100));
        stage().addChild(paper);
        paper->startDraw(0, 2, 0, 0);
        paper->lineTo(100, 0);
        stepFrames();
        EXPECT_NEAR(reach(*paper), 50, 6) << fps;
        stepFrames();
        EXPECT_NEAR(reach(*paper), 83, 6) << fps;
        stepFrames(30);
        EXPECT_LE(reach(*paper), 100.01) << "never past the finger";
        stage().removeChild(paper.get());
    }
}

TEST_F(PaperTest, StopDrawBringsTheLineToTheFinger)
{
    auto paper = platform::display::make<Paper>(Bitmap(100, 100));
    stage().addChild(paper);
    paper->startDraw(0, 2, 0, 0);
    paper->lineTo(80, 0);
    // No frame is stepped after lineTo, so stopDraw itself has to carry the line the whole way to
    // 80.
    paper->stopDraw();
    EXPECT_NEAR(reach(*paper), 80, 1);
    EXPECT_FALSE(paper->drawing());
}

TEST_F(PaperTest, FitsTheBackgroundInsideTheRectangleFromTheTopLeft)
{
    // The tighter side decides: 100/200 is 0.5 and 100/100 is 1, so 0.5 is taken.
    Paper wide(Bitmap(200, 100), std::nullopt, QRectF(0, 0, 100, 100));
    EXPECT_DOUBLE_EQ(wide.backScale(), 0.5);
    // An unbounded height leaves the width to decide, 400/200, so a small picture is enlarged too.
    Paper free(Bitmap(200, 100), std::nullopt, QRectF(0, 0, 400, qInf()));
    EXPECT_DOUBLE_EQ(free.backScale(), 2);
    // The picture's own pixels come out whatever the scale.
    auto exported = wide.exportBitmap(false, true, 0);
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->image().size(), QSize(200, 100));
}

TEST_F(PaperTest, ClearLeavesTheBackgroundAndAWaitingFlatteningFindsNothing)
{
    auto paper = platform::display::make<Paper>(Bitmap(100, 100, false, 0xFF00FF00));
    stage().addChild(paper);
    paper->startDraw(0xFF0000, 10, 10, 50);
    paper->lineTo(90, 50);
    paper->stopDraw();
    paper->clear();
    advance(Paper::captureDilay);
    auto exported = paper->exportBitmap(false, true, 1);
    ASSERT_TRUE(exported);
    // The middle of the red stroke, which ran along y = 50 from x = 10 to 90; green here means
    // none of it was kept.
    EXPECT_EQ(QColor(exported->image().pixel(50, 50)).rgb(), 0xFF00FF00u);
}
