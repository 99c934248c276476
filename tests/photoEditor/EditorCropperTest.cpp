/*
 * Drives the crop tool with pointer input on the stage and checks the rectangle it keeps and the
 * picture it saves. cropRectangle is in stage units, while the saved picture is in pixels of the
 * original, two per unit at the scale used here. A drag is a press, a move taken up on a frame,
 * and a release; saveTapped then cuts the picture and adds it to the history, and exitTapped drops
 * the rectangle.
 */
#include "EditorFixture.h"

#include "photoEditor/EditorCropper.h"
#include "platform/render/Snapshot.h"

using photoEditor::EditorCropper;
using photoEditor::PhotoEdit;
using platform::graphics::Bitmap;

// An image area of 400 x 400 and an 800 x 400 picture: the preview shows it
// at scale 0.5 at (0, 100), 400 x 200.
class EditorCropperTest : public EditorTest
{
protected:
    // The page is higher than the image area by the toolbar, which leaves the 400 x 400 the
    // numbers below rely on.
    EditorCropperTest() : EditorTest(QRectF(0, 0, 400, 400 + toolbarHeight))
    {
        Bitmap p(800, 400, true, 0xFF00FF00);
        // At scale 0.5 the red patch appears at (50, 150), 200 x 100 on the stage, the rectangle
        // the corner test drags out.
        p.fillRect(QRect(100, 100, 400, 200), 0xFFFF0000);
        open(p, "crop_mc");
    }
    // Valid while the crop tool is open; with no tool, or another one, the cast gives null and
    // must not be dereferenced.
    EditorCropper& cropper() { return *qobject_cast<EditorCropper*>(toolbar().currentEditor()); }
    // A press, a move by (dx, dy) seen on the next frame, and a release.
    void drag(QPointF from, double dx, double dy)
    {
        stage().pointerDown(from);
        stage().pointerMove(from + QPointF(dx, dy));
        stepFrames();
        stage().pointerUp(from + QPointF(dx, dy));
    }
};

TEST_F(EditorCropperTest, StartsOnTheWholePictureAndSavedAtOnceKeepsIt)
{
    EXPECT_EQ(cropper().cropRectangle(), QRectF(0, 100, 400, 200));
    toolbar().saveTapped();
    // Saving an untouched rectangle still adds an entry, here the second after the opened picture.
    EXPECT_EQ(editor->historySize(), 2u);
    EXPECT_EQ(PhotoEdit::image()->rect(), QRect(0, 0, 800, 400));
    EXPECT_EQ(toolbar().currentEditor(), nullptr);
}

TEST_F(EditorCropperTest, CornersAndEdgesGiveThePictureUnderTheRectangle)
{
    // The press is 10 units from both the left and the top edge, so both move by 50 while the
    // right (400) and bottom (300) edges stay.
    drag({10, 110}, 50, 50);  // the top-left corner
    EXPECT_EQ(cropper().cropRectangle(), QRectF(50, 150, 350, 150));
    drag({390, 290}, -150, -50);  // the bottom-right corner
    ASSERT_EQ(cropper().cropRectangle(), QRectF(50, 150, 200, 100));
    toolbar().saveTapped();
    const Bitmap cut = *PhotoEdit::image();
    // 200 x 100 units at scale 0.5 are 400 x 200 pixels from (100, 100), exactly the red patch.
    // Red in the first and last pixel shows the cut is not shifted.
    EXPECT_EQ(cut.rect(), QRect(0, 0, 400, 200));
    EXPECT_EQ(cut.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(cut.pixel(399, 199), 0xFFFF0000u);
}

TEST_F(EditorCropperTest, WhatAPressGrabsDependsOnItsDistanceFromTheEdges)
{
    struct Case {
        QPointF press;
        QRectF after;  // moved by (20, 20)
    };
    // The results show that the rectangle is not held inside the picture: the right edge goes to
    // 420, past the picture's 400.
    const Case cases[] = {
        {{200, 110}, QRectF(0, 120, 400, 180)},  // the top edge alone
        {{200, 200}, QRectF(20, 120, 400, 200)},  // inside: the whole rectangle
        {{390, 200}, QRectF(0, 100, 420, 200)},  // the right edge
        {{200, 20}, QRectF(0, 120, 400, 180)},  // far above the rectangle: the top edge
    };
    for (const Case& c : cases) {
        // Reopening puts the rectangle back to the whole picture, so no case starts from the
        // result of the one before.
        open(picture(800, 400), "crop_mc");
        drag(c.press, 20, 20);
        EXPECT_EQ(cropper().cropRectangle(), c.after) << c.press.x() << "," << c.press.y();
        toolbar().exitTapped();
    }
}

TEST_F(EditorCropperTest, AnEdgePulledPastTheOtherTurnsIntoThatEdge)
{
    stage().pointerDown({10, 200});
    stage().pointerMove({460, 200});
    stepFrames();
    // The left edge follows the pointer by 450 units, from 0 to 450, past the right edge at 400.
    // The rectangle is turned round to run from 400 to 450 instead of getting a negative width.
    EXPECT_EQ(cropper().cropRectangle(), QRectF(400, 100, 50, 200));
    stage().pointerMove({480, 200});
    stepFrames();
    EXPECT_EQ(cropper().cropRectangle(), QRectF(400, 100, 70, 200));
    stage().pointerUp({480, 200});
    // Released anywhere, the drag is over.
    stage().pointerMove({500, 200});
    stepFrames();
    EXPECT_EQ(cropper().cropRectangle(), QRectF(400, 100, 70, 200));
}

TEST_F(EditorCropperTest, ARectangleHalfOffThePictureSavesATransparentHalf)
{
    // The rectangle moves to 200..600 while the picture ends at 400. Pixel column 399 of the
    // result is therefore the picture's last and column 400 lies beyond it.
    drag({200, 200}, 200, 0);
    toolbar().saveTapped();
    const Bitmap cut = *PhotoEdit::image();
    EXPECT_EQ(cut.rect(), QRect(0, 0, 800, 400));
    EXPECT_EQ(cut.pixel(399, 10), 0xFF00FF00u);
    EXPECT_EQ(cut.pixel(400, 10), 0u);
}

TEST_F(EditorCropperTest, ACropUnderOnePixelIsRefusedAndTheToolStaysOpen)
{
    // The right edge goes from 400 to 0.4, and 0.4 units at scale 0.5 are 0.8 of a pixel.
    drag({390, 200}, -399.6, 0);
    toolbar().saveTapped();
    EXPECT_NE(toolbar().currentEditor(), nullptr);
    EXPECT_EQ(editor->historySize(), 1u);
    EXPECT_FALSE(log.contains("Save the cropped image"));
    toolbar().exitTapped();
    EXPECT_EQ(editor->historySize(), 1u);
}

TEST_F(EditorCropperTest, ExitAfterDraggingLeavesTheHistoryAlone)
{
    drag({10, 110}, 50, 50);
    toolbar().exitTapped();
    EXPECT_EQ(editor->historySize(), 1u);
    EXPECT_EQ(PhotoEdit::image()->rect(), QRect(0, 0, 800, 400));
}

TEST_F(EditorCropperTest, DimsOutsideTheRectangleAndFramesItWithMitredCorners)
{
    drag({10, 110}, 50, 50);
    // The tool alone is drawn onto a transparent bitmap, so the alpha values are those of its own
    // dimming and frame. The point (20, 50) lies above the picture, which shows that the dimming
    // covers the image area around it too.
    Bitmap look(400, 400, true, 0);
    platform::render::drawNode(look, cropper());
    EXPECT_NEAR(look.pixel(20, 50) >> 24, 204, 2);  // dimmed: black at 0.8
    EXPECT_EQ(look.pixel(20, 50) & 0xFFFFFF, 0u);
    EXPECT_EQ(look.pixel(200, 200) >> 24, 0u);  // clear inside
    EXPECT_EQ(look.pixel(200, 149), 0xFFFFFFFFu);  // the frame, 4 wide on the edge
    // The frame reaches 2 units outward from the corner at (50, 150), so this is its outermost
    // pixel; a rounded or bevelled join would leave it unfilled.
    EXPECT_EQ(look.pixel(48, 148), 0xFFFFFFFFu);  // a square corner
}
