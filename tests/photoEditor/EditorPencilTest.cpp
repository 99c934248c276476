/*
 * Draws with the pencil tool on the stage and reads the result from the saved picture. Strokes go
 * to the paper's pen or rubber place as vector graphics and are later flattened into one bitmap in
 * its cashed place: 200 ms after the last pen stroke, or at once for the eraser. saveTapped turns
 * the drawing into one history entry at the picture's own size, so stage points are converted back
 * through savedAt.
 */
#include "EditorFixture.h"

#include "Obj.h"
#include "drawPad/Paper.h"
#include "photoEditor/EditorPencil.h"
#include "platform/display/Clip.h"

using photoEditor::EditorPencil;
using photoEditor::PhotoEdit;
using platform::display::Clip;
using platform::graphics::Bitmap;

// A 400 x 300 picture in the 768 x 904 image area: scale 1.92, the image
// rectangle (0, 164, 768, 576), above the second row along the bottom.
class EditorPencilTest : public EditorTest
{
protected:
    EditorPencilTest() { open(picture(400, 300, 0xFFFFFFFF), "pen_tools_mc"); }
    EditorPencil& pencil() { return *qobject_cast<EditorPencil*>(toolbar().currentEditor()); }
    drawPad::Paper& paper() { return *pencil().paper(); }
    // The name has to exist inside the tool, since front() on an empty list is undefined. Frame 2
    // of a part means selected, frame 1 not.
    Clip* part(const QString& name) { return qobject_cast<Clip*>(Obj::getAllChilds(name, &pencil()).front()); }
    // The frames pass while the pointer is still down. Tests that expect ink along the stroke ask
    // for 40 of them.
    void stroke(QPointF from, QPointF to, int frames = 5)
    {
        stage().pointerDown(from);
        stage().pointerMove(to);
        stepFrames(frames);
        stage().pointerUp(to);
    }
    // The picture's pixel under a stage point, after a save.
    static quint32 savedAt(QPointF stagePoint)
    {
        // Undoes the preview's offset and scale: the stage point (300, 400) becomes (156.25,
        // 122.9), so pixel (156, 122).
        const QPointF p = (stagePoint - QPointF(0, 164)) / 1.92;
        return PhotoEdit::image()->pixel(int(p.x()), int(p.y()));
    }
};

TEST_F(EditorPencilTest, OpensWithTheBlackPenAndWidthTenSelected)
{
    EXPECT_EQ(pencil().chosenTool()->name(), "pen_00000");
    EXPECT_EQ(part("pen_00000")->currentFrame(), 2);
    EXPECT_EQ(part("pen_ff0000")->currentFrame(), 1);
    EXPECT_EQ(part("size_10")->currentFrame(), 2);
    EXPECT_EQ(part("size_30")->currentFrame(), 1);
    EXPECT_EQ(part("reset_mc")->currentFrame(), 1);
    // The row of tool buttons is hidden while a tool is open.
    EXPECT_FALSE(Obj::getAllChilds("tools_mc", &toolbar()).front()->visible());
}

TEST_F(EditorPencilTest, APenDrawsInItsColourAndWidthAndSaveAddsOnePictureSizedEntry)
{
    tapPart("pen_ff0000");
    tapPart("size_30");
    EXPECT_EQ(pencil().penThickness, 30);
    EXPECT_EQ(part("size_30")->currentFrame(), 2);
    EXPECT_EQ(part("size_10")->currentFrame(), 1);
    stroke({100, 400}, {600, 400}, 40);
    toolbar().saveTapped();
    EXPECT_EQ(editor->historySize(), 2u);
    EXPECT_EQ(PhotoEdit::image()->rect(), QRect(0, 0, 400, 300));
    EXPECT_EQ(savedAt({300, 400}), 0xFFFF0000u);
    EXPECT_EQ(savedAt({300, 412}), 0xFFFF0000u);  // 30 wide: 15 each side
    // 20 units from the middle of the line, so outside its half width of 15.
    EXPECT_EQ(savedAt({300, 420}), 0xFFFFFFFFu);
    // One undo takes the whole drawing away, as it was saved as a single entry.
    EXPECT_TRUE(PhotoEdit::undo());
    EXPECT_EQ(savedAt({300, 400}), 0xFFFFFFFFu);
}

TEST_F(EditorPencilTest, ATapLeavesADotTheWidthOfTheLine)
{
    stage().pointerDown({300, 400});
    stage().pointerUp({300, 400});
    toolbar().saveTapped();
    // With the default width of 10 the dot reaches 5 units from the press: 3 below is still black,
    // 10 below is not.
    EXPECT_EQ(savedAt({301, 400}), 0xFF000000u);
    EXPECT_EQ(savedAt({301, 403}), 0xFF000000u);
    EXPECT_EQ(savedAt({301, 410}), 0xFFFFFFFFu);
}

TEST_F(EditorPencilTest, TwoStrokesCloseTogetherAreFlattenedOnce200msAfterTheSecond)
{
    stroke({100, 300}, {300, 300});
    EXPECT_TRUE(paper().flatteningWaits());
    advance(100);
    stroke({100, 500}, {300, 500});
    // At least 250 ms after the first stroke but 150 after the second. Had the second stroke not
    // restarted the wait, the pen place would be empty by now.
    advance(150);
    EXPECT_FALSE(paper().penPlace().graphics().empty()) << "put off by the second stroke";
    EXPECT_TRUE(paper().cashedPlace().image().isNull());
    advance(50);
    EXPECT_TRUE(paper().penPlace().graphics().empty());
    ASSERT_FALSE(paper().cashedPlace().image().isNull());
    // Both strokes in the one flattened bitmap, at two pixels a unit.
    EXPECT_GT(paper().cashedPlace().image().height(), 2 * 190);
}

TEST_F(EditorPencilTest, TheEraserFlattensAtOnceAndLeavesAGapShowingThePicture)
{
    tapPart("pen_ff0000");
    stroke({100, 400}, {600, 400}, 40);
    // Lets the red stroke be flattened first, so that the eraser works on the bitmap and not on
    // waiting graphics.
    advance(200);
    tapPart("size_30");  // the pen's width only
    tapPart("rubber_mc");
    EXPECT_EQ(part("rubber_mc")->currentFrame(), 2);
    EXPECT_EQ(part("pen_ff0000")->currentFrame(), 1);
    stroke({300, 300}, {300, 500}, 40);
    EXPECT_TRUE(paper().rubberPlace().graphics().empty()) << "flattened at once";
    const QImage flat = paper().cashedPlace().image();
    // Finds the pixel of the flattened bitmap under the stage point (300, 400): the point on the
    // paper, less the bitmap's offset on the paper, times two pixels a unit. Alpha 0 there proves
    // a real gap and not white paint.
    const QPointF at = (QPointF(300, 400 - 164) - paper().cashedPlace().localToGlobal({0, 0}) +
                        paper().localToGlobal({0, 0})) * 2;
    EXPECT_EQ(qAlpha(flat.pixel(int(at.x()), int(at.y()))), 0);
    toolbar().saveTapped();
    EXPECT_EQ(savedAt({300, 400}), 0xFFFFFFFFu);
    EXPECT_EQ(savedAt({308, 400}), 0xFFFFFFFFu);
    // 13 units from the middle of the gap. A 20 wide eraser reaches 10 and leaves this red; had it
    // taken over the pen's 30, it would reach 15.
    EXPECT_EQ(savedAt({313, 400}), 0xFFFF0000u) << "the eraser stays 20 wide";
    EXPECT_EQ(savedAt({200, 400}), 0xFFFF0000u);
}

TEST_F(EditorPencilTest, ResetNeedsTwoTapsInARowAndAnyOtherPressDisarmsIt)
{
    stroke({100, 400}, {600, 400});
    tapPart("reset_mc");
    EXPECT_TRUE(pencil().resetArmed());
    // A press on the picture between the two taps, so the tap that follows arms the reset again
    // instead of clearing the drawing.
    stage().pointerDown({700, 300});
    stage().pointerUp({700, 300});
    EXPECT_FALSE(pencil().resetArmed());
    tapPart("reset_mc");
    tapPart("reset_mc");
    EXPECT_FALSE(pencil().resetArmed());
    toolbar().saveTapped();
    EXPECT_EQ(savedAt({300, 400}), 0xFFFFFFFFu);
}

TEST_F(EditorPencilTest, ExitKeepsTheDrawingOneRedoAway)
{
    stroke({100, 400}, {600, 400}, 40);
    toolbar().exitTapped();
    EXPECT_EQ(toolbar().currentEditor(), nullptr);
    EXPECT_TRUE(editor->isOpen());
    // The drawing is stored as an entry, but the index stays on the picture before it. The picture
    // looks untouched until redo steps forward. The crop tool, in contrast, stores nothing on
    // exit.
    EXPECT_EQ(editor->historyIndex(), 0u);
    EXPECT_EQ(savedAt({300, 400}), 0xFFFFFFFFu);
    EXPECT_TRUE(PhotoEdit::redo());
    EXPECT_EQ(savedAt({300, 400}), 0xFF000000u);
}

TEST_F(EditorPencilTest, APressBesideThePictureOrWithoutAToolDrawsNothing)
{
    // The picture begins at y = 164, so this press is above it.
    stage().pointerDown({300, 100});
    EXPECT_FALSE(paper().drawing());
    stage().pointerUp({300, 100});

    // A press on the tool's own bar takes the selection away, which gives the state without a tool
    // for the press on the picture below.
    stage().pressAndTap(*Obj::getAllChilds("toolbar_mc", &pencil()).front());
    EXPECT_EQ(pencil().chosenTool(), nullptr);
    EXPECT_EQ(part("pen_00000")->currentFrame(), 1);
    stage().pointerDown({300, 400});
    EXPECT_FALSE(paper().drawing());
    EXPECT_TRUE(log.contains("No tools selected on EdotorPencil"));
}
