/*
 * Checks what the records do beyond holding data: a page record filled for a class, a link turned
 * into a page change, a text saved to disk and a picture loaded into a container. Pictures load
 * asynchronously, so those tests pump events until the container fills or the failure is logged.
 * The manual runtime supplies the clock that page ids are made from, and files go into a temporary
 * folder belonging to the test.
 */
#include "appManager/AppEventContent.h"
#include "contents/ImageData.h"
#include "contents/LinkData.h"
#include "contents/PageData.h"
#include "contents/TextFile.h"

#include "LogCapture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "support/EventPump.h"
#include "support/ManualRuntime.h"
#include "support/QtPrinters.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace contents::test {

namespace {

using platform::display::Bitmap;
using platform::display::Container;
using platform::display::Ref;

class RecordOperationsTest : public ManualRuntimeTest
{
protected:
    // Saves a picture of one plain colour, so that reading a single pixel is enough to tell which
    // file was loaded.
    QString picture(const QString& name, QColor color)
    {
        QImage image(6, 4, QImage::Format_ARGB32);
        image.fill(color);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // Gives 0 when the first child is no bitmap. That is fully transparent, so it cannot be
    // mistaken for the opaque colours compared here.
    static QRgb shownColour(const Ref<Container>& container)
    {
        const auto* bitmap = qobject_cast<const Bitmap*>(container->getChildAt(0));
        return bitmap ? bitmap->image().pixel(0, 0) : 0;
    }

    // Removed with its contents when the fixture is destroyed, so file names can repeat from test
    // to test.
    QTemporaryDir dir;
};

TEST_F(RecordOperationsTest, APageRecordIsMadeForAClass)
{
    PageData page;
    const QVariant order = QVariant::fromValue(42);
    // The call fills the record in place and returns a reference to it, hence the comparison of
    // addresses. The class name is stored with dots in place of the double colons.
    EXPECT_EQ(&page.createPageFor(platform::display::Clip::staticMetaObject, "c", order, "p1"),
              &page);
    EXPECT_EQ(page.type, "platform.display.Clip");
    EXPECT_EQ(page.content, "c");
    EXPECT_EQ(page.dynamicData, order);
    EXPECT_EQ(page.id, "p1");

    advance(1234);
    // With no id given, the clock's time becomes the id, here the 1234 just advanced. The content
    // and data left out replace those of the first call, so nothing old stays behind.
    page.createPageFor(platform::display::Clip::staticMetaObject);
    EXPECT_EQ(page.id, "1234");
    EXPECT_EQ(page.content, "");
    EXPECT_FALSE(page.dynamicData.isValid());
}

TEST_F(RecordOperationsTest, ALinkMakesThePageChangeToItself)
{
    LinkData link;
    link.id = "about";
    link.level = 1;
    // The change carries the link's own id and level. Both flags are off unless asked for, as the
    // plain event() calls below show.
    const appManager::AppEventContent change = link.event(true, true);
    EXPECT_EQ(change.linkData.id, "about");
    EXPECT_EQ(change.linkData.level, 1);
    EXPECT_TRUE(change.SkipHistory);
    EXPECT_TRUE(change.reload);
    EXPECT_FALSE(link.event().SkipHistory);
    EXPECT_FALSE(link.event().reload);
}

TEST_F(RecordOperationsTest, TextFilesAreSavedAsUtf8WithTheirStatus)
{
    const platform::files::File file(dir.filePath("t.txt"));
    LogCapture log;
    // An empty result means success; a failure comes back as text starting with "Error:".
    EXPECT_EQ(TextFile::save(file, u"سلام\n"_qs), "");
    EXPECT_EQ(file.readAll(), QString(u"سلام\n"_qs).toUtf8());
    EXPECT_TRUE(log.contains("File save status : "));
    // A null string is saved as an empty file, replacing the earlier text rather than leaving it.
    EXPECT_EQ(TextFile::save(file, QString()), "");
    EXPECT_EQ(file.readAll(), QByteArray(""));
    // The path of a folder cannot be opened for writing, which forces the error.
    EXPECT_TRUE(TextFile::save(platform::files::File(dir.path()), "x").startsWith("Error:"));
}

TEST_F(RecordOperationsTest, EachImageRecordShowsItsPictureInAContainerOfItsOwn)
{
    ImageData image;
    image.targURL = picture("red.png", Qt::red);
    const Ref<Container> shown = image.loadTarget();
    EXPECT_EQ(shown->numChildren(), 0); // returned at once, filled once loaded
    ASSERT_TRUE(pumpUntil([&] { return shown->numChildren() == 1; }));
    EXPECT_EQ(shownColour(shown), QColor(Qt::red).rgb());
    EXPECT_TRUE(qobject_cast<Bitmap*>(shown->getChildAt(0))->smoothing());

    // Cloned after the original has made its container, the case in which the copy could end up
    // drawing into the same one. The red picture has to survive the loading of the blue one.
    ImageData copy = image.clone();
    copy.targURL = picture("blue.png", Qt::blue);
    const Ref<Container> copyShown = copy.loadTarget();
    EXPECT_NE(copyShown, shown);
    ASSERT_TRUE(pumpUntil([&] { return copyShown->numChildren() == 1; }));
    EXPECT_EQ(shownColour(copyShown), QColor(Qt::blue).rgb());
    EXPECT_EQ(shownColour(shown), QColor(Qt::red).rgb());

    // Loading again empties the container first.
    EXPECT_EQ(image.loadTarget(), shown);
    EXPECT_EQ(shown->numChildren(), 0);
    ASSERT_TRUE(pumpUntil([&] { return shown->numChildren() == 1; }));
}

TEST_F(RecordOperationsTest, APictureThatCannotBeLoadedIsLoggedAndLeavesTheContainerEmpty)
{
    // This file exists but holds no image, so reading succeeds and decoding fails. The other two
    // targets are a file that isn't there and an address of an unsupported kind.
    platform::files::File(dir.filePath("text.png")).writeAll("no picture at all");
    for (const QString& target : {dir.filePath("missing.png"), dir.filePath("text.png"), QString("ftp://x/y.png")}) {
        LogCapture log;
        ImageData image;
        image.targURL = target;
        const Ref<Container> shown = image.loadTarget();
        // The wait is for the log line because the container is empty both before and after the
        // failure and cannot show when loading ended.
        ASSERT_TRUE(pumpUntil([&] { return log.contains("target " + target + " not found"); }))
            << target.toStdString();
        EXPECT_EQ(shown->numChildren(), 0);
    }
}

} // namespace

} // namespace contents::test
