/*
 * Follows a LightImage from setUp to its outcome. A call with a path, bytes or a bitmap queues
 * work on a frame; files and bytes then go to the worker, whose answer ends in COMPLETE or UNLOAD.
 * Reports counts these two events, the fixture's requests list shows what the worker was asked
 * for, and shownBitmap() finds the picture on display. A test that waits for an outcome calls
 * setUp, runs a frame and pumps for the answer, the last two wrapped up in load(). A failed load
 * is queued again after retryMs while the element stays on the stage.
 */
#include "appManager/displayContentElemets/LightImage.h"

#include "DeviceImage.h"
#include "appManager/displayContentElemets/ImageEvent.h"
#include "platform/display/Container.h"
#include "platform/files/Folders.h"
#include "platform/graphics/ImageCodec.h"
#include "wrokersJob/BgWorker.h"

#include "appManager/displayContentElemets/ElementsFixture.h"
#include "support/StandIn.h"

#include <gtest/gtest.h>

namespace appManager::displayContentElemets {

using platform::display::make;
using platform::display::Ref;
using platform::events::Event;

namespace {

// Counts what an element reports.
struct Reports {
    // The listeners hold this object's address, so it has to stay where it is while the element
    // can still report.
    explicit Reports(LightImage& image)
    {
        image.addEventListener(LightImage::COMPLETE, [this] { ++completed; });
        image.addEventListener(LightImage::UNLOAD, [this] { ++unloaded; });
    }
    int completed = 0;
    int unloaded = 0;
};

// Opens the load chain's answer to the test.
class AnsweredImage : public LightImage
{
public:
    using LightImage::imageLoaded;
};

// The picture shown: the bitmap in the element's last child container.
const platform::display::Bitmap* shownBitmap(const LightImage& image)
{
    // Searched from the last child down; a container counts only if it has exactly one child, so
    // an emptied one is passed over. Null means that no picture is shown.
    for (int i = image.numChildren() - 1; i >= 0; --i)
        if (const auto* shown = qobject_cast<const platform::display::Container*>(image.getChildAt(i)))
            if (shown->numChildren() == 1)
                return qobject_cast<const platform::display::Bitmap*>(shown->getChildAt(0));
    return nullptr;
}

} // namespace

class LightImageTest : public ElementsTest
{
protected:
    Ref<LightImage> onStage()
    {
        auto image = make<LightImage>();
        stage().addChild(image);
        return image;
    }
    // Runs the frame that starts the queued load, then waits for its outcome.
    bool load(Reports& reports)
    {
        // Taken before the frame, so that an outcome within stepFrames() counts too. Both events
        // end the wait, so the caller has to check which count rose.
        const int before = reports.completed + reports.unloaded;
        stepFrames();
        return pumpUntil([&] { return reports.completed + reports.unloaded > before; });
    }
    // Made after the base constructor has pointed the data folder to a temporary one. Its 64 x 48
    // px, a ratio of 4 to 3, are what the size checks below count on.
    QString photo = pictureFile("photo.png", testPng(64, 48));
};

TEST_F(LightImageTest, LoadsAFileThroughTheWorkersOnceAndOnlyCompletesForTheSameAddress)
{
    const auto image = onStage();
    Reports reports(*image);
    image->setUp(photo, false, -1, -1);
    EXPECT_TRUE(image->isLoading());
    EXPECT_TRUE(requests.isEmpty()); // the load waits for its frame

    ASSERT_TRUE(load(reports));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].value(0).toInt(), wrokersJob::BgWorker::id_byteToBitmap);
    // The two -1 arguments reach the worker as 0, which sets no size, so the picture comes back at
    // its own 64 x 48.
    EXPECT_EQ(payload(0), (QVariantList{photo, false, 0.0, 0.0, true, 0.0}));
    EXPECT_FALSE(image->isLoading());
    ASSERT_NE(image->getBitmapData(), nullptr);
    EXPECT_EQ(image->getBitmapData()->rect(), QRect(0, 0, 64, 48));
    EXPECT_EQ(image->width(), 64);
    EXPECT_EQ(image->height(), 48);
    EXPECT_EQ(shownBitmap(*image)->image().size(), QSize(64, 48));

    image->setUp(photo);
    // The second COMPLETE comes within setUp() itself, before a frame runs. The frames after it
    // show that no load was queued and no further event follows.
    EXPECT_EQ(reports.completed, 2);
    stepFrames(3);
    pumpPending();
    EXPECT_EQ(requests.size(), 1);
    EXPECT_EQ(reports.completed, 2);
}

TEST_F(LightImageTest, TheBoxComesFromTheArgumentsTheDrawnSizeAndTheInstanceName)
{
    const auto gallery = library.create("Gallery");
    stage().addChild(gallery);
    // The rows can be worked out by hand. The half-size instance gives 320 x 0.5 = 160 by 240 x
    // 0.5 = 120. A width of 100 with the height left at -1 sends 0 for the height, and the
    // picture's ratio gives 100 x 48 / 64 = 75. In the photo_full row the fit flag is false in the
    // call but true in the request.
    const struct {
        QString instance; // "" for an element of its own (its box is 320 x 240)
        bool loadInThisArea;
        double imageW, imageH;
        bool keepRatio;
        QVariantList sizing; // fit, width, height, keep ratio, blur
        QSize shown;
        QSizeF reported;
    } cases[] = {
        {"", false, 0, 0, true, {false, 320.0, 240.0, true, 0.0}, {320, 240}, {320, 240}},
        {"half_mc", false, 0, 0, true, {false, 160.0, 120.0, true, 0.0}, {160, 120}, {160, 120}},
        {"", true, 100, -1, true, {true, 100.0, 0.0, true, 0.0}, {100, 75}, {100, 75}},
        {"photo_full", false, 50, 200, true, {true, 50.0, 200.0, true, 0.0}, {50, 200}, {50, 200}},
        {"", false, 50, 200, false, {false, 50.0, 200.0, false, 0.0}, {50, 200}, {50, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instance.toStdString() + " " + std::to_string(c.imageW) + "x" + std::to_string(c.imageH));
        // Emptied so that payload(0) is the request of this row.
        requests.clear();
        LightImage* image = c.instance.isEmpty() ? static_cast<LightImage*>(stage().addChild(make<LightImage>()))
                                                 : qobject_cast<LightImage*>(gallery->getChildByName(c.instance));
        ASSERT_NE(image, nullptr);
        Reports reports(*image);
        image->setUp(photo, c.loadInThisArea, c.imageW, c.imageH, 0, 0, c.keepRatio);
        ASSERT_TRUE(load(reports));
        EXPECT_EQ(payload(0).mid(1), c.sizing);
        EXPECT_EQ(shownBitmap(*image)->image().size(), c.shown);
        EXPECT_EQ(QSizeF(image->width(), image->height()), c.reported);
        // Also holds for half_mc, placed at 0.5: its scale has gone into the box.
        EXPECT_EQ(image->scaleX(), 1);
    }
    EXPECT_TRUE(log.contains("The picture fits its box, for the name holds _full : photo_full"));
}

TEST_F(LightImageTest, ShowsBytesAndBitmapsAndTheSameBytesTwiceWithoutAFailure)
{
    const auto image = onStage();
    Reports reports(*image);
    image->setUpBytes(QByteArray());
    stepFrames();
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_FALSE(image->isLoading());

    const QByteArray jpeg = testJpeg(40, 30);
    image->setUpBytes(jpeg, false, -1, -1);
    ASSERT_TRUE(load(reports));
    EXPECT_EQ(payload(0).value(0).toByteArray(), jpeg);
    // Unlike a repeated address, repeated bytes go to the worker again and complete as a load of
    // their own.
    image->setUpBytes(jpeg, false, -1, -1);
    ASSERT_TRUE(load(reports));
    EXPECT_EQ(payload(1).value(0).toByteArray(), jpeg);
    // A retry left over from a failure would send a third request by now.
    advance(LightImage::retryMs);
    stepFrames();
    pumpPending();
    EXPECT_EQ(reports.unloaded, 0);
    EXPECT_EQ(requests.size(), 2);

    // A bitmap needs no worker; with one side given the other follows it.
    image->setUpBitmapData(platform::graphics::Bitmap::fromImage(testPicture(80, 60)), false, 40, -1);
    stepFrames();
    EXPECT_EQ(reports.completed, 3);
    EXPECT_EQ(requests.size(), 2);
    // Width 40 is half of 80, so the height becomes 30, half of 60.
    EXPECT_EQ(image->getBitmapData()->rect(), QRect(0, 0, 40, 30));
    EXPECT_EQ(image->height(), 30);
}

TEST_F(LightImageTest, NothingToShowAndAnAnswerWithoutAPictureAreLogged)
{
    const auto image = make<AnsweredImage>();
    stage().addChild(image);
    image->setUp(QString());
    EXPECT_TRUE(log.contains("No URL and no LoadedBytes defined yet"));
    EXPECT_FALSE(image->isLoading());

    image->setUpBytes(testPng(4, 4));
    // An answer with bytes but no width or height is handed in directly, without the worker. It is
    // logged and leaves the element loading, with no bitmap set.
    image->imageLoaded({QByteArray(16, '\0'), 0, 0});
    EXPECT_TRUE(log.contains("Image load faild on lightImage function imageLoaded"));
    EXPECT_TRUE(image->isLoading());
    EXPECT_EQ(image->getBitmapData(), nullptr);
}

TEST_F(LightImageTest, APictureThatFailsUnloadsAndIsTriedAgainEveryTenSecondsWhileShown)
{
    const QString broken = pictureFile("broken.jpg", "not a picture");
    const auto image = onStage();
    Reports reports(*image);
    image->setUp(broken);
    ASSERT_TRUE(load(reports));
    EXPECT_EQ(reports.unloaded, 1);

    // One millisecond short of the wait nothing is sent; the last one makes the retry due, and
    // load() then runs the frame that starts it.
    advance(LightImage::retryMs - 1);
    stepFrames();
    EXPECT_EQ(requests.size(), 1);
    advance(1);
    ASSERT_TRUE(load(reports));
    EXPECT_EQ(requests.size(), 2);
    EXPECT_EQ(reports.unloaded, 2);

    // The file is replaced under the same path, so the retry picks it up without another setUp().
    pictureFile("broken.jpg", testJpeg(16, 16));
    advance(LightImage::retryMs);
    ASSERT_TRUE(load(reports));
    EXPECT_EQ(reports.completed, 1);
    EXPECT_EQ(reports.unloaded, 2);

    // Removed after a failure, it tries no more.
    const auto other = onStage();
    Reports otherReports(*other);
    other->setUp(pictureFile("other.jpg", "still not a picture"));
    ASSERT_TRUE(load(otherReports));
    stage().removeChild(other.get());
    // Counted after the removal, so a higher number could only come from a retry. Three full waits
    // pass without one.
    const auto sent = requests.size();
    advance(3 * LightImage::retryMs);
    stepFrames(3);
    EXPECT_EQ(requests.size(), sent);
}

TEST_F(LightImageTest, ADownloadThatFailsUnloadsAndIsTriedAgain)
{
    StandIn server;
    ASSERT_TRUE(server.start());
    const QString missing = server.url(QStringLiteral("/images/missing.jpg")).toString();
    const auto image = onStage();
    Reports reports(*image);
    image->setUp(missing);
    ASSERT_TRUE(load(reports));
    EXPECT_EQ(reports.unloaded, 1);
    advance(LightImage::retryMs);
    ASSERT_TRUE(load(reports));
    EXPECT_EQ(reports.unloaded, 2);
    // Both tries reached the server, while the worker was not asked: a failed download has nothing
    // to decode.
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_TRUE(requests.isEmpty());
}

TEST_F(LightImageTest, LoadsStartOnePerFrameAndFadeIn)
{
    std::vector<Ref<LightImage>> images;
    // Held by pointer because the vector may move its items as it grows, and the listeners keep
    // the address of their Reports.
    std::vector<std::unique_ptr<Reports>> reports;
    for (int i = 0; i < 3; ++i) {
        images.push_back(onStage());
        reports.push_back(std::make_unique<Reports>(*images.back()));
        images.back()->setUp(pictureFile(QString("photo%1.png").arg(i), testPng(8 + i, 8)));
    }
    // Three loads are queued at once, yet each frame starts one, so the request count equals the
    // tick.
    for (int tick = 1; tick <= 3; ++tick) {
        stepFrames();
        EXPECT_EQ(requests.size(), tick);
    }
    ASSERT_TRUE(pumpUntil([&] { return reports[2]->completed == 1; }));
    const auto* shown = images[2]->getChildAt(images[2]->numChildren() - 1);
    EXPECT_EQ(shown->alpha(), 0);
    // COMPLETE comes while the picture is still at alpha 0. Each frame adds 0.05, so at this pace
    // full opacity takes twenty.
    stepFrames();
    EXPECT_DOUBLE_EQ(shown->alpha(), 0.05);
    stepFrames();
    EXPECT_DOUBLE_EQ(shown->alpha(), 0.1);
}

TEST_F(LightImageTest, RemovedBeforeItsStartItNeverLoadsUnlessItWasSetUpOffTheDisplay)
{
    const auto image = onStage();
    image->setUp(photo);
    // Leaving the stage drops the queued load for good; adding the element again does not bring it
    // back.
    stage().removeChild(image.get());
    stepFrames(2);
    stage().addChild(image);
    stepFrames(2);
    pumpPending();
    EXPECT_TRUE(requests.isEmpty());

    const auto offStage = make<LightImage>();
    Reports reports(*offStage);
    offStage->setUp(photo);
    stepFrames(2);
    EXPECT_TRUE(requests.isEmpty());
    // Set up off the stage, the element keeps its address and loads on each addition, so the
    // second round sends a second request.
    for (int addition = 1; addition <= 2; ++addition) {
        stage().addChild(offStage);
        ASSERT_TRUE(load(reports));
        EXPECT_EQ(requests.size(), addition);
        const auto* picture = offStage->getBitmapData();
        stage().removeChild(offStage.get());
        // Its pixels go with it, and nothing shows them any more.
        EXPECT_TRUE(picture->isDisposed());
        EXPECT_EQ(shownBitmap(*offStage), nullptr);
    }
}

TEST_F(LightImageTest, ALaterSetUpWinsOverAnAnswerStillOnItsWay)
{
    const QString first = pictureFile("first.png", testPng(30, 20));
    const QString second = pictureFile("second.png", testPng(12, 10));
    const auto image = onStage();
    Reports reports(*image);
    image->setUp(first, false, -1, -1);
    stepFrames(); // the first picture is with the worker
    image->setUp(second, false, -1, -1);
    ASSERT_TRUE(load(reports));
    // Gives the first picture's answer time to arrive late; it must neither complete nor replace
    // the second picture.
    pumpPending();
    EXPECT_EQ(requests.size(), 2);
    EXPECT_EQ(reports.completed, 1);
    EXPECT_EQ(image->getBitmapData()->rect(), QRect(0, 0, 12, 10));
}

TEST_F(LightImageTest, ADownloadedFileNotToKeepGoesWithThePictureNotBefore)
{
    StandIn server;
    ASSERT_TRUE(server.start());
    const auto image = onStage();
    Reports reports(*image);
    image->dontCashImage();
    image->setUp(server.url(QStringLiteral("/images/parcel.jpg")).toString(), false, 64, 48);
    ASSERT_TRUE(load(reports));
    ASSERT_EQ(reports.completed, 1);
    // The worker was given the path of the downloaded file, so the payload says where the file
    // lies. It must stay while the picture is shown and go when the element leaves the stage.
    const platform::files::File kept(payload(0).value(0).toString());
    EXPECT_TRUE(kept.exists());
    stage().removeChild(image.get());
    EXPECT_FALSE(kept.exists());
}

TEST_F(LightImageTest, AWatermarkAndGreyAreDrawnOnThePicture)
{
    const auto marked = onStage();
    marked->addWaterMark(platform::graphics::Bitmap(4, 4, true, 0xFF00FF00));
    marked->setUpBitmapData(platform::graphics::Bitmap::fromImage(testPicture(40, 40)), false, -1, -1);
    const auto greyed = onStage();
    greyed->grayScaledImage = true;
    greyed->setUpBitmapData(platform::graphics::Bitmap::fromImage(testPicture(40, 40)), false, -1, -1);
    stepFrames(2);
    ASSERT_NE(marked->getBitmapData(), nullptr);
    ASSERT_NE(greyed->getBitmapData(), nullptr);
    // The mark is fitted over the whole picture.
    EXPECT_EQ(marked->getBitmapData()->pixel(2, 2), 0xFF00FF00u);
    const quint32 grey = greyed->getBitmapData()->pixel(2, 2);
    EXPECT_TRUE(qRed(grey) == qGreen(grey) && qGreen(grey) == qBlue(grey)) << std::hex << grey;
}

TEST_F(LightImageTest, AWatermarkFileMarksEveryElementWhoseSwitchIsOn)
{
    struct ForgetWatermark {
        // The watermark is shared by the elements, and a failed ASSERT leaves the test early; the
        // destructor clears it either way.
        ~ForgetWatermark() { LightImage::setGlobalWatermark(std::nullopt); }
    } forget;
    // Emptied so that the wait below ends with this test's own mark and not with one set earlier.
    DeviceImage::imageBitmapData.reset();
    QImage green(8, 8, QImage::Format_ARGB32);
    green.fill(0xFF00FF00);
    LightImage::addWaterMark(platform::files::File(pictureFile("mark.png", platform::graphics::encodePng(green))));
    ASSERT_TRUE(pumpUntil([] { return DeviceImage::imageBitmapData.has_value(); }));

    // A file that cannot be read keeps the watermark.
    LightImage::addWaterMark(platform::files::File(pictureFile("mark.jpg", "not a picture")));
    ASSERT_TRUE(pumpUntil([this] { return log.contains("The watermark picture cannot be read"); }));

    const auto marked = onStage();
    marked->setUpBitmapData(platform::graphics::Bitmap::fromImage(testPicture(40, 40)), false, -1, -1);
    const auto unmarked = onStage();
    // The switch belongs to the one element and is turned off before its bitmap is set up.
    unmarked->setWatermark(false);
    unmarked->setUpBitmapData(platform::graphics::Bitmap::fromImage(testPicture(40, 40)), false, -1, -1);
    stepFrames(2);
    ASSERT_NE(marked->getBitmapData(), nullptr);
    ASSERT_NE(unmarked->getBitmapData(), nullptr);
    EXPECT_EQ(marked->getBitmapData()->pixel(2, 2), 0xFF00FF00u);
    EXPECT_NE(unmarked->getBitmapData()->pixel(2, 2), 0xFF00FF00u);
}

TEST_F(LightImageTest, ATapSendsTheAddressUpTheTree)
{
    const auto image = onStage();
    image->setUp(photo, false, 100, 100);
    QString selected;
    stage().addEventListener(ImageEvent::IMAGE_SELECTED, [&](ImageEvent* e) { selected = e->url; });
    tap({50, 50});
    EXPECT_EQ(selected, photo);
}

} // namespace appManager::displayContentElemets
