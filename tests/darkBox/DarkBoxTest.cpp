/*
 * Drives the viewer as a user would, with presses, swipes and the back key on a stage whose clock
 * and frames the test moves by hand. The static DarkBox calls act on the one instance that the
 * fixture puts on the stage, and the tests read the result from its named children. Media come
 * from a temporary folder inside the download cache, and web views are recording ones. Work that
 * the cache or the network does in the background needs pumpUntil(), since stepping frames does
 * not wait for it.
 */
#include "darkBox/DarkBox.h"

#include "DevicePrefrence.h"
#include "LogCapture.h"
#include "darkBox/FlatImage.h"
#include "darkBox/MediaFiles.h"
#include "darkBox/NativePDF.h"
#include "darkBox/VideoImage.h"
#include "darkBox/PanoramaImage.h"
#include "darkBox/SphereImage.h"
#include "darkBox/WebOpener.h"
#include "myMultiTouch/zoomer2.h"
#include "platform/display/Bitmap.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/files/Folders.h"
#include "platform/render/Renderer.h"
#include "stageManager/StageManager.h"
#include "support/EventPump.h"
#include "support/ManualRuntime.h"
#include "support/RecordingWebView.h"
#include "support/ScriptedVideo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

using darkBox::DarkBox;
using darkBox::ImageFile;
using platform::display::Clip;
using platform::display::DisplayObject;
using platform::display::make;
using platform::events::Callback;
namespace Keyboard = platform::events::Keyboard;

// The shipped viewer on a 768 x 1024 stage, set up over the whole stage.
class DarkBoxTest : public ManualRuntimeTest
{
protected:
    DarkBoxTest()
    {
        // Has to come before DarkBox::setUp, which throws a text when the stage manager has no
        // stage.
        stageManager::StageManager::setUp(&stage());
        box = make<DarkBox>();
        stage().addChild(box);
        DarkBox::setUp(QRectF(0, 0, 768, 1024));
    }
    ~DarkBoxTest() override
    {
        // Closes whatever a test left open, which also runs a close function that is still
        // waiting. This happens after the test body's locals are gone.
        DarkBox::hide();
        myMultiTouch::zoomer2::forgetRun();
    }

    // Writes a real PNG and wraps it in an item that is not stored offline. The same name in one
    // test overwrites the earlier file.
    std::shared_ptr<ImageFile> flat(const QString& name = "a.png", int w = 80, int h = 40)
    {
        return std::make_shared<ImageFile>(files.picture(name, w, h), name, ImageFile::TYPE_FLAT, false);
    }
    DarkBox::Items flats(int count)
    {
        DarkBox::Items items;
        for (int i = 0; i < count; ++i)
            items.push_back(flat(QString("p%1.png").arg(i)));
        return items;
    }
    // Finds direct children of the viewer by name. The callers use the result without a check, so
    // the name has to exist.
    DisplayObject* part(const char* name) const { return box->getChildByName(name); }
    bool shown(const char* name) const { return part(name)->visible(); }
    // A press and a release without moves between them. The 100 ms matter: a press of 99 ms on the
    // backdrop counts as a tap and closes the viewer, one of 100 ms does not.
    void swipe(double fromX, double toX)
    {
        stage().pointerDown({fromX, 600});
        advance(100);
        stage().pointerUp({toX, 600});
    }
    // Enough frames for the viewer to finish closing; also used after opening to let it settle.
    void fadeOut() { stepFrames(40); }

    // Members are built before the constructor's body runs, so the fakes are in place when the
    // viewer is made. They go in reverse order: box is released first, while the files and the web
    // views still exist.
    MediaFiles files;
    RecordingWebViews views;
    LogCapture log;
    platform::display::Ref<DarkBox> box;
};

TEST_F(DarkBoxTest, AQuickTapOnTheBackdropCloses)
{
    struct Case {
        qint64 held;
        bool closes;
    };
    // One millisecond on either side of the limit.
    for (const Case c : {Case{99, true}, Case{100, false}}) {
        SCOPED_TRACE(c.held);
        DarkBox::show(flats(1));
        fadeOut();
        // Below the title bar and beside the picture: the backdrop itself.
        stage().pointerDown({20, 1000});
        advance(c.held);
        stage().pointerUp({20, 1000});
        EXPECT_EQ(box->closing(), c.closes);
        // The second case leaves the viewer open, so each round ends by closing it.
        DarkBox::hide();
        fadeOut();
    }
}

TEST_F(DarkBoxTest, SwipesMoveRightToLeftExceptOverPanoramasAndSpheres)
{
    DarkBox::show(flats(3));
    swipe(100, 300);
    EXPECT_EQ(DarkBox::getCurrentImageIndex(), 1) << "a swipe to the right brings the next item";
    swipe(300, 100);
    EXPECT_EQ(DarkBox::getCurrentImageIndex(), 0);
    swipe(300, 100);
    EXPECT_EQ(DarkBox::getCurrentImageIndex(), 0) << "no previous item at the first";

    for (const int type : {ImageFile::TYPE_PANORAMA, ImageFile::TYPE_SPHERE}) {
        auto items = flats(3);
        // The file stays the same flat PNG; the item's type alone decides that the swipe is left
        // to the picture for turning.
        items[0]->type = type;
        DarkBox::show(items);
        swipe(100, 300);
        EXPECT_EQ(DarkBox::getCurrentImageIndex(), 0) << type;
    }
}

TEST_F(DarkBoxTest, TheNavigationButtonsShowWhereThereIsSomewhereToGo)
{
    struct Case {
        int count, index;
        bool prev, next;
    };
    // The last case asks for index 7 of three items and gets index 2, so only the previous button
    // shows. The check after the loop reads the index of that case, so it has to stay last.
    for (const Case c : {Case{3, 0, false, true}, Case{3, 1, true, true}, Case{3, 2, true, false},
                         Case{1, 0, false, false}, Case{3, 7, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.count << " items at " << c.index);
        DarkBox::show(flats(c.count), c.index);
        EXPECT_EQ(shown("prev_mc"), c.prev);
        EXPECT_EQ(shown("next_mc"), c.next);
    }
    EXPECT_EQ(DarkBox::getCurrentImageIndex(), 2) << "an index beyond the list is held to the last item";
}

TEST_F(DarkBoxTest, TheBackKeyClosesTheViewerFirst)
{
    int shellSaw = 0;
    // Stands in for the shell around the viewer: it counts the key presses that the viewer lets
    // through.
    runtime.application().addEventListener(platform::events::KeyboardEvent::KEY_DOWN,
                                           Callback([&shellSaw] { ++shellSaw; }));
    DarkBox::show(flats(1));
    // keyDown() answers false when a listener has prevented the default action.
    EXPECT_FALSE(runtime.application().keyDown(Keyboard::BACK)) << "the system's default is prevented";
    EXPECT_EQ(shellSaw, 0);
    EXPECT_TRUE(box->closing());
    runtime.application().keyDown(Keyboard::BACK);
    EXPECT_EQ(shellSaw, 0) << "still consumed while it fades out";
    fadeOut();
    EXPECT_FALSE(DarkBox::isOpen());
    runtime.application().keyDown(Keyboard::BACK);
    EXPECT_EQ(shellSaw, 1) << "closed, the key reaches the shell";
}

TEST_F(DarkBoxTest, TheCloseFunctionRunsOncePerOpeningAndAReopeningReplacesIt)
{
    // The callbacks hold a reference to this local, so the viewer has to be closed before the body
    // ends; the fixture's own hide() comes too late.
    QStringList calls;
    DarkBox::show(flats(2), 0, Callback([&calls] { calls << "first"; }));
    DarkBox::show(flats(3), 0, Callback([&calls] { calls << "second"; }));
    EXPECT_TRUE(calls.isEmpty()) << "the old close function is not called";
    EXPECT_TRUE(shown("next_mc"));
    // Two swipes go from 0 over 1 to 2, an index that the first list of two does not have.
    swipe(100, 300);
    swipe(100, 300);
    EXPECT_EQ(DarkBox::getCurrentImageIndex(), 2) << "the new list of three is shown";
    DarkBox::hide();
    // Closing again while it fades, by call or by key, and once more after the fade must not run
    // the close function a second time.
    DarkBox::hide();
    runtime.application().keyDown(Keyboard::BACK);
    fadeOut();
    DarkBox::hide();
    EXPECT_EQ(calls, QStringList{"second"});
}

TEST_F(DarkBoxTest, VideoQualityButtonsFollowTheVariantsLeftInTheItem)
{
    // The variants are joined by "|", best quality first. Two of them light the automatic, high
    // and medium buttons and leave the low one hidden.
    const QString two = "https://media.example.com/high.mp4|https://media.example.com/medium.mp4";
    const QStringList names = {"AutoQ_mc", "HQ_mc", "MQ_mc", "LQ_mc"};
    const auto visibleButtons = [&] {
        QStringList on;
        for (const QString& n : names)
            if (shown(n.toLatin1()))
                on << n;
        return on;
    };
    DarkBox::showSingleImage(std::make_shared<ImageFile>(two, "", ImageFile::TYPE_VIDEO, false));
    EXPECT_EQ(visibleButtons(), (QStringList{"AutoQ_mc", "HQ_mc", "MQ_mc"}));
    ASSERT_NE(box->stageVideo(), nullptr) << "on the desktop a video goes to the web view";
    // Lets the opening animation pass before the picture is taken; the image lands in the working
    // directory.
    stepFrames(30);
    EXPECT_TRUE(platform::render::Renderer::renderToImage(stage()).save(QDir::currentPath() + "/darkbox-video.png"));

    // The second path is never written. Storing the item offline fetches the first variant and
    // drops the others, so there is no quality left to choose.
    const QString local = files.bytes("clip.mp4", "MP4") + "|" + files.path("clip2.mp4");
    DarkBox::showSingleImage(std::make_shared<ImageFile>(local, "", ImageFile::TYPE_VIDEO, true));
    // The cache reads the file in the background; the busy indicator going away marks the end of
    // that.
    pumpUntil([this] { return !shown("wait_mc"); });
    EXPECT_TRUE(visibleButtons().isEmpty()) << "stored offline: one variant is left";

    // Moving on to a picture leaves no video.
    auto items = DarkBox::Items{std::make_shared<ImageFile>(two, "", ImageFile::TYPE_VIDEO, false), flat()};
    DarkBox::show(items);
    ASSERT_NE(box->stageVideo(), nullptr);
    swipe(100, 300);
    EXPECT_EQ(box->stageVideo(), nullptr);
    EXPECT_EQ(box->getChildByName("video_mc")->visible(), false);
    EXPECT_TRUE(visibleButtons().isEmpty());

    // A packaged ".flv" video plays in the skinned player of the video kind.
    ScriptedVideoStream::install();
    DarkBox::showSingleImage(std::make_shared<ImageFile>(files.bytes("old.flv", "FLV"), "", ImageFile::TYPE_VIDEO, false));
    EXPECT_EQ(box->stageVideo(), nullptr);
    // The cast relies on the child of this name being the video part. The part stays with the
    // viewer after hide(), so kind can still be asked then; its player does not.
    auto* kind = static_cast<darkBox::VideoImage*>(part("video_mc"));
    EXPECT_TRUE(kind->visible());
    EXPECT_NE(kind->player(), nullptr);
    DarkBox::hide();
    EXPECT_EQ(kind->player(), nullptr) << "hiding closes and removes the player";
    // After hide(), so that no player is left using the scripted stream.
    ScriptedVideoStream::uninstall();
}

TEST_F(DarkBoxTest, SavingWritesTheCurrentFileToTheDesktopAndBlinksTheButton)
{
    // The desktop folder of a home of the test's own: nothing lands in the real one.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    // Stops the test before anything is written if the desktop folder does not follow HOME.
    ASSERT_TRUE(platform::files::Folders::desktop().startsWith(home.path()));
    QDir().mkpath(platform::files::Folders::desktop());

    DarkBox::showSingleImage(std::make_shared<ImageFile>(files.bytes("photo.jpg", "JPEGBYTES"), "", ImageFile::TYPE_BINARY, false));
    DarkBox::saveCurrentImageToGallery();
    // The item has no title, so the name is built from the application's name and the ending of
    // the source file.
    QFile saved(platform::files::Folders::desktop() + "/SavedFileFrom" + DevicePrefrence::appName() + ".jpg");
    EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "JPEGBYTES");
    stepFrames();
    EXPECT_LT(part("download_mc")->alpha(), 1) << "the save button fades out and in once";
    stepFrames(20);
    EXPECT_DOUBLE_EQ(part("download_mc")->alpha(), 1);
    qputenv("HOME", oldHome);
}

TEST_F(DarkBoxTest, NothingToServeHidesTheBusyIndicatorAndTheBar)
{
    // Nothing listens on port 1 of this machine, and no copy was ever kept.
    DarkBox::showSingleImage(std::make_shared<ImageFile>("http://127.0.0.1:1/never-kept.png", "", ImageFile::TYPE_FLAT));
    // Looked at before any event is pumped, so the failed request cannot have been reported yet.
    EXPECT_TRUE(shown("wait_mc"));
    EXPECT_TRUE(shown("percent_mc"));
    EXPECT_TRUE(pumpUntil([this] { return !shown("wait_mc"); }));
    EXPECT_FALSE(shown("percent_mc"));

    // An empty address starts nothing: nothing would ever hide them.
    DarkBox::showSingleImage(std::make_shared<ImageFile>("", "", ImageFile::TYPE_FLAT));
    EXPECT_FALSE(shown("wait_mc"));
    EXPECT_FALSE(shown("percent_mc"));
}

TEST_F(DarkBoxTest, OpeningLaysTheViewerOutToTheStage)
{
    // A size other than the stage's, so that the layout done by show() can be told apart from this
    // one. The ASSERT makes sure that 500 was really applied.
    DarkBox::setUp(QRectF(0, 0, 500, 600));
    ASSERT_DOUBLE_EQ(part("back_mc")->width(), 500);
    DarkBox::show(flats(1));
    EXPECT_DOUBLE_EQ(part("back_mc")->width(), stageManager::StageManager::stageRect().width());
}

TEST_F(DarkBoxTest, SettingUpOnTheDesktopHintsAtHardwareVideoTheDescriptorLacks)
{
    // Counts the hints that one setUp logs with the given descriptor. The descriptor is static
    // state, so it is forgotten before and after, and the inner log hides the fixture's to count
    // this call alone.
    const auto setUpWith = [](const QString& android) {
        DevicePrefrence::forgetRun();
        DevicePrefrence::assumeDescriptor("<application><id>org.example.post</id>" + android + "</application>");
        LogCapture log;
        DarkBox::setUp(QRectF(0, 0, 768, 1024));
        DevicePrefrence::forgetRun();
        return log.captured().filter("hardware acceleration").size();
    };
    // The additions are a manifest escaped inside the descriptor. The first one unescapes to an
    // empty manifest and brings one hint, the second turns acceleration on and brings none.
    EXPECT_EQ(setUpWith("<android><manifestAdditions>&lt;manifest/&gt;</manifestAdditions></android>"), 1);
    EXPECT_EQ(setUpWith("<android><manifestAdditions>&lt;application android:hardwareAccelerated=\"true\"/&gt;"
                        "</manifestAdditions></android>"),
              0);
}

TEST_F(DarkBoxTest, FaultsAreLoggedOrThrown)
{
    // 9 is not a type the viewer knows, although the file behind it is a good picture. The fault
    // is logged and the busy indicator must still go away.
    auto odd = std::make_shared<ImageFile>(files.picture("x.png", 4, 4), "", 9, false);
    DarkBox::showSingleImage(odd);
    EXPECT_FALSE(log.captured().filter("This image is unknown").isEmpty());
    EXPECT_FALSE(shown("wait_mc"));

    // The opposite case: a known type with bytes that no decoder accepts.
    auto broken = std::make_shared<ImageFile>(files.bytes("broken.png", "not a picture"), "", ImageFile::TYPE_FLAT, false);
    DarkBox::showSingleImage(broken);
    EXPECT_FALSE(log.captured().filter("Image type is unknown").isEmpty());

    try {
        darkBox::NativePDF::openPDFReader(files.path("a.pdf"));
        // ADD_FAILURE records the failure and lets the rest of the test run, where FAIL would
        // leave it.
        ADD_FAILURE() << "no throw";
    } catch (const QString& fault) {
        EXPECT_EQ(fault, "PDF reader is not supporting");
    }

    // Kept to the end, because from here on there is no stage. The fixture of the next test sets
    // the stage manager up again.
    stageManager::StageManager::myStage = nullptr;
    try {
        DarkBox::setUp(QRectF(0, 0, 768, 1024));
        if (!stageManager::StageManager::isSatUp())
            FAIL() << "no throw";
    } catch (const QString& fault) {
        EXPECT_EQ(fault, "You should sat the StageManager to use DarkBox.\n\n\n");
    }
}

TEST_F(DarkBoxTest, AFlatPictureIsFittedAndCentred)
{
    auto* kind = static_cast<darkBox::FlatImage*>(part("flat_mc"));
    // The smaller of 700/800 and 900/400 is 0.875, which makes 800 x 400 into 700 x 350. Centring
    // leaves (900 - 350) / 2 = 275 above it, counted from the top of the area and not of the
    // stage.
    kind->setUp(QRectF(0, 100, 700, 900));
    kind->show(files.picture("wide.png", 800, 400));
    ASSERT_TRUE(kind->visible());
    DisplayObject* picture = kind->container()->getChildAt(0);
    EXPECT_DOUBLE_EQ(picture->width(), 700);
    EXPECT_DOUBLE_EQ(picture->height(), 350);
    EXPECT_DOUBLE_EQ(picture->y(), 275);

    // A look at the open viewer, kept with the build.
    DarkBox::showSingleImage(flat("wide.png", 800, 400));
    stepFrames(30);
    const QString shot = QDir::currentPath() + "/darkbox-flat.png";
    EXPECT_TRUE(platform::render::Renderer::renderToImage(stage()).save(shot));
}

TEST_F(DarkBoxTest, APanoramaIsDraggedSidewaysOnly)
{
    // Opens the viewer with an ordinary picture; the panorama part is then set up and filled
    // directly.
    DarkBox::showSingleImage(flat());
    auto* kind = static_cast<darkBox::PanoramaImage*>(part("panorama_mc"));
    kind->setUp(QRectF(0, 100, 700, 900));
    kind->show(files.picture("pano.png", 180, 180));
    // 180 x 180 shown 900 high: 900 wide in a 700-wide area.
    auto* drag = kind->dragClip();
    ASSERT_NE(drag, nullptr);
    EXPECT_DOUBLE_EQ(drag->width(), 900);
    // The pointer goes 300 to the left, but the strip stops at 700 - 900 = -200, where its right
    // edge meets the area's. Going 500 to the right of the press stops at 0. The vertical moves
    // change nothing.
    stage().pointerDown({400, 500});
    stage().pointerMove({100, 700});
    EXPECT_DOUBLE_EQ(drag->x(), -200);
    EXPECT_DOUBLE_EQ(drag->y(), 0);
    stage().pointerMove({900, 300});
    EXPECT_DOUBLE_EQ(drag->x(), 0);
    stage().pointerUp({900, 300});
}

TEST_F(DarkBoxTest, ASphereStartsFromAMirroredBitmapFourTimesTheLargerSide)
{
    auto* kind = static_cast<darkBox::SphereImage*>(part("sphere_mc"));
    kind->setUp(QRectF(0, 100, 700, 900));
    kind->show(files.picture("sphere.png", 64, 32));
    const QImage& source = kind->sphereSource();
    // The larger side of the area is 900, and four times that is 3600. The height follows as 1800,
    // the same 2 to 1 as the picture.
    EXPECT_EQ(source.size(), QSize(3600, 1800));
    // The picture's left half is red: mirrored, the left edge is blue.
    EXPECT_EQ(QColor(source.pixel(10, 900)), QColor(Qt::blue));
    EXPECT_EQ(QColor(source.pixel(3590, 900)), QColor(Qt::red));
    // A disc of radius 350 in the middle of the area; turning redraws it.
    ASSERT_NE(kind->sphere(), nullptr);
    EXPECT_EQ(kind->sphere()->image().size(), QSize(700, 700));
    // A copy keeps its pixels when the sphere is drawn again, so the two can be compared after the
    // turn.
    const QImage before = kind->sphere()->image();
    // A look at the sphere, kept with the build.
    EXPECT_TRUE(before.save(QDir::currentPath() + "/darkbox-sphere.png"));
    kind->turn(180, 0);
    // A turn of 180 ends at a yaw of 90 degrees, so the argument is not an angle.
    EXPECT_DOUBLE_EQ(kind->yaw(), 90);
    EXPECT_NE(kind->sphere()->image(), before);
}

TEST_F(DarkBoxTest, AnOnlineTargetGoesToTheWebViewWhichHidesUnderADialog)
{
    darkBox::WebOpener* opener = nullptr;
    // The opener is looked up by its class; qobject_cast gives null for the other children.
    for (const auto& child : box->children())
        if (auto* o = qobject_cast<darkBox::WebOpener*>(child.get()))
            opener = o;
    ASSERT_NE(opener, nullptr);
    EXPECT_EQ(opener->webView(), nullptr) << "no web engine started before a page is shown";
    DarkBox::showSingleImage(
        std::make_shared<ImageFile>("https://www.example.com/guide", "", ImageFile::TYPE_WEB, false));
    EXPECT_TRUE(opener->webViewInUse());
    EXPECT_FALSE(opener->touchEnabled()) << "the opener takes no touches for an online page";
    stepFrames();
    // The cast holds because the fixture's RecordingWebViews supplies the views.
    auto& view = static_cast<RecordingWebView&>(*opener->webView());
    ASSERT_EQ(view.loads.size(), 1u);
    EXPECT_EQ(view.loads[0].url.value_or(QUrl()), QUrl("https://www.example.com/guide"));
    EXPECT_TRUE(view.isAttached());

    // An opaque clip over the whole stage, added after the viewer and therefore above it.
    auto dialog = make<platform::display::Clip>();
    dialog->graphics().beginFill(0xFFFFFF);
    dialog->graphics().drawRect(0, 0, 768, 1024);
    stage().addChild(dialog);
    stepFrames();
    EXPECT_FALSE(view.isAttached()) << "a dialog over the opener takes its view off";
    stage().removeChild(dialog.get());
    stepFrames();
    EXPECT_TRUE(view.isAttached());

    DarkBox::hide();
    // The reference taken above is dead from here on and must not be used.
    EXPECT_EQ(opener->webView(), nullptr) << "the view goes with the page";
}

} // namespace

namespace {

TEST_F(DarkBoxTest, OnTheDesktopALocalPdfShowsInTheWebViewsOwnViewer)
{
    const QString pdf = files.bytes("guide.pdf", "%PDF-1.4");
    DarkBox::showSingleImage(std::make_shared<ImageFile>(pdf, "", ImageFile::TYPE_PDF, false));
    darkBox::WebOpener* opener = nullptr;
    for (const auto& child : box->children())
        if (auto* o = qobject_cast<darkBox::WebOpener*>(child.get()))
            opener = o;
    ASSERT_NE(opener, nullptr);
    // A PDF item is always fetched into the cache first, which reads it in the background.
    const auto view = [opener]() -> RecordingWebView& { return static_cast<RecordingWebView&>(*opener->webView()); };
    // The null check comes first, since view() dereferences a web view that does not exist until
    // the cache has answered.
    pumpUntil([&] { return opener->webView() != nullptr && !view().loads.empty(); });
    ASSERT_EQ(view().loads.size(), 1u);
    // The file already lies in the cache's own offline folder, so it is shown from where it is and
    // not from a copy.
    EXPECT_EQ(view().loads[0].url.value_or(QUrl()), QUrl::fromLocalFile(pdf));
    EXPECT_TRUE(view().pdfViewer());
    EXPECT_TRUE(opener->touchEnabled()) << "a local target takes touches";
    EXPECT_TRUE(DarkBox::isOpen());
}

} // namespace
