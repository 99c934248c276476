/*
 * Follows the editor from opening to closing, with its history, callbacks and keys. Edit opens it
 * on a copy of the picture as the first history entry, tools append further entries, and undo and
 * redo move an index through them. Saving the editor keeps the result readable through image(),
 * while leaving it empties the history before the cancel callback. The same save and exit taps act
 * on an open tool first, and on the editor when no tool is open. PhotoEdit is used through static
 * calls, so setUp must come before Edit.
 */
#include "EditorFixture.h"

#include "Obj.h"
#include "support/EventPump.h"

#include "photoEditor/EditorCropper.h"
#include "photoEditor/PhotoPrevew.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/runtime/Runtime.h"
#include "stageManager/StageManager.h"

using photoEditor::PhotoEdit;
using platform::display::DisplayObject;
using platform::graphics::Bitmap;

class PhotoEditTest : public EditorTest {};

TEST_F(PhotoEditTest, TheHistoryDropsWhatCouldBeRedoneWhenAnEditFollowsAnUndo)
{
    open(picture(40, 20));
    tapPart("rotate_mc");
    tapPart("rotate_mc");
    ASSERT_EQ(editor->historySize(), 3u);
    EXPECT_EQ(PhotoEdit::image()->rect(), QRect(0, 0, 40, 20));  // R2: turned twice

    EXPECT_TRUE(PhotoEdit::undo());
    EXPECT_EQ(PhotoEdit::image()->rect(), QRect(0, 0, 20, 40));  // R1
    tapPart("crop_mc");
    toolbar().saveTapped();
    // Undo left the index at 1, on R1. The crop drops R2 behind it before it is appended, so the
    // size is 3 again; without the drop it would be 4.
    ASSERT_EQ(editor->historySize(), 3u);  // P, R1, C
    EXPECT_EQ(editor->historyIndex(), 2u);
    EXPECT_TRUE(log.contains("Save the cropped image"));

    EXPECT_TRUE(PhotoEdit::undo());
    EXPECT_EQ(editor->historyIndex(), 1u);
    EXPECT_TRUE(PhotoEdit::redo());
    EXPECT_EQ(editor->historyIndex(), 2u);
    EXPECT_FALSE(PhotoEdit::redo());
    EXPECT_TRUE(log.contains("Redo is not available"));
    // A refused redo leaves the index where it was.
    EXPECT_EQ(editor->historyIndex(), 2u);
}

TEST_F(PhotoEditTest, UndoRightAfterOpeningGivesFalse)
{
    open(picture(40, 20));
    EXPECT_FALSE(PhotoEdit::undo());
    EXPECT_TRUE(log.contains("Undo is not available"));
    EXPECT_EQ(editor->historySize(), 1u);
}

TEST_F(PhotoEditTest, ExitEmptiesTheHistoryBeforeTheCancelCallbackRuns)
{
    bool noneInside = false;
    // The flag can become true only inside the callback, so the test also fails if the callback
    // does not run.
    PhotoEdit::Edit(picture(40, 20), [] {}, {}, [&] { noneInside = !PhotoEdit::image(); });
    ASSERT_TRUE(editor->isOpen());
    toolbar().exitTapped();
    EXPECT_TRUE(noneInside);
    EXPECT_FALSE(PhotoEdit::image());
    EXPECT_FALSE(editor->isOpen());
    EXPECT_FALSE(editor->visible());
}

TEST_F(PhotoEditTest, SaveGivesTheResultAsANewCopyAtEachRead)
{
    std::optional<Bitmap> inside;
    PhotoEdit::Edit(picture(40, 20), [&] { inside = PhotoEdit::image(); });
    toolbar().saveTapped();
    ASSERT_TRUE(inside);
    EXPECT_FALSE(editor->isOpen());
    // The result is still there after the editor has closed, so a caller need not read it inside
    // the save callback.
    std::optional<Bitmap> after = PhotoEdit::image();
    ASSERT_TRUE(after);
    // Writing to the copy taken in the callback must reach neither the later copy nor the stored
    // picture, so the black marker stays in both.
    inside->setPixel(0, 0, 0xFFFFFFFF);
    EXPECT_EQ(after->pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(PhotoEdit::image()->pixel(0, 0), 0xFF000000u);
}

TEST_F(PhotoEditTest, TheCallersBitmapStaysItsOwn)
{
    Bitmap mine = picture(40, 20);
    open(mine);
    // Changed after opening; the history keeps the marker because it does not share pixels with
    // the caller's bitmap.
    mine.setPixel(0, 0, 0xFFFFFFFF);
    EXPECT_EQ(PhotoEdit::image()->pixel(0, 0), 0xFF000000u);
}

TEST_F(PhotoEditTest, TurningMakesTransparentPartsWhite)
{
    Bitmap clear = picture(40, 20, 0x00000000);
    open(clear);
    tapPart("rotate_left_mc");
    const Bitmap turned = *PhotoEdit::image();
    EXPECT_EQ(turned.rect(), QRect(0, 0, 20, 40));
    // An area without colour comes out as opaque white, not as black or still transparent.
    EXPECT_EQ(turned.pixel(10, 10), 0xFFFFFFFFu);
    // Turned left, the top-left marker ends at the bottom-left.
    EXPECT_EQ(turned.pixel(0, 39), 0xFF000000u);
}

TEST_F(PhotoEditTest, AFirstToolOpensAtOnceAndAnUnknownNameDoesNothing)
{
    open(picture(40, 20), "crop_mc");
    EXPECT_NE(qobject_cast<photoEditor::EditorCropper*>(toolbar().currentEditor()), nullptr);
    EXPECT_FALSE(Obj::getAllChilds("tools_mc", &toolbar()).front()->visible());

    toolbar().exitTapped();
    // The unknown name does not stop the opening: the picture is in the history, but no tool is
    // open.
    open(picture(40, 20), "no_such_mc");
    EXPECT_EQ(toolbar().currentEditor(), nullptr);
    EXPECT_EQ(editor->historySize(), 1u);
}

TEST_F(PhotoEditTest, TheBackKeyClosesAnOpenToolFirstAndThenTheEditor)
{
    namespace Keyboard = platform::events::Keyboard;
    auto& app = platform::runtime::Runtime::current()->application();
    bool heardBelow = false;
    // Despite its high priority, this listener must hear nothing while the editor is showing, so
    // the editor has to take the key before it. keyDown returns false when the key was used up.
    app.addEventListener(platform::events::KeyboardEvent::KEY_DOWN, [&] { heardBelow = true; }, false, 100000);
    open(picture(40, 20), "crop_mc");
    EXPECT_FALSE(app.keyDown(Keyboard::BACK));
    EXPECT_EQ(toolbar().currentEditor(), nullptr);
    EXPECT_TRUE(editor->isOpen());
    EXPECT_FALSE(app.keyDown(Keyboard::BACK));
    EXPECT_FALSE(editor->isOpen());
    // The first press closed the tool without calling the cancel callback; the second, which
    // closed the editor, called it.
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(heardBelow);
    // Hidden, the editor lets the key pass.
    EXPECT_TRUE(app.keyDown(Keyboard::BACK));
    EXPECT_TRUE(heardBelow);
}

TEST_F(PhotoEditTest, ASecondOpeningStartsANewHistory)
{
    open(picture(40, 20));
    tapPart("rotate_mc");
    toolbar().saveTapped();
    open(picture(10, 10));
    // Neither the first picture nor its turned version is kept, so there is nothing to undo into.
    EXPECT_EQ(editor->historySize(), 1u);
    EXPECT_FALSE(PhotoEdit::undo());
    EXPECT_EQ(PhotoEdit::image()->rect(), QRect(0, 0, 10, 10));
}

TEST_F(PhotoEditTest, ShowingTakesGesturesAndLocksTheSideMenuUntilHidden)
{
    open(picture(40, 20));
    EXPECT_EQ(stage().touch().inputMode(), platform::display::InputMode::Gesture);
    toolbar().saveTapped();
    EXPECT_EQ(stage().touch().inputMode(), platform::display::InputMode::Gesture) << "until the fade ends";
    // Input mode is given back at the end of the fade and not at the save; 25 frames are enough
    // for it.
    stepFrames(25);
    EXPECT_EQ(stage().touch().inputMode(), platform::display::InputMode::None);
    EXPECT_FALSE(editor->visible());
}

TEST_F(PhotoEditTest, ThePreviewFitsThePictureCentredInTheImageArea)
{
    open(picture(400, 100));
    const QRectF r = PhotoEdit::imageAreaRectangle();
    // The scale is the smaller of 768 / 400 = 1.92 and 904 / 100 = 9.04. The height is then 192,
    // and the rest of the 904 is split evenly, which puts the top at 356.
    EXPECT_EQ(r, QRectF(0, (904 - 192) / 2.0, 768, 192));
    EXPECT_DOUBLE_EQ(editor->preview()->scale(), 1.92);
}

TEST_F(PhotoEditTest, AMissingFileOrUndecodableBytesOpenNothing)
{
    PhotoEdit::Edit(QString("/no/such/picture.png"), [this] { ++saves; });
    EXPECT_FALSE(editor->isOpen());
    PhotoEdit::Edit(QByteArray("not a picture"), [this] { ++saves; });
    stepFrames(2);
    // The condition is never true, so the pump runs to its limit. This gives a late decoding
    // result the time to open the editor, which it must not do.
    pumpUntil([] { return false; }, 300);
    EXPECT_FALSE(editor->isOpen());
    EXPECT_EQ(saves, 0);
}

TEST_F(PhotoEditTest, TheHistoryKeepsToItsBudgetDroppingTheOldestFirst)
{
    // The budget is static and shared with the other tests, so it is put back once the edits are
    // done.
    const qint64 before = PhotoEdit::historyBudget;
    // Room for two 40 x 20 pictures of four bytes a pixel.
    PhotoEdit::historyBudget = 2 * 40 * 20 * 4;
    open(picture(40, 20));
    tapPart("rotate_mc");
    tapPart("rotate_mc");
    PhotoEdit::historyBudget = before;
    // Each picture takes 3200 bytes, turned or not, and the budget is 6400. The second turn makes
    // three, so the opened picture goes, and the index moves with it to stay on the newest entry.
    // One undo is left.
    EXPECT_EQ(editor->historySize(), 2u);
    EXPECT_EQ(editor->historyIndex(), 1u);
    EXPECT_TRUE(PhotoEdit::undo());
    EXPECT_FALSE(PhotoEdit::undo());
}

TEST_F(PhotoEditTest, WithoutStampsTheStampButtonStaysHidden)
{
    open(picture(40, 20));
    // The fixture empties the stamp list before it makes the editor, so stamps from another test
    // cannot show the button here.
    DisplayObject* stamp = Obj::getAllChilds("stamp_tools_mc", &toolbar()).front();
    ASSERT_NE(stamp, nullptr);
    EXPECT_FALSE(stamp->visible());
    // Adding stamps shows the button at once, without opening the editor again.
    PhotoEdit::addStamps({platform::files::File("a.png")});
    EXPECT_TRUE(stamp->visible());
}

// Starts without an editor on the stage, which the EditorTest fixture would already have made and
// set up.
class PhotoEditAloneTest : public ManualRuntimeTest {};

TEST_F(PhotoEditAloneTest, SetUpWithoutAnEditorLogsSevenTimesAndOpeningBeforeSetUpThrows)
{
    LogCapture log;
    PhotoEdit::setUp(QRectF(0, 0, 768, 1024), false);
    EXPECT_EQ(log.captured().count(PhotoEdit::notInLayout), 7);

    // The setUp call above found no editor and does not count for one made later, so opening still
    // throws.
    auto editor = platform::display::make<PhotoEdit>();
    stage().addChild(editor);
    try {
        PhotoEdit::Edit(Bitmap(4, 4), [] {});
        // Reached only when Edit did not throw, which would otherwise pass unnoticed.
        ADD_FAILURE() << "opened before set-up";
    } catch (const QString& text) {
        EXPECT_EQ(text, PhotoEdit::notSetUp);
    }
}

TEST_F(PhotoEditTest, WithGallerySavingOffNothingGoesToTheGalleryAlsoAfterAResize)
{
    using stageManager::StageManager;
    using stageManager::StageManagerEvent;
    // The desktop logs this text when a save to the gallery is tried, so its presence or absence
    // tells whether the editor tried.
    const QString desktopRefusal = QStringLiteral("save not supports");
    StageManagerEvent resized(StageManagerEvent::STAGE_RESIZED, QRectF(0, 0, 768, 1024));
    // The resize comes between set-up and opening, and must not bring the gallery setting back on.
    StageManager::eventDispatcher().dispatchEvent(resized);
    open(picture(40, 20));
    toolbar().saveTapped();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(log.contains(desktopRefusal));

    // Switched on, the save goes to the gallery (which the desktop lacks).
    PhotoEdit::setUp(QRectF(0, 0, 768, 1024), true);
    open(picture(40, 20));
    toolbar().saveTapped();
    EXPECT_TRUE(log.contains(desktopRefusal));
}

TEST_F(PhotoEditTest, AFingerTapOnTheToolRowReachesItsButtons)
{
    open(picture(40, 20));
    // Lets the opening run its course before real taps are sent to stage positions.
    stepFrames(25);
    tap({140, 964});  // rotate_mc, the row's first button
    EXPECT_EQ(editor->historySize(), 2u);
    // The buttons are 80 units apart from x = 104, and the taps land 36 into them: the first at
    // 140, the sixth at 104 + 5 * 80 + 36 = 540. The row's middle is y = 964, half of 120 below
    // 904.
    tap({104 + 400 + 36, 964});  // crop_mc, the sixth
    EXPECT_NE(toolbar().currentEditor(), nullptr);
    tap({712, 964});  // save, over the row's end: closes the tool
    EXPECT_EQ(toolbar().currentEditor(), nullptr);
    // The opened picture, the turned one and the crop: the tap on save went to the tool and not to
    // the editor.
    EXPECT_EQ(editor->historySize(), 3u);
}
