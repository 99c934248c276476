/*
 * Tests one media item on its own: its download through the cache, the delayed start and the name
 * it gets when saved. Events are kept as texts, and starts are counted by a log line, so no
 * network is needed.
 */
#include "darkBox/ImageFile.h"

#include "LogCapture.h"
#include "darkBox/MediaFiles.h"
#include "support/EventPump.h"
#include "support/ManualRuntime.h"

#include <gtest/gtest.h>

namespace {

using darkBox::ImageFile;
using netManager::urlSaver::URLSaverEvent;
using platform::events::Callback;

class ImageFileTest : public ManualRuntimeTest
{
protected:
    // Keeps each event as its type and progress, for example "LOAD_COMPLETE 1". The listeners
    // write to the fixture, which outlives the items made in a test body.
    void record(ImageFile& item)
    {
        for (const QString& type : {URLSaverEvent::LOADING, URLSaverEvent::NO_INTERNET, URLSaverEvent::LOAD_COMPLETE})
            item.addEventListener(type, Callback([this](URLSaverEvent* e) {
                events << e->type() + " " + QString::number(e->precent);
            }));
    }
    // An empty address leaves this line in the log each time a download really starts.
    int starts() const { return static_cast<int>(log.captured().filter("NO File selected").size()); }

    MediaFiles files;
    LogCapture log;
    QStringList events;
};

TEST_F(ImageFileTest, APdfItemIsAlwaysStoredOffline)
{
    // The constructor overrides the false given for a PDF, and leaves it for the other types.
    EXPECT_TRUE(ImageFile("a.pdf", "", ImageFile::TYPE_PDF, false).storeOffline);
    EXPECT_FALSE(ImageFile("a.png", "", ImageFile::TYPE_FLAT, false).storeOffline);
    EXPECT_FALSE(ImageFile("a.mp4", "", ImageFile::TYPE_VIDEO, false).storeOffline);
}

TEST_F(ImageFileTest, ADownloadKeepsTheFirstVariantOnlyAndCompletesAtOnceLater)
{
    // Two of the three variants exist on disk and the third is only a name; the first one is all
    // that gets fetched.
    const QString first = files.bytes("high.mp4", "HIGH");
    files.bytes("medium.mp4", "MEDIUM");
    ImageFile item(first + "|" + files.path("medium.mp4") + "|" + files.path("low.mp4"), "", ImageFile::TYPE_VIDEO);
    record(item);
    EXPECT_EQ(item.qualityCount(), 3);
    item.download();
    // The cache reads the file in the background.
    pumpUntil([this] { return !events.isEmpty(); });
    ASSERT_EQ(events, QStringList{"LOAD_COMPLETE 1"});
    EXPECT_EQ(item.qualityCount(), 1);
    // The target has become a file URL, so it is turned back into a path before comparing.
    EXPECT_EQ(QUrl(item.target).toLocalFile(), first);
    EXPECT_EQ(item.targetBytes.value_or(""), "HIGH");

    // A later download does not ask the cache again: the file may even be gone.
    QFile::remove(first);
    events.clear();
    item.download();
    // No events are pumped here, so the completion must have come from inside the call.
    EXPECT_EQ(events, QStringList{"LOAD_COMPLETE 1"}) << "complete before download returns";
    EXPECT_EQ(QUrl(item.target).toLocalFile(), first);
}

TEST_F(ImageFileTest, ADelayedStartWaitsForTheLastCallAndCanBeCancelled)
{
    // An empty address logs when the download starts, and sends nothing.
    ImageFile item;
    record(item);
    // The second call starts the wait anew at 300 ms: nothing by 799, one start at 800. Had the
    // first wait gone on, it would have fired at 500.
    item.download(500);
    advance(300);
    item.download(500);
    advance(499);
    EXPECT_EQ(starts(), 0);
    advance(1);
    EXPECT_EQ(starts(), 1) << "one start, 500 ms after the second call";
    advance(1000);
    // Shows that the replaced wait does not fire later either.
    EXPECT_EQ(starts(), 1);

    item.download(500);
    item.cansel();
    advance(1000);
    EXPECT_EQ(starts(), 1) << "cancelled before it started";
    // A cancelled item can be started again, here without a delay.
    item.download();
    EXPECT_EQ(starts(), 2);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ImageFileTest, TheFullTitleNamesAFileToSave)
{
    ImageFile picture("https://media.example.com/a/b/photo", "", ImageFile::TYPE_FLAT, false);
    // No time passes before the cancel, so no request goes out. The name comes from the last part
    // of the address, with ".jpg" added as it has no ending.
    picture.download(10);
    picture.cansel();
    EXPECT_EQ(picture.fullTitle(), "photo.jpg");
    EXPECT_EQ(ImageFile("x", "guide", ImageFile::TYPE_PDF).fullTitle(), "guide");
}

} // namespace
