// The video operations of DeviceImage: recording, picking and reading videos
// into videoBytes, and a still picture of one.
#include "DeviceImage.h"

#include "BitmapEffects.h"
#include "DevicePrefrence.h"
#include "FileManager.h"
#include "TamriskLogger.h"
#include "VideoManaerAsist.h"
#include "nativeClasses/cameraUI/NativeCameraUI.h"
#include "nativeClasses/nativeCameraRoll/NativeCameraRoll.h"
#include "platform/media/MediaDevices.h"
#include "platform/render/Snapshot.h"
#include "platform/runtime/Timer.h"
#include "videoShow/VideoClass.h"
#include "videoShow/VideoEvents.h"

using nativeClasses::cameraUI::NativeCameraUI;
using nativeClasses::nativeCameraRoll::NativeCameraRoll;
using videoShow::VideoClass;
using videoShow::VideoEvents;

namespace {

// The still picture's video: the view that shows it, paused, the temporary
// file it is read from (kept until the next still is made) and where the
// view has got to.
struct Still {
    // Only the first status change after the seek starts the wait; those that come while Loading
    // or Settling are ignored.
    enum class Step { Loading, Seeking, Settling };

    platform::display::Ref<VideoClass> view;
    std::optional<platform::files::File> file;
    Step step = Step::Loading;
    // 0 means that no wait is pending.
    platform::runtime::Clock::TimerId settle = 0;
};

// There is one Still for the whole program, so a new still picture first has to unload the view of
// the one before.
Still& still()
{
    static Still s;
    return s;
}

// The picture at the middle of a video is there a while after the seek.
constexpr qint64 settleMs = 1000;
constexpr int stillQuality = 100;
constexpr int iosStillSide = 200;
constexpr quint32 iosStillColour = 0xFF222222;

// Stops the timer before the view goes, because the timer's function holds a plain reference to
// that view. The temporary file stays, and a call with nothing loaded does no harm.
void unloadStillView()
{
    Still& s = still();
    if (s.settle != 0)
        platform::runtime::clearTimeout(s.settle);
    s.settle = 0;
    if (s.view)
        s.view->unLoad();
    s.view.reset();
}

} // namespace

unsigned DeviceImage::beginVideoJob(Callback onDone)
{
    imageBytes.reset();
    imageBitmapData.reset();
    const unsigned job = beginJob(std::move(onDone));
    job_.onLoadingVideo = true;
    return job;
}

// The bytes are stored as read; a video does not pass through the decode step.
DeviceImage::BytesRead DeviceImage::videoRead(unsigned job)
{
    return [job](const QByteArray& bytes) {
        videoBytes = bytes;
        finish(job);
    };
}

void DeviceImage::loadVideo(Callback onVideoReady, const File& file)
{
    const unsigned job = beginVideoJob(std::move(onVideoReady));
    readFile(job, file, videoRead(job));
}

void DeviceImage::getVideoCamera(Callback onVideoReady)
{
    const unsigned job = beginVideoJob(std::move(onVideoReady));
    if (NativeCameraUI::isSupport()) {
        // The extension can report a finished recording and still have no bytes; that ends the job
        // like a cancel.
        const Callback recorded = [job] {
            if (!NativeCameraUI::fileByte) {
                endWithNothing(job);
                return;
            }
            videoBytes = *NativeCameraUI::fileByte;
            finish(job);
        };
        // Both outcomes are tied to this job, so a recording that ends after a newer job began
        // leaves videoBytes alone.
        NativeCameraUI::captureVideo(whileCurrent(job, recorded), whileCurrent(job, [job] { endWithNothing(job); }));
        return;
    }
    if (!isSupported()) {
        endWithNothing(job);
        return;
    }
    openCamera(job, platform::media::CaptureKind::Video, videoRead(job));
}

bool DeviceImage::isVideoFromGallerySupports() { return VideoManaerAsist::isSupports(); }

void DeviceImage::loadVideoFromGallery(Callback onImageLoaded, std::optional<File> loadThisFileIfOnPC)
{
    const unsigned job = beginVideoJob(std::move(onImageLoaded));
    if (NativeCameraRoll::isSupport()) {
        NativeCameraRoll::loadVideoFromGallery();
        return;
    }
    if (isVideoFromGallerySupports()) {
        // rawPath is read when the picker reports, not when it opens, so it names the file of this
        // pick.
        VideoManaerAsist::loadVideoFromGallery(
            whileCurrent(job, [job] { readFile(job, File(VideoManaerAsist::rawPath), videoRead(job)); }));
        return;
    }
    // The given file counts only on a PC. A device without a picker ignores it and ends the job
    // with nothing.
    if (DevicePrefrence::isItPC() && loadThisFileIfOnPC)
        readFile(job, *loadThisFileIfOnPC, videoRead(job));
    else
        endWithNothing(job);
}

void DeviceImage::captureVideoDemo(Callback OnDone, std::optional<QByteArray> VideoBytes)
{
    // Stored before anything can fail, so the new video stays in videoBytes even when no still
    // picture can be made of it.
    if (VideoBytes)
        videoBytes = std::move(VideoBytes);
    const unsigned job = beginJob(std::move(OnDone));
    // Must come before the old temporary file is removed below, since the view may still have that
    // file open.
    unloadStillView();
    // Tested ahead of videoBytes, so iOS gets its square even when no video is loaded.
    if (DevicePrefrence::isIOS()) {
        stillOfVideo(job, Bitmap(iosStillSide, iosStillSide, false, iosStillColour));
        return;
    }
    if (!videoBytes) {
        TamriskLogger::log(QStringLiteral("No video loaded yet"));
        endWithoutPicture(job);
        return;
    }
    Still& s = still();
    if (s.file)
        s.file->remove();
    s.file = File::newTemporary();
    const QString written = FileManager::saveFile(*s.file, *videoBytes, false, whileCurrent(job, [job] {
        showVideoPaused(job);
    }));
    // A failed write shows only in the returned text; a successful one goes on through the
    // callback given above.
    if (written.startsWith(QLatin1String("Error:"))) {
        TamriskLogger::log("The video could not be written for its still picture : " + written);
        endWithoutPicture(job);
    }
}

// Loads the video without playing, moves it to its middle and, once it has
// settled there, draws what it shows.
void DeviceImage::showVideoPaused(unsigned job)
{
    Still& s = still();
    s.view = platform::display::make<VideoClass>();
    s.step = Still::Step::Loading;
    // The listeners take a plain reference, as a counted one held by the view's own listeners
    // would keep the view alive. It is valid until unloadStillView drops the view.
    VideoClass& view = *s.view;
    view.addEventListener(VideoEvents::VIDEO_LOADED, [&view] {
        view.pause();
        view.setSeek(0.5);
        // Set after the seek is asked for, so a status change reported from inside pause or
        // setSeek does not yet start the wait.
        still().step = Still::Step::Seeking;
    });
    view.addEventListener(VideoEvents::VIDEO_STATUS_CHANGED, [&view, job] {
        if (still().step != Still::Step::Seeking)
            return;
        still().step = Still::Step::Settling;
        view.pause();
        still().settle = platform::runtime::setTimeout(
            [job, &view] {
                still().settle = 0;
                // A bitmap needs at least one pixel each way: a width of 0.4 is cut to 0 and
                // raised to 1, while 319.8 becomes 319.
                Bitmap picture(std::max(1, int(view.width())), std::max(1, int(view.height())), false, 0xFFFFFFFF);
                if (!platform::render::drawNode(picture, *view.videoObject))
                    TamriskLogger::log(QStringLiteral("The video's picture could not be drawn"));
                // The view is let go only once it has been drawn, and also when the job is no
                // longer current. A newer still would have stopped this timer, so a stale job here
                // was overtaken by another kind of job.
                unloadStillView();
                if (isCurrent(job))
                    stillOfVideo(job, picture);
            },
            settleMs);
    });
    view.addEventListener(VideoEvents::VIDEO_NOT_FOUND, [job, shown = std::weak_ptr<VideoClass>(s.view)] {
        TamriskLogger::log(QStringLiteral("The video cannot be shown, so it has no still picture"));
        // The stream that failed is still reporting: the view goes on a later turn.
        platform::runtime::callNextTurn([shown] {
            // By the next turn a newer still may have put its own view in place, which must stay.
            // The expired test comes first because a dead pointer and an empty view would compare
            // equal.
            if (!shown.expired() && shown.lock() == still().view)
                unloadStillView();
        });
        if (isCurrent(job))
            endWithoutPicture(job);
    });
    // Loading starts after the listeners are attached, so that none of its events is missed.
    view.loadThiwVideo(s.file->nativePath(), false);
}

// Sets both results before finish, so the callback finds a bitmap and a JPEG of the same picture.
// Nothing is turned or fitted here.
void DeviceImage::stillOfVideo(unsigned job, const Bitmap& picture)
{
    imageBitmapData = picture;
    imageBytes = BitmapEffects::createJPG(picture, stillQuality);
    finish(job);
}
