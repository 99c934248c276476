/*
 * Tests a picture widget from choosing a source to editing and removal, with a real file on disk
 * as the picture. The fixture points HOME at a temporary folder, writes a small JPEG there and
 * puts the editor and the widget on the stage beside the dialogs. The tests set the widget up,
 * answer its dialog by caption, finish the edit through PhotoEdit's static calls, and then compare
 * the bytes in photo and the state of the remove button.
 */
#include "post/ui/pages/Avatra.h"

#include "AccountPageTesting.h"
#include "BitmapEffects.h"
#include "DeviceImage.h"
#include "photoEditor/PhotoEdit.h"
#include "platform/files/Folders.h"
#include "platform/graphics/Bitmap.h"
#include "Obj.h"
#include "platform/events/MouseEvent.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace post::ui::pages {

namespace {

using photoEditor::PhotoEdit;

// The widget of the shipped screens with the layout's photo editor, on the
// desktop build, whose desktop folder is a home of the test's own holding a
// small JPEG as images.jpg.
class AvatraTest : public AccountPageTest
{
protected:
    void SetUp() override
    {
        AccountPageTest::SetUp();
        // HOME is changed before Folders::desktop() is asked, so the picture lands in the
        // temporary folder and not in the user's own; the old value is kept for TearDown.
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        QDir().mkpath(platform::files::Folders::desktop());
        picture = BitmapEffects::createJPG(platform::graphics::Bitmap(40, 30, false, 0xFF2E7D32), 80);
        QFile file(platform::files::Folders::desktop() + "/images.jpg");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(picture);
        file.close();
        // These are static and outlive a test, so a picture left by an earlier one is dropped
        // here.
        DeviceImage::imageBytes.reset();
        DeviceImage::imageBitmapData.reset();
        editor = platform::display::make<PhotoEdit>();
        stage().addChild(editor);
        PhotoEdit::setUp(QRectF(0, 0, 768, 1024), false);
        widget = &placed<Avatra>(QStringLiteral("Avatra"));
    }
    void TearDown() override
    {
        qputenv("HOME", oldHome);
        AccountPageTest::TearDown();
    }

    std::vector<std::pair<QString, QVariant>> entries() const
    {
        std::vector<std::pair<QString, QVariant>> found;
        for (const popForm::PopButtonEntry& entry : second->shownContent()->buttonList)
            if (entry.sharedData() != nullptr)
                found.emplace_back(entry.sharedData()->title, entry.sharedData()->id);
        return found;
    }
    // Picks an entry of the source selector and waits for the editor.
    void choose(const QString& title)
    {
        // The frames let the selector come up before its button is looked for. A failed ASSERT
        // ends only this helper, not the test that called it.
        widget->buttonArray();
        stepFrames(8);
        ASSERT_TRUE(press(*second, title));
        ASSERT_TRUE(until([&] { return editor->isOpen(); }));
    }

    QTemporaryDir home;
    QByteArray oldHome;
    QByteArray picture;
    platform::display::Ref<PhotoEdit> editor;
    Avatra* widget = nullptr;
    int selected = 0;
    int deleted = 0;
};

TEST_F(AvatraTest, NoPictureHidesRemoveAndANullNameStillGoesToThePictureElement)
{
    widget->setup("");
    EXPECT_FALSE(widget->removeButton()->visible());
    EXPECT_EQ(widget->image()->getBitmapData(), nullptr);
    EXPECT_FALSE(widget->photo.has_value());

    // This address ends in the word null: it counts as no picture for the remove button, yet the
    // image element is still given it.
    const QString nullName = QStringLiteral("https://post.example/Images/Users/null");
    widget->setup(nullName);
    EXPECT_FALSE(widget->removeButton()->visible());
    EXPECT_EQ(widget->image()->Url(), nullName);

    widget->setup(QStringLiteral("https://post.example/Images/Users/sara.jpg"));
    EXPECT_TRUE(widget->removeButton()->visible());

    widget->setup("", picture);
    EXPECT_EQ(widget->photo, picture);
    EXPECT_TRUE(widget->removeButton()->visible()) << "bytes are a picture";
}

TEST_F(AvatraTest, TheSelectorOffersGalleryAndCameraOnFrameTwoAndBothLoadTheDesktopFile)
{
    widget->setup("", std::nullopt, true, [&] { ++deleted; }, [&] { ++selected; });
    for (const QString& source : {QStringLiteral("گالری"), QStringLiteral("دوربین")}) {
        // Cleared so that the second round cannot pass on bytes left by the first.
        widget->photo.reset();
        widget->buttonArray();
        stepFrames(8);
        ASSERT_NE(second->shownContent(), nullptr);
        const auto offered = entries();
        ASSERT_EQ(offered.size(), 2u);
        EXPECT_EQ(offered[0], std::make_pair(QStringLiteral("گالری"), QVariant(Avatra::GALLRY)));
        EXPECT_EQ(offered[1], std::make_pair(QStringLiteral("دوربین"), QVariant(Avatra::CAMERA)));
        for (const popForm::PopButtonEntry& entry : second->shownContent()->buttonList)
            if (entry.sharedData() != nullptr)
                EXPECT_EQ(entry.sharedData()->buttonFrame, 2u);

        ASSERT_TRUE(press(*second, source));
        ASSERT_TRUE(until([&] { return editor->isOpen(); })) << source.toStdString();
        // Left without an edit: the picture as it came is taken.
        PhotoEdit::close();
        EXPECT_EQ(widget->photo, picture) << source.toStdString();
    }
    // One selection for each of the two sources, even though the picture was not edited.
    EXPECT_EQ(selected, 2);
    EXPECT_TRUE(widget->removeButton()->visible());
    EXPECT_EQ(deleted, 0);
}

TEST_F(AvatraTest, AnEditedPictureIsKeptAsAJpegOfTheEdit)
{
    widget->setup("");
    choose(QStringLiteral("گالری"));
    // The edit is 20 by 10 while the file is 40 by 30, so the size read back tells which picture
    // was kept.
    PhotoEdit::updateImage(platform::graphics::Bitmap(20, 10, false, 0xFFC62828));
    PhotoEdit::save();
    ASSERT_TRUE(widget->photo.has_value());
    EXPECT_NE(*widget->photo, picture);
    // Naming the format makes bytes that are not a JPEG give a null image, whose size is 0 by 0.
    const QImage kept = QImage::fromData(*widget->photo, "JPG");
    EXPECT_EQ(kept.size(), QSize(20, 10));
    EXPECT_TRUE(widget->removeButton()->visible());
}

TEST_F(AvatraTest, RemovingAsksFirstAndYesForgetsThePictureButKeepsTheButton)
{
    widget->setup("", picture, true, [&] { ++deleted; });
    ASSERT_NE(Obj::get("remove_mc", widget), nullptr);
    click(widget->removeButton());
    stepFrames(8);
    EXPECT_EQ(shownText(), QStringLiteral("آیا از حذف این تصویر اطمینان دارید؟"));
    // Answering no changes nothing, so the second click below starts from the same picture.
    ASSERT_TRUE(press(*second, QStringLiteral("خیر")));
    EXPECT_EQ(widget->photo, picture);
    EXPECT_EQ(deleted, 0);

    click(widget->removeButton());
    stepFrames(8);
    ASSERT_TRUE(press(*second, QStringLiteral("بله")));
    EXPECT_FALSE(widget->photo.has_value());
    EXPECT_EQ(widget->image()->getBitmapData(), nullptr);
    EXPECT_EQ(deleted, 1);
    // Unlike setup(""), which hides it, removal leaves the button in view.
    EXPECT_TRUE(widget->removeButton()->visible());
}

} // namespace

} // namespace post::ui::pages
