/*
 * Drives the stamp tool inside a real editor with made-up pointer, touch and gesture input, and
 * checks where stamps land, how they follow the fingers, how they are removed and what saving
 * leaves behind. The fixture writes three small PNG files, openWithStamps hands them to PhotoEdit
 * and opens the picture, and addLoadedStamp puts one stamp on it for a test to move. Stamp
 * positions are in the picture's coordinates and input is in the stage's: the stage point (200,
 * 200) is (100 + 100) down, so it is the picture's (200, 100).
 */
#include "EditorFixture.h"

#include "Obj.h"
#include "photoEditor/StampButton.h"
#include "photoEditor/StampItem.h"
#include "platform/display/Shape.h"
#include "platform/events/GestureEvent.h"

#include <QImage>
#include <QTemporaryDir>

using photoEditor::PhotoEdit;
using photoEditor::StampItem;
using photoEditor::StampList;
using platform::events::GestureEvent;
using platform::events::GesturePhase;
using platform::events::GestureStep;
using platform::files::File;
using platform::graphics::Bitmap;
using platform::display::DisplayObject;

// A 400 x 200 picture in a 400 x 400 image area: shown at scale 1 at (0, 100).
class StampListTest : public EditorTest
{
protected:
    StampListTest() : EditorTest(QRectF(0, 0, 400, 400 + toolbarHeight))
    {
        // From here on, data paths looked up through this variable lead into the temporary folder
        // instead of the user's own; the destructor puts the old value back for later tests.
        previousData_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", folder.path().toUtf8());
        for (const char* name : {"a.png", "b.png", "c.png"}) {
            QImage stamp(40, 20, QImage::Format_ARGB32);
            stamp.fill(0xFFFF0000);
            stamp.save(folder.filePath(name));
            files.push_back(File(folder.filePath(name)));
        }
    }
    void openWithStamps()
    {
        // The stamps go in before the editor opens, so the row already has them when a test first
        // looks at it.
        PhotoEdit::addStamps(files);
        open(picture(400, 200, 0x00000000), "stamp_tools_mc");
    }
    // Valid only while the stamp tool is the open editor: with another one the cast gives null,
    // which is dereferenced here.
    StampList& tool() { return *qobject_cast<StampList*>(toolbar().currentEditor()); }
    platform::display::Clip& removeButton()
    {
        return *qobject_cast<platform::display::Clip*>(Obj::getAllChilds("remove_mc", &tool()).front());
    }
    // Adds the first stamp. The image element's own loading is tested with
    // it; here the stamp is given a 40 x 20 red face of its picture's size.
    StampItem& addLoadedStamp()
    {
        tool().addStamp(files[0]);
        // The newest stamp is expected as the last child, so this also finds the right one when
        // stamps are there already.
        auto* stamp = qobject_cast<StampItem*>(tool().stamps()->getChildAt(tool().stamps()->numChildren() - 1));
        auto face = platform::display::make<platform::display::Shape>();
        // At the starting place the face covers (200, 200) to (240, 220) on the stage, which is
        // the area the pointer tests press on.
        face->graphics().beginFill(0xFF0000);
        face->graphics().drawRect(0, 0, 40, 20);
        stamp->addChild(face);
        return *stamp;
    }
    ~StampListTest() override { qputenv("XDG_DATA_HOME", previousData_); }

    // Removed with its PNG files when the fixture is destroyed, so the entries in files are good
    // only during the test.
    QTemporaryDir folder;
    QByteArray previousData_;
    std::vector<File> files;
};

TEST_F(StampListTest, TheRowHoldsOneButtonPerStampSideBySide)
{
    openWithStamps();
    DisplayObject* row = Obj::getAllChilds("stampList_mc", &tool()).front();
    auto* list = qobject_cast<platform::display::Container*>(row);
    ASSERT_EQ(list->numChildren(), 3);
    // With a gap of 10 after each button of 88, the three stand at 0, 98 and 196.
    const double w = 88;
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(list->getChildAt(i)->x(), i * (w + 10));
    EXPECT_EQ(qobject_cast<photoEditor::StampButton*>(list->getChildAt(2))->myFile.nativePath(),
              files[2].nativePath());
    // Frame 2 is the button at rest; frame 1 appears while a held stamp is over it.
    EXPECT_EQ(removeButton().currentFrame(), 2);
}

TEST_F(StampListTest, ANewStampLandsAtThePicturesCentreAtItsOwnSize)
{
    openWithStamps();
    StampItem& stamp = addLoadedStamp();
    EXPECT_TRUE(log.contains("Stamp clicked"));
    // The centre, (400 / 2, 200 / 2), is where the stamp's origin goes, not its middle: the face
    // reaches from 200 to 240 across.
    EXPECT_DOUBLE_EQ(stamp.x(), 200);
    EXPECT_DOUBLE_EQ(stamp.y(), 100);
    EXPECT_EQ(stamp.scaleX(), 1);
}

TEST_F(StampListTest, ADraggedStampDroppedOnRemoveGoesAndElsewhereStays)
{
    openWithStamps();
    StampItem& stamp = addLoadedStamp();
    // The stamp's middle is at (220, 210) on the stage.
    stage().pointerDown({220, 210});
    EXPECT_EQ(tool().held(), &stamp);
    // The pointer moves by (30, 40), so the stamp goes from (200, 100) to (230, 140) and keeps its
    // offset from the finger.
    stage().pointerMove({250, 250});
    EXPECT_DOUBLE_EQ(stamp.x(), 230);
    EXPECT_DOUBLE_EQ(stamp.y(), 140);
    stage().pointerUp({250, 250});
    EXPECT_EQ(tool().held(), nullptr);
    stage().pointerMove({260, 260});
    EXPECT_DOUBLE_EQ(stamp.x(), 230) << "stops following at the release";

    // The target is worked out from the button itself, so the test holds wherever the toolbar
    // places it.
    const QPointF removeAt = removeButton().localToGlobal({44, 44});
    // The stamp now covers (230, 240) to (270, 260) on the stage, so this press takes hold of it
    // again.
    stage().pointerDown({250, 250});
    stage().pointerMove(removeAt);
    EXPECT_EQ(removeButton().currentFrame(), 1);
    stage().pointerUp(removeAt);
    EXPECT_EQ(tool().stamps()->numChildren(), 0);
    EXPECT_EQ(removeButton().currentFrame(), 2);
}

TEST_F(StampListTest, PinchAndTurnScaleAndTurnAStampAboutTheFingers)
{
    openWithStamps();
    StampItem& stamp = addLoadedStamp();
    auto& touch = stage().touch();
    const QPointF fingers(210, 205);  // the stamp's point (10, 5)
    touch.gesture(GestureEvent::GESTURE_ZOOM, GesturePhase::Begin, fingers);
    // The step asks for 2 across and 1.5 down, but both scales must become 2: a stamp keeps its
    // proportions. Holding its point (10, 5) at (210, 205) moves its origin to (190, 195) on the
    // stage.
    touch.gesture(GestureEvent::GESTURE_ZOOM, GesturePhase::Update, fingers, GestureStep{2, 1.5, 0, {}});
    EXPECT_DOUBLE_EQ(stamp.scaleX(), 2);
    EXPECT_DOUBLE_EQ(stamp.scaleY(), 2);
    touch.gesture(GestureEvent::GESTURE_ROTATE, GesturePhase::Begin, fingers);
    touch.gesture(GestureEvent::GESTURE_ROTATE, GesturePhase::Update, fingers, GestureStep{1, 1, 30, {}});
    EXPECT_DOUBLE_EQ(stamp.rotation(), 30);
    // The point under the fingers stayed under them.
    const QPointF under = stamp.localToGlobal(stamp.firstPoint);
    // Turning by 30 degrees brings in rounded sines and cosines, so exact equality would be too
    // strict.
    EXPECT_NEAR(under.x(), fingers.x(), 1e-9);
    EXPECT_NEAR(under.y(), fingers.y(), 1e-9);
}

TEST_F(StampListTest, SaveFlattensTheStampsOntoWhiteAtThePicturesSize)
{
    openWithStamps();
    StampItem& stamp = addLoadedStamp();
    // The stamp spans 380 to 420, so only its left 20 columns can show in the saved picture, which
    // must not grow to fit the rest.
    stamp.setX(380);  // half past the right edge
    toolbar().saveTapped();
    const Bitmap saved = *PhotoEdit::image();
    EXPECT_EQ(saved.rect(), QRect(0, 0, 400, 200));
    // The picture was opened fully transparent, so the opaque white here comes from the
    // flattening.
    EXPECT_EQ(saved.pixel(10, 10), 0xFFFFFFFFu);
    EXPECT_EQ(saved.pixel(390, 105), 0xFFFF0000u);
    // The opened picture and the saved result; leaving by exit, as another test shows, keeps the
    // count at 1.
    EXPECT_EQ(editor->historySize(), 2u);
}

TEST_F(StampListTest, WithoutStampsTheRowIsEmptyAndExitChangesNothing)
{
    // Opens without addStamps, and so needs that no stamps are left from an earlier test in the
    // same process.
    open(picture(400, 200), "stamp_tools_mc");
    auto* list = qobject_cast<platform::display::Container*>(Obj::getAllChilds("stampList_mc", &tool()).front());
    EXPECT_EQ(list->numChildren(), 0);
    toolbar().exitTapped();
    EXPECT_EQ(editor->historySize(), 1u);
}

TEST_F(StampListTest, TwoFingersOnAStampPinchItThroughTheTouchPort)
{
    openWithStamps();
    StampItem& stamp = addLoadedStamp();
    auto& touch = stage().touch();
    ASSERT_EQ(touch.inputMode(), platform::display::InputMode::Gesture) << "set while the editor shows";
    // A single finger acts as the pointer and picks the stamp up, until the second one turns the
    // touch into a gesture.
    touch.touchBegin(1, {210, 210});
    EXPECT_EQ(tool().held(), &stamp);
    touch.touchBegin(2, {230, 210});
    EXPECT_EQ(tool().held(), nullptr) << "a gesture ends the drag";
    // The fingers go from 20 apart to 40 apart, which gives the scale 2. They stay level, yet the
    // height must double as well.
    touch.touchMove(2, {250, 210});
    touch.touchEnd(2, {250, 210});
    touch.touchEnd(1, {210, 210});
    EXPECT_DOUBLE_EQ(stamp.scaleX(), 2);
    EXPECT_DOUBLE_EQ(stamp.scaleY(), 2);
    EXPECT_EQ(tool().stamps()->numChildren(), 1);
}
